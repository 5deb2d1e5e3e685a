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
#include "game/economy/MoneyManager.h"
#include "game/economy/TutarMetni.h"
#include "game/economy/YatirimManager.h"
#include "game/market/BorsaManager.h"
#include "game/progress/StatisticsManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// An amount under key; a missing key reads as the default text, and so does a damaged one.
double TutarOku(std::string_view key, std::string_view varsayilan) {
  const engine::Culture& culture = engine::Culture::current();
  double def = engine::text::ParseDouble(varsayilan, culture).value_or(0);
  if (!PlayerPrefs::HasKey(key)) return def;
  std::string metin = PlayerPrefs::GetString(key, varsayilan);
  if (auto v = TutarMetniOku(metin, culture); v && std::isfinite(*v)) return *v;
  engine::Log::Warning("Kayıtlı tutar okunamadı: " + std::string(key) + " = \"" + metin +
                       "\"; varsayılan kullanılıyor");
  return def;
}

void TutarYaz(std::string_view key, double value) {
  // An amount carried past the largest double stays at the largest one: "Infinity" would read
  // back as the key's default and a run at the top would come back with nothing.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  PlayerPrefs::SetString(key, TutarMetniYaz(value, engine::Culture::current()));
}

// Halves go to the even neighbour.
double CiftYuvarla(double x) {
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2 * std::round(x / 2);
  return r;
}

}  // namespace

void MoneyManager::LoadData() {
  if (!PlayerPrefs::HasKey("Nakit")) return;

  nakit = TutarOku("Nakit", "0");
  mevcutSeviye = PlayerPrefs::GetInt("Lvl", 1);
  tiklamaSeviyesi = PlayerPrefs::GetInt("TikLvl", 1);
  tiklamaGelistirmeMaliyeti = TutarOku("TikCost", "50");
  harcanabilirPrestijParasi = TutarOku("P_Para", "0");
  toplamPrestijPuani = TutarOku("P_Puan", "0");
  toplamKazanilanNakit = TutarOku("TotalNakit", "0");
  toplamOyunSuresi = PlayerPrefs::GetFloat("TotalSure", 0);
  toplamTiklamaSayisi = PlayerPrefs::GetInt("TotalTik", 0);
  siradakiHalkaArzHedefi = TutarOku("HalkaArzHedefi", "1000000");
  sirketLeveli = PlayerPrefs::GetInt("SirketLeveli", 1);
  mevcutXP = TutarOku("MevcutXP", "0");
  hedefXP = TutarOku("HedefXP", "1000");

  if (auto* y = YatirimManager::instance.get()) {
    for (size_t i = 0; i < y->yatirimlar.size(); ++i) {
      auto& inv = y->yatirimlar[i];
      inv.seviye = PlayerPrefs::GetInt("YatL_" + std::to_string(i), 0);
      inv.maliyet =
          inv.baslangicMaliyeti * std::pow(static_cast<double>(inv.fiyatArtisOrani), inv.seviye);
    }
    toplamPasifGelirGuncelle();
    for (size_t i = 0; i < y->yetenekMarketi.size(); ++i) {
      auto& sk = y->yetenekMarketi[i];
      sk.seviye = PlayerPrefs::GetInt("MktL_" + std::to_string(i), 0);
      sk.maliyet = sk.baslangicMaliyeti * std::pow(2.0, sk.seviye);
    }
  }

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

  PlayerPrefs::SetString("SonCikis", std::to_string(engine::DateTime::Now().ToBinary()));
  PlayerPrefs::Save();
}

double MoneyManager::GuncelHalkaArzHedefi() const {
  double d = 0;  // the "Geleceğe Yatırım" discount of the premium skills, once they exist
  return siradakiHalkaArzHedefi * (1 - d);
}

void MoneyManager::PrestijYap() {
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
  siradakiHalkaArzHedefi *= 500;
  toplamPrestijPuani += 1;
  harcanabilirPrestijParasi += 1;
  temelTiklamaGucu = 10;
  tiklamaGelistirmeMaliyeti = 50;
  mevcutXP = 0;
  hedefXP = 1000;

  if (auto* y = YatirimManager::instance.get()) y->TumYatirimlariSifirla();
  if (auto* b = BorsaManager::instance.get()) b->TumBorsayiSifirla();

  SaveData();
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

void MoneyManager::TumVerileriSifirla() {
  // The old scene lives until the end of this frame; an autosave or a quit before then would
  // write the wiped game back.
  tumVerilerSilindi = true;
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

}  // namespace game
