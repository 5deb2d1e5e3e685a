#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/skills/AktifYetenekData.h"
#include "game/skills/PasifYetenekData.h"

namespace game {

class AktifYetenekUI;
class PasifYetenekUI;

// The premium skills: the active and passive catalogues, their levels in the store, the shop
// rows of the skills panel, the purchases with YP and the effects of the active skills.
class PremiumYetenekManager : public engine::Component {
 public:
  static engine::Ref<PremiumYetenekManager> instance;

  // Names that other parts of the game look up.
  static constexpr std::string_view kGelecegeYatirim = "Geleceğe Yatırım";
  static constexpr std::string_view kOfflineImparatorluk = "Offline İmparatorluk";

  // Catalogues: the scene may supply them; otherwise the built-in tables fill them.
  std::vector<AktifYetenekData> aktifYetenekler;
  std::vector<PasifYetenekData> pasifYetenekler;
  // Picture names of the rows' icons, by list position (scene).
  std::vector<std::string> aktifYetenekIkonlari;
  std::vector<std::string> pasifYetenekIkonlari;
  // Where the rows go, and the rows' templates (scene).
  engine::Ref<engine::GameObject> aktifYeteneklerContent;
  engine::Ref<engine::GameObject> pasifYeteneklerContent;
  engine::Template aktifYetenekPrefab;
  engine::Template pasifYetenekPrefab;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Levels under the skills' names.
  void VerileriYukle();
  void VerileriKaydet();
  // Levels under the list positions, the family the economy's save holds ("AktifYetenek_0").
  void KonumSeviyeleriniYukle();
  void KonumSeviyeleriniKaydet() const;

  // Shop rows.
  void ListeleriInsaEt();
  void ButonEtkilesimleriniGuncelle();
  void AktifYetenekUIGuncelle(AktifYetenekUI* uiBileseni, const AktifYetenekData& aktif);
  void PasifYetenekUIGuncelle(PasifYetenekUI* uiBileseni, const PasifYetenekData& pasif);
  void AktifYetenekSatinAl(AktifYetenekData& aktif, AktifYetenekUI* uiBileseni);
  void PasifYetenekSatinAl(int32_t index, PasifYetenekUI* uiBileseni);

  // Answers for the rest of the game.
  bool YetenekAcikMi(std::string_view arananYetenekAdi) const;
  float GetYetenekCooldown(std::string_view arananYetenekAdi) const;
  // How many hours the offline cash box holds: also the delay of the cash-box-full reminder.
  float GetOfflineKasaLimitSuresiSaat() const;
  // The level of the first passive skill with that name; nullopt when there is none.
  std::optional<int32_t> PasifSeviye(std::string_view yetenekAdi) const;

  // Effects of the active skills.
  void YetenekKullan(const std::string& kullanilanYetenekAdi);
  engine::Routine KafeinKomasiRoutine(int32_t seviye);
  engine::Routine AgresifPazarlamaRoutine(int32_t seviye);

  // The row views as built, for tests and the scene.
  const std::vector<engine::Ref<AktifYetenekUI>>& AktifSatirlar() const {
    return aktifUIBilesenleri;
  }
  const std::vector<engine::Ref<PasifYetenekUI>>& PasifSatirlar() const {
    return pasifUIBilesenleri;
  }

 private:
  const AktifYetenekData* AktifBul(std::string_view ad) const;
  // Pays the next level of a skill from the YP and raises it, with its message; false when the
  // level cannot be paid (or there is no economy).
  template <class Yetenek>
  bool SeviyeAl(Yetenek& yetenek);
  void OdemeYap(double miktar, const std::string& mesajOneki);
  void OtomatikTikla(int32_t seviye);

  std::vector<engine::Ref<AktifYetenekUI>> aktifUIBilesenleri;
  std::vector<engine::Ref<PasifYetenekUI>> pasifUIBilesenleri;
  // The position family is read once per scene, at creation when a save exists: the skill
  // buttons' first-frame checks then see the loaded levels whichever component starts first.
  bool konumSeviyeleriOkundu = false;
};

}  // namespace game
