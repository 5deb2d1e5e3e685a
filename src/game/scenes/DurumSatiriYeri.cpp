/*
 * Chooses between the two stored heights again on every LateUpdate, so nothing has to report that
 * a window opened or closed.
 */
#include "game/scenes/DurumSatiriYeri.h"

#include "engine/GameObject.h"
#include "game/interface/UIManager.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

bool Gorunur(const engine::Ref<engine::GameObject>& o) {
  return o && o->activeInHierarchy();
}

}  // namespace

void DurumSatiriYeri::LateUpdate() {
  auto* rt = gameObject().GetComponent<ui::RectTransform>();
  const UIManager* ekran = UIManager::instance.get();
  if (!rt || !ekran) return;
  const bool ortulu =
      ekran->PanelAcikMi() || Gorunur(ekran->basarimlarAnaPaneli) || Gorunur(ekran->offlinePanel);
  // Only y is written; x stays as the layout set it.
  rt->anchoredPosition.y = ortulu ? ortuluY : serbestY;
}

}  // namespace game
