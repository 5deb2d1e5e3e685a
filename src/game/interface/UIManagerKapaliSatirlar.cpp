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

// A panel's rows are refreshed only while it is shown; a closed one would open on empty or old
// texts and pictures, all laid out and rasterized in its first frame. Brought up to date now and
// then, they are ready before the tap: idle frames prepare what hidden panels show.
void UIManager::KapaliPanelSatirlariniHazirla() {
  double simdi = engine::Time::time();
  if (simdi < kapaliSatirlarSonraki) return;
  kapaliSatirlarSonraki = simdi + kKapaliSatirAraligi;
  YatirimManager* ym = YatirimManager::instance.get();
  MoneyManager* mm = MoneyManager::instance.get();
  if (engine::GameObject* liste = yatirimListesiParent.get())
    if (ym && mm && !liste->activeInHierarchy()) YatirimSatirlariniGuncelle(ym, mm, true);
  if (BorsaManager* bm = BorsaManager::instance.get())
    if (engine::GameObject* liste = bm->borsaListesiParent.get())
      if (!liste->activeInHierarchy()) bm->BorsaButonlariniGuncelle(true);
}

}  // namespace game
