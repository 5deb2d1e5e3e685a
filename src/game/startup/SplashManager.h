#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace ui

namespace game {

// The loading screen: a simulated load with a progress bar that fills in random steps and
// halts twice, a typewriter status line, a breathing logo and a drifting backdrop, then a fade
// to black and the game scene.
class SplashManager : public engine::Component {
 public:
  static constexpr const char* kAcilisMetni = "Ofis Ortamı Hazırlanıyor...";
  static constexpr const char* kBitisMetni = "Giriş Onaylandı. CEO Bekleniyor...";

  engine::Ref<ui::Slider> yuklemeCubugu;
  engine::Ref<ui::Label> anaBilgiYazisi;
  engine::Ref<ui::Label> yuzdeYazisi;
  engine::Ref<ui::RectTransform> logoIkonu;
  engine::Ref<ui::RectTransform> arkaPlanResmi;
  engine::Ref<ui::Image> siyahGecisEkrani;
  float kararmaSuresi = 1.2f;
  // The scene may set 3 .. 15.
  float hedefYuklemeSuresi = 6;
  // 0.01 .. 2
  float genelAnimasyonHizi = 0.2f;
  // 0.01 .. 0.5
  float nefesAlmaMiktari = 0.05f;
  // 1 .. 50, canvas units
  float suzulmeMesafesi = 15;
  float daktiloHizi = 0.05f;

  SplashManager();

  void Start() override;
  void Update() override;

  // Replaces the status line with a new text, typed from its first character.
  void YeniYaziTetikle(std::string yeniMetin);

  const std::vector<std::string>& yazilar() const { return yaziHavuzu; }

 private:
  engine::Routine AkilliYuklemeSimulasyonu();
  engine::Routine DaktiloYaz(std::string metin);
  engine::Routine KaranligaGecisAnimasyonu();
  void SenkronizeAnimasyonSistemi();

  engine::RoutineHandle aktifDaktiloIslemi;
  std::vector<std::string> yaziHavuzu;
  bool kararmaBitti = false;
};

}  // namespace game
