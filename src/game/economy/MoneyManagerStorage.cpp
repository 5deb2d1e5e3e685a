/*
 * Moves the run between memory and the preference store, and restarts it. LoadData and SaveData
 * must agree on every key and type, since a key changed in one alone would load as its default.
 * Prices of investments and market skills are not stored but rebuilt from their levels. PrestijYap
 * resets the run, saves it and reloads the scene, while TumVerileriSifirla blocks further saves,
 * empties the store and reloads.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "game/economy/KayitliDeger.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TutarMetni.h"
#include "game/economy/YatirimManager.h"
#include "game/market/BorsaManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/skills/PremiumYetenekManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

void TutarYaz(std::string_view key, double value) {
  // An amount that is no number any more keeps its last stored figure: "NaN" would read back
  // as the key's default.
  if (std::isnan(value)) {
    engine::Log::Warning("Tutar sayı değil, kaydedilmedi: " + std::string(key));
    return;
  }
  // An amount carried past the largest double is written as the largest one (TutarMetniYaz), so
  // a run at the top does not come back with the key's default.
  PlayerPrefs::SetString(key, TutarMetniYaz(value, engine::Culture::current()));
}

// Halves go to the even neighbour.
double CiftYuvarla(double x) {
  // Rounding alone takes 2.5 to 3; the correction gives 2 * round(1.25) = 2, while 3.5 gives 2 *
  // round(1.75) = 4.
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2 * std::round(x / 2);
  return r;
}

}  // namespace

void MoneyManager::LoadData() {
  // SaveData writes this key, so its absence means no stored game: the member defaults stand and
  // the offline check is skipped too.
  if (!PlayerPrefs::HasKey("Nakit")) return;

  // None of these is ever negative; the levels start at 1.
  nakit = KayitliNegatifOlmayanTutarOku("Nakit", "0");
  mevcutSeviye = KayitliSayiOku("Lvl", 1, 1);
  tiklamaSeviyesi = KayitliSayiOku("TikLvl", 1, 1);
  tiklamaGelistirmeMaliyeti = KayitliNegatifOlmayanTutarOku("TikCost", "50");
  harcanabilirPrestijParasi = KayitliNegatifOlmayanTutarOku("P_Para", "0");
  toplamPrestijPuani = KayitliNegatifOlmayanTutarOku("P_Puan", "0");
  toplamKazanilanNakit = KayitliNegatifOlmayanTutarOku("TotalNakit", "0");
  toplamOyunSuresi = KayitliSureOku("TotalSure", 0);
  toplamTiklamaSayisi = KayitliSayiOku("TotalTik", 0);
  siradakiHalkaArzHedefi = KayitliNegatifOlmayanTutarOku("HalkaArzHedefi", "1000000");
  sirketLeveli = KayitliSayiOku("SirketLeveli", 1, 1);
  mevcutXP = KayitliNegatifOlmayanTutarOku("MevcutXP", "0");
  // Read with the general reader, because a negative target must become the level's own target
  // below, not 0. That repair needs sirketLeveli, which is why the level is read first.
  hedefXP = KayitliTutarOku("HedefXP", "1000");
  if (!(hedefXP > 0)) {
    // The target of the stored level, as the level-ups set it.
    KayitliDegerOkunamadi("HedefXP", "hedef pozitif olmalı; seviyenin hedefi kullanılıyor");
    hedefXP = std::min(1000 * std::pow(2.5, sirketLeveli - 1), std::numeric_limits<double>::max());
  }

  if (auto* y = YatirimManager::instance.get()) {
    for (size_t i = 0; i < y->yatirimlar.size(); ++i) {
      auto& inv = y->yatirimlar[i];
      // The price follows from the level just read; level 0 gives the starting price, as any power
      // of 0 is 1.
      inv.seviye = KayitliSayiOku("YatL_" + std::to_string(i), 0);
      inv.maliyet =
          inv.baslangicMaliyeti * std::pow(static_cast<double>(inv.fiyatArtisOrani), inv.seviye);
    }
    // Needs the levels loaded above, and the offline earnings are worked out from its result.
    toplamPasifGelirGuncelle();
    for (size_t i = 0; i < y->yetenekMarketi.size(); ++i) {
      auto& sk = y->yetenekMarketi[i];
      sk.seviye = KayitliSayiOku("MktL_" + std::to_string(i), 0);
      // Doubles per level: a starting price of 5 costs 40 at level 3.
      sk.maliyet = sk.baslangicMaliyeti * std::pow(2.0, sk.seviye);
    }
  }
  if (auto* pm = PremiumYetenekManager::instance.get()) pm->KonumSeviyeleriniYukle();

  OfflineKontrolSistemi();
}

void MoneyManager::SaveData() {
  if (tumVerilerSilindi) return;
  TutarYaz("Nakit", nakit);
  PlayerPrefs::SetInt("Lvl", mevcutSeviye);
  PlayerPrefs::SetInt("TikLvl", tiklamaSeviyesi);
  TutarYaz("TikCost", tiklamaGelistirmeMaliyeti);
  TutarYaz("P_Para", harcanabilirPrestijParasi);
  TutarYaz("P_Puan", toplamPrestijPuani);
  TutarYaz("TotalNakit", CiftYuvarla(toplamKazanilanNakit));
  // Narrowed to float for storage, so a long play time comes back with only about seven
  // significant digits.
  PlayerPrefs::SetFloat("TotalSure", static_cast<float>(toplamOyunSuresi));
  PlayerPrefs::SetInt("TotalTik", toplamTiklamaSayisi);
  TutarYaz("HalkaArzHedefi", siradakiHalkaArzHedefi);
  PlayerPrefs::SetInt("SirketLeveli", sirketLeveli);
  TutarYaz("MevcutXP", mevcutXP);
  TutarYaz("HedefXP", hedefXP);

  if (auto* y = YatirimManager::instance.get()) {
    for (size_t i = 0; i < y->yatirimlar.size(); ++i)
      PlayerPrefs::SetInt("YatL_" + std::to_string(i), y->yatirimlar[i].seviye);
    for (size_t i = 0; i < y->yetenekMarketi.size(); ++i)
      PlayerPrefs::SetInt("MktL_" + std::to_string(i), y->yetenekMarketi[i].seviye);
  }
  if (auto* pm = PremiumYetenekManager::instance.get()) pm->KonumSeviyeleriniKaydet();

  // Renewed by each save, autosaves included, so time away counts from the last save rather than
  // from the exit itself.
  PlayerPrefs::SetString("SonCikis", std::to_string(engine::DateTime::Now().ToBinary()));
  PlayerPrefs::Save();
}

double MoneyManager::GuncelHalkaArzHedefi() const {
  double d = 0;
  // Half a percent off per level, at most half: level 20 lowers a target of 1000000 to 900000, and
  // level 100 reaches the cap.
  if (auto* pm = PremiumYetenekManager::instance.get())
    if (auto seviye = pm->PasifSeviye(PremiumYetenekManager::kGelecegeYatirim))
      d = std::fmin(0.005 * *seviye, 0.5);
  return siradakiHalkaArzHedefi * (1 - d);
}

void MoneyManager::PrestijYap() {
  // Measured on the total earned, not the cash in hand, so spending does not delay an offering.
  if (toplamKazanilanNakit < GuncelHalkaArzHedefi()) return;

  if (auto* st = StatisticsManager::instance.get()) {
    st->data.buTurTiklamaSayisi = 0;
    st->data.halkaArzSayisi += 1;
    st->VerileriKaydet();
  }

  toplamKazanilanNakit = 0;
  nakit = 0;
  toplamPasifGelir = 0;
  mevcutSeviye = 1;
  tiklamaSeviyesi = 1;
  sirketLeveli = 1;
  // Grows the undiscounted target: 1000000 becomes 500000000.
  siradakiHalkaArzHedefi *= 500;
  toplamPrestijPuani += 1;
  harcanabilirPrestijParasi += 1;
  temelTiklamaGucu = 10;
  tiklamaGelistirmeMaliyeti = 50;
  mevcutXP = 0;
  hedefXP = 1000;

  // Must precede SaveData, which stores the investment levels as they stand.
  if (auto* y = YatirimManager::instance.get()) y->TumYatirimlariSifirla();
  if (auto* b = BorsaManager::instance.get()) b->TumBorsayiSifirla();

  // Saved before the reload, because LoadData in the new scene reads this state back.
  SaveData();
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

void MoneyManager::TumVerileriSifirla() {
  // The old scene lives until the end of this frame; an autosave or a quit before then would
  // write the wiped game back.
  tumVerilerSilindi = true;
  PlayerPrefs::DeleteAllAndHold();
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

}  // namespace game
