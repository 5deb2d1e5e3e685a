#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ui {

// Settings for a whole subtree: its alpha multiplies everything drawn below it (groups inside
// groups multiply), interactable false disables every button and field below, and
// blocksRaycasts false lets pointer hits pass through the subtree.
class CanvasGroup final : public engine::Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when a group on obj or above it is not interactable.
  static bool AllowsInteraction(const engine::GameObject& obj);
};

inline bool CanvasGroup::AllowsInteraction(const engine::GameObject& obj) {
  for (const engine::GameObject* o = &obj; o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
      return false;
  return true;
}

}  // namespace ui
