// The investment rows: building or reusing them under the list parent, binding their buy
// buttons, and refreshing their texts.
#include <string>

#include "engine/Template.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaManager.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"

namespace game {

// Rows and investments are paired by index: child i shows yatirimlar[i]. Children already there
// are reused, lacking ones made and surplus ones destroyed, so 3 children and 5 investments reuse
// rows 0 to 2 and make 3 and 4. Panel index -1 builds this list and the market's, 0 only this one,
// 2 only the market's.
void UIManager::ListeyiOlustur() {
  YatirimManager* ym = YatirimManager::instance.get();
  if (!ym) return;
  engine::GameObject* parent = yatirimListesiParent.get();
  if (parent && (mevcutPanelIndex == -1 || mevcutPanelIndex == 0)) {
    size_t c = parent->childCount();
    size_t n = ym->yatirimlar.size();
    const engine::Template& sablon = yatirimItemPrefab ? yatirimItemPrefab : butonPrefab;
    for (size_t i = 0; i < n; ++i) {
      engine::GameObject* row = i < c ? parent->child(i) : engine::Instantiate(sablon, *parent);
      // Without a template no row can be made; the refresh skips investments without a row.
      if (!row) break;
      ui::Button* button = YatirimItemUI::SatirButonu(*row);
      if (!button) continue;
      // A reused row still carries the listener of the previous build; left there, one press would
      // buy twice.
      button->onClick.RemoveAllListeners();
      int butonIndeksi = static_cast<int>(i);
      // The index is captured by value and the manager looked up at the press, so the listener
      // holds no pointer that could go stale.
      button->onClick.AddListener([butonIndeksi] {
        if (YatirimManager* m = YatirimManager::instance.get()) m->SatinalYatirim(butonIndeksi);
      });
    }
    // Runs down from the count taken before the loop, so removing a child cannot shift those still
    // to be removed.
    for (size_t i = c; i > n; --i) engine::Destroy(*parent->child(i - 1));
  }
  if (mevcutPanelIndex == 2 || mevcutPanelIndex == -1)
    if (BorsaManager* bm = BorsaManager::instance.get()) bm->BorsaListesiniOlustur();
  ButonlariGuncelle();
}

// Without either manager the market rows are not refreshed either, as the return comes before
// them.
void UIManager::ButonlariGuncelle() {
  YatirimManager* ym = YatirimManager::instance.get();
  MoneyManager* mm = MoneyManager::instance.get();
  if (!ym || !mm) return;
  YatirimSatirlariniGuncelle(ym, mm);
  // The market rows too, whether or not the investment list is shown.
  if (mevcutPanelIndex == 2)
    if (BorsaManager* bm = BorsaManager::instance.get()) bm->BorsaButonlariniGuncelle();
}

void UIManager::YatirimSatirlariniGuncelle(YatirimManager* ym, MoneyManager* mm, bool kapaliyken) {
  engine::GameObject* parent = yatirimListesiParent.get();
  if (!parent || (!parent->activeInHierarchy() && !kapaliyken)) return;
  const double m = mm->ToplamNetCarpan();

  for (size_t i = 0; i < ym->yatirimlar.size(); ++i) {
    const YatirimTanimi& y = ym->yatirimlar[i];
    int n = mm->GetMiktar(mm->nakit, y.maliyet, y.fiyatArtisOrani);
    double cost = mm->ToplamMaliyetHesapla(y.maliyet, y.fiyatArtisOrani, n);
    if (i >= parent->childCount()) continue;
    engine::GameObject& row = *parent->child(i);

    if (i < yatirimIkonListesi.size() && !yatirimIkonListesi[i].empty())
      if (ui::Image* icon = ui::FindImageNamed(row, "Image")) icon->sprite = yatirimIkonListesi[i];

    YatirimItemUI* view = row.GetComponent<YatirimItemUI>();
    if (!view) continue;

    Yaz(view->isimVeSeviyeYazisi, "<b>" + y.yatirimAdi + "</b> Lvl " + std::to_string(y.seviye));
    // With nothing affordable the preview is for one unit: level 4, yield 10 and multiplier 2 show
    // 80 -> 100, while n = 5 shows 80 -> 180.
    int adet = n > 0 ? n : 1;
    double simdi = m * (y.saniyelikGetiri * y.seviye);
    double sonra = m * (y.saniyelikGetiri * (static_cast<double>(adet) + y.seviye));
    if (y.seviye != 0)
      Yaz(view->getiriYazisi, "Getiri: " + MoneyManager::ParaFormatla(simdi) +
                                  "/s -> <color=#00FF00>" + MoneyManager::ParaFormatla(sonra) +
                                  "/s</color>");
    else
      Yaz(view->getiriYazisi,
          "Getiri: <color=#00FF00>" + MoneyManager::ParaFormatla(sonra) + "/s</color>");
    // For n = 0 the total would not be the price of a unit, so the price of one is shown.
    Yaz(view->fiyatYazisi, MoneyManager::ParaFormatla(n <= 0 ? y.maliyet : cost));
    Yaz(view->miktarYazisi, AlimMiktariYazisi(n));
    // Cash must cover the whole quantity, and n of 0 keeps the button off whatever the cost check
    // says.
    if (ui::Button* b = view->satinAlButonu.get())
      b->SetInteractable(n >= 1 && MoneyManager::Karsilar(mm->nakit, cost));
  }
}

}  // namespace game
