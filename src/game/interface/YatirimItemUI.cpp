/*
 * Finds a list row's click button, trying the row's view first and then the row's own object.
 */
#include "game/interface/YatirimItemUI.h"

#include "engine/GameObject.h"
#include "ui/Button.h"

namespace game {

ui::Button* YatirimItemUI::SatirButonu(engine::GameObject& row) {
  if (YatirimItemUI* view = row.GetComponent<YatirimItemUI>())
    if (ui::Button* b = view->satinAlButonu.get()) return b;
  return row.GetComponent<ui::Button>();
}

}  // namespace game
