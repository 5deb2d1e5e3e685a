#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/interface/AltinYagmurlari.h"

namespace ui {
class Button;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace ui

namespace game {

class MoneyManager;
class YatirimManager;

// The main screen: every figure of it, the status line, the investment list, the bottom panel,
// the capsule menu under the top-right button, the window host and the feedback effects.
// It only reads the economy; every scene reference may be missing and is tested before use.
class UIManager : public engine::Component {
 public:
  static engine::Ref<UIManager> instance;

  // Main-screen labels (scene).
  engine::Ref<ui::Label> nakitYazisi;
  engine::Ref<ui::Label> isletmeGeliriYazisi;
  engine::Ref<ui::Label> tiklamaGeliriYazisi;
  engine::Ref<ui::Label> toplamGelirYazisi;
  engine::Ref<ui::Label> durumYazisi;
  engine::Ref<ui::Label> seviyeYazisi;
  engine::Ref<ui::Label> offlineKazancYazisi;
  engine::Ref<ui::Label> pParaYazisi;
  engine::Ref<ui::Label> yetenekPaneliYpYazisi;
  engine::Ref<ui::Slider> xpBar;
  engine::Ref<ui::Label> xpYazisi;
  engine::Ref<ui::Label> sirketSeviyeYazisi;
  engine::Ref<engine::GameObject> offlinePanel;

  // Effects (scene).
  engine::Template tiklamaEfektPrefab;
  engine::Template jackpotEfektPrefab;
  engine::Ref<ui::RectTransform> canvasParent;

  // Capsule menu and window host (scene).
  engine::Ref<engine::GameObject> ayarlarPopUpGolgeliArkaplan;
  engine::Ref<ui::RectTransform> ayarlarPopUpPencere;
  engine::Ref<ui::RectTransform> sagUstAnaButonIkonu;
  engine::Ref<engine::GameObject> basarimlarAnaPaneli;
  engine::Ref<engine::GameObject> basarimlarIcerikPaneli;
  engine::Ref<engine::GameObject> yeniAyarlarAnaPaneli;

  // Investment list (scene).
  engine::Template butonPrefab;
  engine::Template yatirimItemPrefab;
  engine::Ref<engine::GameObject> yatirimListesiParent;
  // Picture names, one per investment position.
  std::vector<std::string> yatirimIkonListesi;

  // Bottom sliding panel.
  engine::Ref<ui::RectTransform> slidingPanel;
  std::vector<engine::Ref<engine::GameObject>> panelIcerikleri;
  engine::Ref<ui::Label> panelBaslikYazisi;
  float panelHizi = 8;
  float panelAcikY = 0;
  float panelKapaliY = -2500;
  float mevcutHedefY = 0;
  int32_t mevcutPanelIndex = -1;

  // Top strip (scene).
  engine::Ref<ui::Label> ustPanelNetServetYazisi;
  engine::Ref<ui::Label> ustPanelSaniyelikGelirYazisi;
  engine::Ref<ui::Label> ustPanelTiklamaGucuYazisi;
  engine::Ref<ui::Label> ustPanelSirketYasiYazisi;
  engine::Ref<engine::GameObject> tiklamaUstButonObjesi;
  engine::Ref<ui::Button> halkaArzButonu;
  engine::Ref<ui::Image> halkaArzDolumImaj;
  std::vector<engine::Ref<ui::RectTransform>> navbarIkonlari;

  // Statistics window (scene).
  engine::Ref<engine::GameObject> istatistikPanelObjesi;
  engine::Ref<ui::Label> statNetServet;
  engine::Ref<ui::Label> statToplamKazanc;
  engine::Ref<ui::Label> statToplamTiklama;
  engine::Ref<ui::Label> statSirketYasi;
  engine::Ref<ui::Label> statPasifGelir;
  engine::Ref<ui::Label> statEnYuksekNakit;

  std::vector<engine::Ref<ui::Label>> cokluAlimModuYazilari;

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Main-screen refresh and status line; with `kapaliSatirlar`, also the closed panels' rows
  // when they are due.
  void EkraniGuncelle(bool kapaliSatirlar = true);
  void MesajYaz(std::string gosterilecekMesaj);
  void OfflinePaneliKapat();

  // Investment list.
  void ListeyiOlustur();
  void ButonlariGuncelle();

  // Bottom panel, capsule menu, window host (bound to controls).
  void OpenInvestments();
  void OpenSkills();
  void OpenMarket();
  void OpenStore();
  void ClosePanel();
  void OpenCapsuleMenu();
  void UstMenuAcKapat();
  void OpenSettings();
  void AyarlarPaneliniAcKapat();
  void IstatistikPaneliniAcKapat();
  void BasarimlarPaneliniAcKapat();

  // Feedback effects.
  void EfektOlustur(double kazancMiktari);
  void JackpotEfektiniTetikleDisaridan();

  // Read by tests and the scene.
  bool PopUpAcikMi() const { return popUpAcikMi; }
  // The bottom panel is open or sliding open.
  bool PanelAcikMi() const { return mevcutHedefY == panelAcikY; }
  float KapsulMaksimumYukseklik() const { return kapsulMaksimumYukseklik; }
  const std::vector<engine::Vec3>& IkonHedefBuyuklukleri() const { return ikonHedefBuyuklukleri; }
  bool DurumMesajiBekliyor() const { return static_cast<bool>(durumMesajiCoroutine); }

 private:
  // Sets a label's text when the label is there.
  static void Yaz(const engine::Ref<ui::Label>& label, const std::string& text);
  // The caption of a buy button for a quantity; "+1 Al" while nothing is affordable.
  static std::string AlimMiktariYazisi(int adet);
  engine::Routine MesajSil();
  void IstatistikPaneliniGuncelle();
  void SetStatText(const engine::Ref<ui::Label>& hedefMetin, const std::string& gosterilecekYazi);
  void IstatistikGorselAyarla(const engine::Ref<ui::Label>& hedefMetinObjesi);
  void TiklamaSatiriniGuncelle();
  // Only while the list is shown, unless `kapaliyken`.
  void YatirimSatirlariniGuncelle(YatirimManager* ym, MoneyManager* mm, bool kapaliyken = false);
  void KapaliPanelSatirlariniHazirla();
  void PanelBasliklariniBildir();

  void TogglePanel(int32_t index, const std::string& baslik);
  engine::Routine KapsulAcilisAnimasyonu(bool acilis);
  void PencereDegistir(const engine::Ref<engine::GameObject>& pencere, bool onePal,
                       bool istatistikYenile);

  void JackpotEfektiTetikle();
  // Steps every shower and coin once a frame while there are any.
  engine::Routine AltinYagmurlariniYurut();
  engine::Routine YaziPirtlamaEfekti(engine::Ref<ui::RectTransform> hedefTransform);

  bool popUpAcikMi = false;
  float kapsulMaksimumYukseklik = 300;
  // The capsule animation running now; a new press stops it and goes on from where it left.
  engine::RoutineHandle kapsulAnimasyonu;
  std::vector<engine::Vec3> ikonHedefBuyuklukleri;
  engine::RoutineHandle durumMesajiCoroutine;
  AltinYagmurlari altinYagmurlari;
  bool altinlarYuruyor = false;
  float uiGuncellemeZamanlayicisi = 0;
  float uiGuncellemeAraligi = 0.1f;
  bool ilkKareYenilendi = false;     // the first frame showed the figures already
  double kapaliSatirlarSonraki = 0;  // game time of the next refresh of closed panels' rows
  std::array<std::string, 8> hedefIsimleri{"Ogrenci Kredisi", "Banka Borcu",    "Araba Taksiti",
                                           "Villa Ipotegi",   "Zentara Zarari", "Ulke Borcu",
                                           "Dunya Borcu",     "Galaktik Vergi"};
};

}  // namespace game
