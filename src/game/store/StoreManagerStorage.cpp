/*
 * Moves the store's state between its fields and six preference keys. VerileriYukle reads through
 * helpers that put a usable value in place of a missing, mistyped or out-of-range one, so the
 * loaded balance and rights start within their limits. VerileriYaz only sets the keys;
 * VerileriKaydet also flushes them.
 */
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/store/MagazaTarihMetni.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

// These names are the save format: after a rename the old value reads as missing.
constexpr const char* kGoldCoin = "GoldCoin";
constexpr const char* kVip = "VIPSatinAlindi";
constexpr const char* kAltinVize = "AltinVizeSatinAlindi";
constexpr const char* kKalanHizliCekim = "KalanHizliCekim";
constexpr const char* kSonHizliCekim = "SonHizliCekimYenilenme";
constexpr const char* kCarpanBitis = "CarpanBitisZamani";

// The stored integer, nullopt when the key is missing. A key that holds another kind of value
// reads as the default with a warning.
std::optional<int> TamSayi(const char* anahtar) {
  if (!engine::PlayerPrefs::HasKey(anahtar)) return std::nullopt;
  // Read twice with different defaults. A stored integer gives the same answer both times, even
  // INT_MIN itself; a value of another kind gives back the two defaults, which differ.
  int a = engine::PlayerPrefs::GetInt(anahtar, INT_MIN);
  int b = engine::PlayerPrefs::GetInt(anahtar, INT_MAX);
  if (a != b) {
    engine::Log::Warning(std::string("Mağaza kaydı tam sayı değil, varsayılan kullanılıyor: ") +
                         anahtar);
    return std::nullopt;
  }
  return a;
}

int Aralikta(const char* anahtar, int deger, int enAz, int enCok) {
  // With the limits 0 and 6, a stored 9 reads as 6 and -3 as 0.
  if (deger >= enAz && deger <= enCok) return deger;
  int sinirda = deger < enAz ? enAz : enCok;
  engine::Log::Warning(std::string("Mağaza kaydı aralık dışında (") + anahtar + " = " +
                       std::to_string(deger) + "), " + std::to_string(sinirda) + " olarak okundu.");
  return sinirda;
}

bool Bayrak(const char* anahtar) {
  // A missing or mistyped flag is off; a 2 is off as well, with a warning.
  int v = TamSayi(anahtar).value_or(0);
  if (v != 0 && v != 1)
    engine::Log::Warning(std::string("Mağaza bayrağı 0 ya da 1 değil (") + anahtar + " = " +
                         std::to_string(v) + "), kapalı sayıldı.");
  return v == 1;
}

engine::DateTime Tarih(const char* anahtar) {
  // A missing key is the present second, so a new game starts its window stamp now.
  if (!engine::PlayerPrefs::HasKey(anahtar)) {
    engine::DateTime simdi = engine::DateTime::Now();
    // Going through the text drops the parts of a second, so the value equals what a save and load
    // would give.
    return MagazaTarihiOku(MagazaTarihiYaz(simdi), engine::Culture::current());
  }
  std::string metin = engine::PlayerPrefs::GetString(anahtar);
  engine::DateTime t = MagazaTarihiOku(metin, engine::Culture::current());
  // The minimum date is harmless to both users: rights that are missing renew at once, and a
  // campaign counts as over.
  if (t == engine::DateTime::MinValue())
    engine::Log::Warning(std::string("Mağaza tarihi okunamadı (") + anahtar + " = \"" + metin +
                         "\"), en eski tarih kullanılıyor.");
  return t;
}

}  // namespace

void StoreManager::VerileriYukle() {
  goldCoin = Aralikta(kGoldCoin, TamSayi(kGoldCoin).value_or(0), 0, INT_MAX);
  vipSatinAlindi = Bayrak(kVip);
  altinVizeSatinAlindi = Bayrak(kAltinVize);
  kalanHizliCekimHakki =
      Aralikta(kKalanHizliCekim, TamSayi(kKalanHizliCekim).value_or(kTamHak), 0, kTamHak);
  sonHizliCekimYenilenmeZamani_ = Tarih(kSonHizliCekim);
  carpanBitisZamani_ = Tarih(kCarpanBitis);
  // The end is a clock time, so a campaign resumes after a restart and the time away counts
  // against it.
  if (carpanBitisZamani_.ticks > engine::DateTime::Now().ticks) carpanAktifMi_ = true;
}

void StoreManager::VerileriYaz() {
  engine::PlayerPrefs::SetInt(kGoldCoin, goldCoin);
  engine::PlayerPrefs::SetInt(kVip, vipSatinAlindi ? 1 : 0);
  engine::PlayerPrefs::SetInt(kAltinVize, altinVizeSatinAlindi ? 1 : 0);
  engine::PlayerPrefs::SetInt(kKalanHizliCekim, kalanHizliCekimHakki);
  engine::PlayerPrefs::SetString(kSonHizliCekim, MagazaTarihiYaz(sonHizliCekimYenilenmeZamani_));
  engine::PlayerPrefs::SetString(kCarpanBitis, MagazaTarihiYaz(carpanBitisZamani_));
}

void StoreManager::VerileriKaydet() {
  VerileriYaz();
  engine::PlayerPrefs::Save();
}

}  // namespace game
