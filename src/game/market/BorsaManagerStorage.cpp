// The market's stored keys: positions, prices and average purchase prices by list position.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/PreferenceStore.h"
#include "game/economy/KayitliDeger.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TutarMetni.h"
#include "game/market/BorsaManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

std::string Anahtar(const char* onek, size_t i) {
  return onek + std::to_string(i);
}

std::string Metin(double v) {
  return TutarMetniYaz(v, engine::Culture::current());
}

// A stored owned amount: whole units, never negative.
double MiktarOku(const std::string& key) {
  double v = KayitliNegatifOlmayanTutarOku(key, "0");
  if (v == std::floor(v)) return v;
  KayitliDegerOkunamadi(
      key, "tam olmayan adet " + Metin(v) + "; " + Metin(std::floor(v)) + " kullanılıyor");
  return std::floor(v);
}

// A stored price: the built-in price when missing or unreadable, never below the tick's floor
// (a price of 0 would hand out units for nothing).
double FiyatOku(const std::string& key, double baslangic) {
  double v = KayitliTutarOku(key, Metin(baslangic));
  if (v >= BorsaManager::kTabanFiyat) return v;
  KayitliDegerOkunamadi(
      key, "fiyat " + Metin(v) + " olamaz; " + Metin(BorsaManager::kTabanFiyat) + " kullanılıyor");
  return BorsaManager::kTabanFiyat;
}

void TutarYaz(const std::string& key, double value) {
  PlayerPrefs::SetString(key, Metin(value));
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
    s.alisOrtalamasi = KayitliNegatifOlmayanTutarOku(Anahtar("BorsaOrtalama_", i), "0");
    s.oncekiFiyat = s.mevcutFiyat;
  }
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
  BorsaYaz();
  PlayerPrefs::Save();
}

}  // namespace game
