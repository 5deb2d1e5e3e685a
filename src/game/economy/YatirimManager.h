#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/economy/PrestijYetenegi.h"
#include "game/economy/YatirimTanimi.h"

namespace game {

// The investment ladder and the prestige-skill market, with the desk objects of owned
// investments.
class YatirimManager : public engine::Component {
 public:
  static engine::Ref<YatirimManager> instance;

  std::vector<YatirimTanimi> yatirimlar;
  std::vector<PrestijYetenegi> yetenekMarketi;
  // Desk object of investment i at position i; may be shorter than the list or hold gaps.
  std::vector<engine::Ref<engine::GameObject>> yatirimObjeleri;

  void Awake() override;
  void Start() override;

  void YatirimlariOlustur();
  void YetenekleriOlustur();
  void SatinalYatirim(int secilenIndex);
  void SatinalMarket(int secilenIndex);
  double ToplamSinerjiCarpani() const;
  double ToplamYetenekBonusu() const;
  void GorselObjeleriYukle();
  void GorselObjeleriGuncelle();
  void TumYatirimlariSifirla();

  static constexpr float kMasaGirisSuresi = 0.6f;

 private:
  engine::Routine MasaGirisAnimasyonu(engine::Ref<engine::GameObject> hedef);
};

}  // namespace game
