#pragma once

#include "engine/Component.h"

namespace ui {

// Stacks the active children of its object from the top down (rows of a list made from a
// template) and, with fitHeight, makes its own height the stack's height so a scroll list
// knows how far it can move. Children keep their own heights; with controlWidth they span the
// width between the paddings.
class VerticalLayoutGroup : public engine::Component {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float spacing = 0;
  bool controlWidth = true;
  bool fitHeight = true;

  // Places the children now.
  void Rebuild();
  void LateUpdate() override { Rebuild(); }
};

}  // namespace ui
