// The rows of closed panels, kept up to date now and then.
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/market/BorsaManager.h"

namespace game {

namespace {
// Seconds between two refreshes of the rows nobody sees.
constexpr double kKapaliSatirAraligi = 0.5;
}  // namespace

// A panel's rows are refreshed only while it is open; a closed one would open on empty or old
// texts and pictures, all laid out and rasterized in its first frame. Built before the first
// opening and brought up to date now and then, they are ready before the tap: idle frames
// prepare what is out of sight.
void UIManager::KapaliPanelSatirlariniHazirla() {
  double simdi = engine::Time::time();
  if (simdi < kapaliSatirlarSonraki) return;
  kapaliSatirlarSonraki = simdi + kKapaliSatirAraligi;
  auto kapali = [this](const engine::GameObject& liste, int32_t panel) {
    return !liste.activeInHierarchy() || !PanelAcikMi() || mevcutPanelIndex != panel;
  };
  YatirimManager* ym = YatirimManager::instance.get();
  MoneyManager* mm = MoneyManager::instance.get();
  if (engine::GameObject* liste = yatirimListesiParent.get()) {
    // No panel opened yet: both lists are built as a first opening builds them.
    if (ym && liste->childCount() == 0 && mevcutPanelIndex == -1) ListeyiOlustur();
    if (ym && mm && kapali(*liste, 0)) YatirimSatirlariniGuncelle(ym, mm, true);
  }
  if (BorsaManager* bm = BorsaManager::instance.get())
    if (engine::GameObject* liste = bm->borsaListesiParent.get())
      if (kapali(*liste, 2)) bm->BorsaButonlariniGuncelle(true);
}

}  // namespace game
