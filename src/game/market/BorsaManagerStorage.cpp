// The market's stored keys: positions, prices and average purchase prices by list position.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TutarMetni.h"
#include "game/market/BorsaManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

std::string Anahtar(const char* onek, size_t i) {
  return onek + std::to_string(i);
}

void Uyar(std::string_view key, std::string_view metin, std::string_view yerine) {
  engine::Log::Warning("Kayıtlı borsa değeri okunamadı: " + std::string(key) + " = \"" +
                       std::string(metin) + "\"; " + std::string(yerine) + " kullanılıyor");
}

// The number stored under a key; nullopt (with one warning) when the text is no finite number.
std::optional<double> SonluOku(const std::string& key, std::string_view yerine) {
  std::string metin = PlayerPrefs::GetString(key, "");
  auto v = TutarMetniOku(metin, engine::Culture::current());
  if (v && std::isfinite(*v)) return v;
  Uyar(key, metin, yerine);
  return std::nullopt;
}

// A stored owned amount: whole units, never negative.
double MiktarOku(const std::string& key) {
  std::optional<double> v = SonluOku(key, "0");
  if (!v) return 0;
  if (*v < 0 || *v != std::floor(*v)) {
    double duzeltilmis = *v < 0 ? 0 : std::floor(*v);
    Uyar(key, PlayerPrefs::GetString(key, ""),
         TutarMetniYaz(duzeltilmis, engine::Culture::current()));
    return duzeltilmis;
  }
  return *v;
}

// A stored price: the built-in price when missing or unreadable, never below the tick's floor
// (a price of 0 would hand out units for nothing).
double FiyatOku(const std::string& key, double baslangic) {
  if (!PlayerPrefs::HasKey(key)) return baslangic;
  std::optional<double> v = SonluOku(key, TutarMetniYaz(baslangic, engine::Culture::current()));
  if (!v) return baslangic;
  if (!(*v >= BorsaManager::kTabanFiyat)) {
    Uyar(key, PlayerPrefs::GetString(key, ""), "1");
    return BorsaManager::kTabanFiyat;
  }
  return *v;
}

// A stored average purchase price: 0 when missing, unreadable or negative.
double OrtalamaOku(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) return 0;
  std::optional<double> v = SonluOku(key, "0");
  if (!v) return 0;
  if (*v < 0) {
    Uyar(key, PlayerPrefs::GetString(key, ""), "0");
    return 0;
  }
  return *v;
}

void TutarYaz(const std::string& key, double value) {
  PlayerPrefs::SetString(key, TutarMetniYaz(value, engine::Culture::current()));
}

}  // namespace

void BorsaManager::BorsaYukle() {
  for (size_t i = 0; i < borsaHisseleri.size(); ++i) {
    std::string miktarAnahtari = Anahtar("BorsaMiktar_", i);
    // Without the amount the instrument keeps its built-in values, whatever else is stored.
    if (!PlayerPrefs::HasKey(miktarAnahtari)) continue;
    HisseSenedi& s = borsaHisseleri[i];
    s.sahipOlunanMiktar = MiktarOku(miktarAnahtari);
    s.mevcutFiyat = FiyatOku(Anahtar("BorsaFiyat_", i), BaslangicFiyati(i));
    s.alisOrtalamasi = OrtalamaOku(Anahtar("BorsaOrtalama_", i));
    s.oncekiFiyat = s.mevcutFiyat;
  }
}

bool BorsaManager::KayitYasak() {
  MoneyManager* mm = MoneyManager::instance.get();
  return mm && mm->TumVerilerSilindiMi();
}

void BorsaManager::BorsaYaz() {
  for (size_t i = 0; i < borsaHisseleri.size(); ++i) {
    const HisseSenedi& s = borsaHisseleri[i];
    TutarYaz(Anahtar("BorsaMiktar_", i), s.sahipOlunanMiktar);
    TutarYaz(Anahtar("BorsaFiyat_", i), s.mevcutFiyat);
    TutarYaz(Anahtar("BorsaOrtalama_", i), s.alisOrtalamasi);
  }
}

void BorsaManager::BorsaKaydet() {
  // After the full reset the old scene lives to the end of its frame; its market must not
  // come back into the wiped store.
  if (KayitYasak()) return;
  BorsaYaz();
  PlayerPrefs::Save();
}

}  // namespace game
