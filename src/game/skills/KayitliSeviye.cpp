/*
 * Reads a stored level and brings it into the range 0 to the maximum. Integers take the direct
 * path; other types go through a conversion that tries a float first and then text, and the result
 * meets the same clamp.
 */
#include "game/skills/KayitliSeviye.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// A value stored with another type than an integer, turned into a whole number.
int64_t TamSayiyaCevir(std::string_view anahtar) {
  // NaN as the default marks "not a float", since it can't be confused with an ordinary number.
  float f = PlayerPrefs::GetFloat(anahtar, std::numeric_limits<float>::quiet_NaN());
  if (!std::isnan(f)) {
    if (!std::isfinite(f)) return f > 0 ? INT64_MAX : 0;
    // Limited before the cast, because casting a double outside the int64_t range is undefined.
    // 12.7 gives 12.
    return static_cast<int64_t>(std::clamp(std::trunc(static_cast<double>(f)), -9e18, 9e18));
  }
  std::string metin = PlayerPrefs::GetString(anahtar);
  size_t bas = metin.find_first_not_of(" \t\r\n");
  size_t son = metin.find_last_not_of(" \t\r\n");
  if (bas == std::string::npos) return 0;
  int64_t v = 0;
  const char* ilk = metin.data() + bas;
  const char* sonra = metin.data() + son + 1;
  auto [p, ec] = std::from_chars(ilk, sonra, v);
  // The whole trimmed text must be a number: " 12 " gives 12, while "12a" gives 0.
  return ec == std::errc() && p == sonra ? v : 0;
}

}  // namespace

int32_t KayitliSeviyeOku(std::string_view anahtar, int32_t maxSeviye) {
  if (!PlayerPrefs::HasKey(anahtar)) return 0;
  const int32_t ust = std::max(maxSeviye, 0);
  int64_t okunan = PlayerPrefs::GetInt(anahtar, INT_MIN);
  // A second read with another default tells a stored INT_MIN from a value that is no integer.
  bool tamSayi = okunan != INT_MIN || PlayerPrefs::GetInt(anahtar, INT_MAX) != INT_MAX;
  if (!tamSayi) okunan = TamSayiyaCevir(anahtar);
  int32_t seviye = static_cast<int32_t>(std::clamp<int64_t>(okunan, 0, ust));
  if (!tamSayi || seviye != okunan)
    engine::Log::Warning("Kayıtlı seviye geçersiz: " + std::string(anahtar) + "; " +
                         std::to_string(seviye) + " olarak okundu");
  return seviye;
}

}  // namespace game
