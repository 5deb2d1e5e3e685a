/*
 * Holds the state and scene links of the settings window. Three private flags are the values
 * behind the switches, and the public readers, the drawing and the stored integers all follow
 * them. Each public reference may be empty: the methods test it and skip what depends on it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/startup/PromoKodu.h"

namespace engine {
// Forward declarations are enough, since these types appear here only as arguments of Ref.
class AudioSource;
}
namespace ui {
class Image;
class InputField;
class Label;
}  // namespace ui

namespace game {

// The settings window: the music, sound and notification switches with their icons, labels
// and stored keys; the money sound; the promo codes, each redeemed once per device; and the
// full reset after a confirmation.
class SettingsManager : public engine::Component {
 public:
  // Set in Awake and emptied when that object is destroyed, so test it before use.
  static engine::Ref<SettingsManager> instance;

  // The three switches are stored as 1 for on and 0 for off. Renaming a key drops the player's
  // choice and turns that switch back on.
  static constexpr const char* kMuzikAnahtari = "Ayar_Muzik";
  static constexpr const char* kSesAnahtari = "Ayar_Ses";
  static constexpr const char* kBildirimAnahtari = "Ayar_Bildirim";
  // The code is appended to this prefix. Changing it would make redeemed codes count as unused.
  static constexpr const char* kKodOnEki = "Kod_";
  static constexpr const char* kPromoIstemi = "Şifreyi giriniz...";
  static constexpr const char* kGecersizKod = "<color=#FF0000>Geçersiz kod.</color>";
  static constexpr const char* kKullanilmisKod = "<color=#FF0000>Bu kodu zaten kullandın!</color>";

  engine::Ref<ui::Image> muzikIkonu;
  engine::Ref<ui::Label> muzikYazisi;
  std::string muzikAcikResim, muzikKapaliResim;
  engine::Ref<engine::AudioSource> arkaPlanMuzigi;

  engine::Ref<ui::Image> sesIkonu;
  engine::Ref<ui::Label> sesYazisi;
  std::string sesAcikResim, sesKapaliResim;
  // Both the source muted by the sound switch and the one that plays paraSesi.
  engine::Ref<engine::AudioSource> sfxKaynagi;
  std::string paraSesi;

  engine::Ref<ui::Image> bildirimIkonu;
  engine::Ref<ui::Label> bildirimYazisi;
  std::string bildirimAcikResim, bildirimKapaliResim;

  engine::Ref<engine::GameObject> promoKoduPaneli;
  engine::Ref<engine::GameObject> sifirlamaPaneli;
  engine::Ref<ui::InputField> promoInput;
  engine::Ref<ui::Label> promoMesajYazisi;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void MuzikDurumunuDegistir();
  void SesDurumunuDegistir();
  void BildirimDurumunuDegistir();
  void ParaSesiniCal();
  void PromoPaneliniAc();
  void PromoPaneliniKapat();
  void PromoKodunuKullan();
  void SifirlamaPaneliniAc();
  void SifirlamaPaneliniKapat();
  void OyunuTamamenSifirla();

  bool muzikAcikMi() const { return muzikAcik; }
  bool sesAcikMi() const { return sesAcik; }
  bool bildirimAcikMi() const { return bildirimAcik; }
  // Refers into this object, so the result must not outlive it.
  const std::vector<PromoKodu>& kodlar() const { return promoKodlari; }

 private:
  void AyarlariYukle();
  void AyarlariKaydet();
  void ArayuzuGuncelle();
  void MesajGoster(const std::string& metin);

  // These defaults match the fallback in AyarlariYukle; until Start has run, the readers report on
  // whatever is stored.
  bool muzikAcik = true;
  bool sesAcik = true;
  bool bildirimAcik = true;
  std::vector<PromoKodu> promoKodlari;
};

}  // namespace game
