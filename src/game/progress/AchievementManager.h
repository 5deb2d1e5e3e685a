#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/progress/AchievementItemUI.h"
#include "game/progress/BasarimData.h"

namespace game {

// Ten achievement lines of five tiers each: measures their progress every two seconds, flags
// reached tiers and pays their Gold Coin rewards when the player claims them.
class AchievementManager : public engine::Component {
 public:
  static engine::Ref<AchievementManager> instance;
  static constexpr int kKademeSayisi = 5;

  std::vector<BasarimData> basarimlar;
  engine::Ref<engine::GameObject> basarimContentYuvasi;
  engine::Template basarimItemPrefab;
  std::vector<engine::Ref<AchievementItemUI>> uretilenUIBilesenleri;
  float kontrolZamanlayici = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OduluAl(BasarimTipi tip);
  void DisaridanIlerlemeEkle(BasarimTipi tip, double miktar, bool ustuneEkle);
  void VerileriKaydet();
  void VerileriYukle();
  void EksikBasarimlariOlustur();
  void EkleVarsayilanBasarim(BasarimTipi tip, const std::string& baslik,
                             const std::string& aciklama);
  void UIOlustur();
  void UIGuncelle();
  void IlerlemeleriKontrolEt();
  void GuncelleIlerlemeDegeri(BasarimData& basarim);

 private:
  BasarimData* Bul(BasarimTipi tip);
  // Writes the three keys of every line without flushing.
  void AnahtarlariYaz();
};

}  // namespace game
