/*
 * Writes moments as fixed-width text and reads them back, trying the strict form first and the
 * culture's parser second. A caller recognises a failed read by the minimum date-time.
 */
#include "game/store/MagazaTarihMetni.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace game {

namespace {

// Exactly `digits` decimal digits at s[pos].
std::optional<int> Rakamlar(std::string_view s, size_t pos, size_t digits) {
  if (pos + digits > s.size()) return std::nullopt;
  int v = 0;
  for (size_t i = pos; i < pos + digits; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    // "24" is built as 2, then 2 * 10 + 4.
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::optional<engine::DateTime> IsoOku(std::string_view s) {
  // yyyy-MM-dd HH:mm:ss
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  auto y = Rakamlar(s, 0, 4), mo = Rakamlar(s, 5, 2), d = Rakamlar(s, 8, 2);
  auto h = Rakamlar(s, 11, 2), mi = Rakamlar(s, 14, 2), se = Rakamlar(s, 17, 2);
  if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
  // Day 31 passes here for every month; the day comparison after FromParts refuses it where the
  // month is shorter.
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 || *mi > 59 || *se > 59)
    return std::nullopt;
  engine::DateTime t =
      engine::DateTime::FromParts(*y, *mo, *d, *h, *mi, *se, engine::DateKind::Local);
  if (t.day() != *d) return std::nullopt;  // the 31st of a shorter month
  return t;
}

}  // namespace

std::string MagazaTarihiYaz(const engine::DateTime& anKisi) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", anKisi.year(), anKisi.month(),
                anKisi.day(), anKisi.hour(), anKisi.minute(), anKisi.second());
  return buf;
}

engine::DateTime MagazaTarihiOku(std::string_view metin, const engine::Culture& kultur) {
  // The fixed form must come first, so that the culture has no say in texts MagazaTarihiYaz wrote.
  if (auto t = IsoOku(metin)) return *t;
  if (auto ticks = kultur.ParseDateTime(metin))
    return engine::DateTime{*ticks, engine::DateKind::Local};
  return engine::DateTime::MinValue();
}

}  // namespace game
