#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/store/MagazaItemUI.h"
#include "game/store/MagazaUrunData.h"
#include "game/store/MagazaUrunTipi.h"

namespace ui {
class Label;
}

namespace game {

// The store: the Gold Coin wallet, the catalogue rows and their purchase paths, the quick-draw
// rights, the x2 campaign and the two one-time purchases.
class StoreManager : public engine::Component {
 public:
  static engine::Ref<StoreManager> instance;

  // Rights in a full window.
  static constexpr int32_t kTamHak = 6;

  int32_t goldCoin = 0;
  bool vipSatinAlindi = false;
  bool altinVizeSatinAlindi = false;
  int32_t kalanHizliCekimHakki = kTamHak;
  int32_t yenilenmeSuresiSaat = 4;

  // Scene data.
  engine::Ref<engine::GameObject> magazaContentYuvasi;
  engine::Template magazaItemPrefab;
  engine::Ref<ui::Label> goldCoinAnaYazisi;
  engine::Ref<ui::Label> carpanSureAnaYazisi;
  std::vector<MagazaUrunData> magazaUrunleri;
  // Picture names, the one at position i for catalogue row i.
  std::vector<std::string> magazaIkonlari;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Per frame, in this order: the rights renewal, the campaign countdown, the campaign income.
  void ReklamHaklariniKontrolEt();
  void CarpanSuresiniKontrolEt();
  void EkstraCarpanGeliriniUygula();
  // Going to the background and quitting: the rights reminder while rights are missing.
  void ReklamBildiriminiHesaplaVeKur();

  // Adds to the balance without ever passing the largest value a balance can hold; a negative
  // amount takes away, never below 0.
  void GoldCoinEkle(int64_t miktar);

  // The tap of a row: tip is the row's kind as an integer, bedel its GC price.
  void UrunuTetikle(int32_t tip, int32_t bedel);
  // One grant of an item of kind tip: its effect, its counters, the saves and the labels.
  void SatinAlimBasarili(int32_t tip);
  void Uygula_HizliCekim();
  void Uygula_PRKampanyasi();
  void Uygula_ZamanMakinesi();
  void Uygula_YetenekSifirla();

  // Writes the six stored keys and flushes the store.
  void VerileriKaydet();
  void VerileriYukle();
  void ListeyiInsaEt();
  // The balance label and the two price labels that change.
  void ArayuzuGuncelle();

  // The built row views, in catalogue order.
  const std::vector<engine::Ref<MagazaItemUI>>& uretilenUIBilesenleri() const {
    return uretilenUIBilesenleri_;
  }
  engine::DateTime sonHizliCekimYenilenmeZamani() const { return sonHizliCekimYenilenmeZamani_; }
  engine::DateTime carpanBitisZamani() const { return carpanBitisZamani_; }
  bool carpanAktifMi() const { return carpanAktifMi_; }

 private:
  // Writes the six keys without flushing, so a grant can flush them with the economy's.
  void VerileriYaz();
  // The ad path of a tap: VIP, network, the rewarded ad.
  void ReklamYolu(int32_t tip);
  void GCIleOde(int32_t tip, int32_t bedel);
  // Seconds until the current rights window ends; negative once it has.
  double PencereninKalanSaniyesi() const;
  // Sets the rights reminder for the end of the window, when that is still ahead.
  void ReklamHakkiHatirlat();

  engine::DateTime sonHizliCekimYenilenmeZamani_ = engine::DateTime::MinValue();
  engine::DateTime carpanBitisZamani_ = engine::DateTime::MinValue();
  bool carpanAktifMi_ = false;
  std::vector<engine::Ref<MagazaItemUI>> uretilenUIBilesenleri_;
  // The catalogue row of each built view: a row whose copy has no view is skipped above.
  std::vector<size_t> uretilenSatirlar_;
};

}  // namespace game
