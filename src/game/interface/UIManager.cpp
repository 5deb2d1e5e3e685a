/*
 * Registers the shared instance; an earlier one that still lives is kept.
 */
#include "game/interface/UIManager.h"

namespace game {

engine::Ref<UIManager> UIManager::instance;

void UIManager::Awake() {
  UIManager* current = instance.get();
  if (!current || current->isDestroyed()) instance = ref<UIManager>();
}

}  // namespace game
