#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class RectTransform;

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

  // Places the children now, unless nothing that decides their places changed since the last
  // time: the tree (children added, removed, reordered, switched on or off), a row's height or
  // pivot, a value the layout writes that someone else moved, the paddings, the spacing, the
  // flags or the group's own height.
  void Rebuild();
  void LateUpdate() override { Rebuild(); }

 private:
  // A placed row as the last rebuild left it.
  struct Row {
    RectTransform* rt;
    engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  };
  struct Settings {
    float paddingLeft, paddingRight, paddingTop, paddingBottom, spacing;
    bool controlWidth, fitHeight;
    bool operator==(const Settings&) const = default;
  };
  Settings settings() const {
    return {paddingLeft, paddingRight, paddingTop, paddingBottom, spacing, controlWidth, fitHeight};
  }
  bool StillPlaced() const;
  void Place();

  bool placed_ = false;
  uint64_t edits_ = 0;
  Settings last_{};
  std::vector<Row> rows_;
  // The group's own rectangle after the last rebuild; ownFixed_ when its height is its own
  // sizeDelta (anchors that meet vertically), so the height set does not hang on the parent.
  RectTransform* own_ = nullptr;
  bool ownFixed_ = false;
  engine::Vec2 ownAnchorMin_, ownAnchorMax_, ownSizeDelta_;
};

}  // namespace ui
