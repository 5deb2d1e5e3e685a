#pragma once

#include "engine/Component.h"

namespace ui {

// Settings for a whole subtree: its alpha multiplies everything drawn below it (groups inside
// groups multiply), interactable false disables every button and field below, and
// blocksRaycasts false lets pointer hits pass through the subtree.
class CanvasGroup : public engine::Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace ui
