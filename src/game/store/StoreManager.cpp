/*
 * Builds the row views from the catalogue and keeps their price labels and the balance label in
 * step with the store's state. Awake makes sure there is a catalogue; Start then loads the saved
 * values, builds the rows and writes the labels, in that order because the labels need both.
 */
#include "game/store/StoreManager.h"

#include <limits>
#include <string>

#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

engine::Ref<StoreManager> StoreManager::instance;

void StoreManager::Awake() {
  if (!instance) instance = ref<StoreManager>();
  if (magazaUrunleri.empty()) magazaUrunleri = YerlesikMagazaKatalogu();
}

void StoreManager::Start() {
  VerileriYukle();
  ListeyiInsaEt();
  ArayuzuGuncelle();
}

void StoreManager::GoldCoinEkle(int64_t miktar) {
  constexpr int64_t enFazla = std::numeric_limits<int32_t>::max();
  // Added in 64 bits so the sum can pass the 32-bit limit before it is cut: 2147483640 + 10 ends
  // as 2147483647.
  int64_t yeni = static_cast<int64_t>(goldCoin) + miktar;
  if (yeni > enFazla) yeni = enFazla;
  if (yeni < 0) yeni = 0;
  goldCoin = static_cast<int32_t>(yeni);
}

void StoreManager::ListeyiInsaEt() {
  engine::GameObject* yuva = magazaContentYuvasi.get();
  if (!yuva) return;
  for (size_t i = 0; i < magazaUrunleri.size(); ++i) {
    engine::GameObject* satir = engine::Instantiate(magazaItemPrefab, *yuva);
    if (!satir) return;  // no template: no rows at all
    MagazaItemUI* gorunum = satir->GetComponent<MagazaItemUI>();
    if (!gorunum) continue;
    uretilenUIBilesenleri_.push_back(gorunum->ref<MagazaItemUI>());
    // Pushed together with the view, so one index serves both lists. If row 1 has no view, the
    // lists hold rows 0 and 2, and index 1 means row 2.
    uretilenSatirlar_.push_back(i);
    const MagazaUrunData& urun = magazaUrunleri[i];
    if (ui::Image* ikon = gorunum->ikon.get(); ikon && i < magazaIkonlari.size())
      ikon->sprite = magazaIkonlari[i];
    if (ui::Label* l = gorunum->baslikYazisi.get()) l->SetText(urun.urunAdi);
    if (ui::Label* l = gorunum->aciklamaYazisi.get()) l->SetText(urun.urunAciklamasi);
    if (ui::Label* l = gorunum->fiyatYazisi.get()) l->SetText(urun.fiyatMetni);
    if (ui::Button* b = gorunum->satinAlButonu.get()) {
      int32_t tip = static_cast<int32_t>(urun.urunTipi);
      int32_t bedel = urun.gcBedeli;
      engine::Ref<StoreManager> magaza = ref<StoreManager>();
      // The listener keeps its own copies of kind and price, so later catalogue changes don't
      // reach a built button. The store is looked up at the tap, and a tap after it is gone does
      // nothing.
      b->onClick.AddListener([magaza, tip, bedel] {
        if (StoreManager* m = magaza.get()) m->UrunuTetikle(tip, bedel);
      });
    }
  }
}

void StoreManager::ArayuzuGuncelle() {
  if (ui::Label* l = goldCoinAnaYazisi.get()) l->SetText(std::to_string(goldCoin) + " GC");
  // The 6 is written out, so it has to change together with kTamHak.
  const std::string haklar = "(" + std::to_string(kalanHizliCekimHakki) + "/6)";
  for (size_t k = 0; k < uretilenUIBilesenleri_.size(); ++k) {
    MagazaItemUI* gorunum = uretilenUIBilesenleri_[k].get();
    ui::Label* fiyat = gorunum ? gorunum->fiyatYazisi.get() : nullptr;
    size_t satir = uretilenSatirlar_[k];
    if (!fiyat || satir >= magazaUrunleri.size()) continue;
    switch (magazaUrunleri[satir].urunTipi) {
      case MagazaUrunTipi::HizliCekim:
        fiyat->SetText((vipSatinAlindi ? "VIP " : "İzle ") + haklar);
        break;
      case MagazaUrunTipi::AltinVize:
        if (altinVizeSatinAlindi) fiyat->SetText("ALINDI");
        break;
      default:
        break;
    }
  }
}

}  // namespace game
