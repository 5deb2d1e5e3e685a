/*
 * Loads single preference entries and swaps an unusable one for a fixed fallback. The readers give
 * the default when the key is absent, then fetch the typed value, then test its range; a failure
 * in either later step goes through KayitliDegerOkunamadi, which logs it and asks the store for a
 * copy. The non-negative reader sits on top of the general amount reader.
 */
#include "game/economy/KayitliDeger.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "game/economy/TutarMetni.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// Keeps a damaged entry from flooding the log: 200 bytes pass whole, 201 become the first 200 plus
// three dots.
std::string Kisalt(std::string_view metin) {
  return metin.size() > 200 ? std::string(metin.substr(0, 200)) + "..." : std::string(metin);
}

}  // namespace

void KayitliDegerOkunamadi(std::string_view key, std::string_view neden) {
  engine::Log::Warning("Kayıtlı değer kullanılamadı: " + std::string(key) + " (" +
                       std::string(neden) + ")");
  PlayerPrefs::KeepCopyBeforeNextSave();
}

double KayitliTutarOku(std::string_view key, std::string_view varsayilan) {
  const engine::Culture& culture = engine::Culture::current();
  // A default that does not parse counts as 0.
  double def = TutarMetniOku(varsayilan, culture).value_or(0);
  if (!PlayerPrefs::HasKey(key)) return def;
  std::optional<std::string> metin = PlayerPrefs::FindString(key);
  if (!metin) {
    KayitliDegerOkunamadi(key, "metin değil; varsayılan " + std::string(varsayilan));
    return def;
  }
  if (auto v = TutarMetniOku(*metin, culture); v && std::isfinite(*v)) return *v;
  KayitliDegerOkunamadi(
      key, "\"" + Kisalt(*metin) + "\" okunamadı; varsayılan " + std::string(varsayilan));
  return def;
}

double KayitliNegatifOlmayanTutarOku(std::string_view key, std::string_view varsayilan) {
  double v = KayitliTutarOku(key, varsayilan);
  if (v >= 0) return v;
  KayitliDegerOkunamadi(key, "negatif " + PlayerPrefs::GetString(key) + "; 0 kullanılıyor");
  return 0;
}

int KayitliSayiOku(std::string_view key, int varsayilan, int enAz) {
  if (!PlayerPrefs::HasKey(key)) return varsayilan;
  std::optional<int> v = PlayerPrefs::FindInt(key);
  if (!v) {
    KayitliDegerOkunamadi(key, "tam sayı değil; varsayılan " + std::to_string(varsayilan));
    return varsayilan;
  }
  if (*v >= enAz) return *v;
  // Falls back to the lower bound, not the default: a stored level of 0 with enAz 1 loads as 1.
  KayitliDegerOkunamadi(key,
                        std::to_string(*v) + " olamaz; " + std::to_string(enAz) + " kullanılıyor");
  return enAz;
}

double KayitliSureOku(std::string_view key, float varsayilan) {
  if (!PlayerPrefs::HasKey(key)) return varsayilan;
  std::optional<float> v = PlayerPrefs::FindFloat(key);
  if (!v) {
    KayitliDegerOkunamadi(key, "sayı değil; varsayılan kullanılıyor");
    return varsayilan;
  }
  if (std::isfinite(*v) && *v >= 0) return *v;
  // NaN lands here too, as isfinite rejects it.
  KayitliDegerOkunamadi(key, "süre " + std::to_string(*v) + " olamaz; 0 kullanılıyor");
  return 0;
}

}  // namespace game
