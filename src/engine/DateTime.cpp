/*
 * Converts dates between ticks, calendar parts, zones and a 64-bit stored form. Calendar work goes
 * through day counts relative to 1970, while zone work asks the current engine's clock, so Now,
 * ToBinary on local values and the conversions need a living Engine. Nearly every result is
 * clamped to the range from 0 to kMaxTicks, which the calendar getters rely on.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace engine {

namespace {

constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
// Bits 0 to 61 hold the ticks; kMaxTicks, about 3.16e18, fits below 2^62, about 4.61e18, so the
// kind bits stay free.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// Local values whose UTC moment lies before year 1 are stored wrapped by this much.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

int64_t Clamp(int64_t ticks) {
  return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Proleptic Gregorian calendar, days counted from 1970-01-01.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts a leap day at the very end, where it shifts no other
  // month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Each era of 400 years has 146097 days, and 719468 is the count at 1970-01-01. That date gives
  // year 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections cancel the leap days inside the era, so its last day still falls in year 399
  // rather than 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the previous March-based year, so they get the one back that
  // DaysFromCivil took.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(int64_t ticks) {
  return CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

Clock& EngineClock() {
  return Engine::current().clock();
}

// Offset of a local wall-clock reading: the offset at the UTC moment it stands for, looked up
// twice so that a reading next to a zone change finds the offset in force on its side.
int64_t OffsetOfLocal(Clock& clock, int64_t localTicks) {
  // The reading is first taken as if it were UTC. In a zone at +3 h, 12:00 local gives +3 h here,
  // and the second lookup then asks at 09:00 UTC.
  int64_t first = clock.UtcOffsetTicks(localTicks);
  int64_t second = clock.UtcOffsetTicks(localTicks - first);
  return second;
}

}  // namespace

DateTime DateTime::Now() {
  Clock& clock = EngineClock();
  int64_t utc = clock.UtcNowTicks();
  return {Clamp(utc + clock.UtcOffsetTicks(utc)), DateKind::Local};
}

DateTime DateTime::UtcNow() {
  return {Clamp(EngineClock().UtcNowTicks()), DateKind::Utc};
}

int64_t DateTime::ToBinary() const {
  switch (kind) {
    case DateKind::Local: {
      int64_t utc = ticks - OffsetOfLocal(EngineClock(), ticks);
      // 01:00 on the first day at +3 h is -2 h in UTC, stored as 2^62 minus 2 h. That leaves bit
      // 62 clear, and FromBinary recognises it by its lying within a day of the ceiling.
      if (utc < 0) utc += kTicksCeiling;
      return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
    }
    case DateKind::Utc:
      return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kUtcFlag);
    case DateKind::Unspecified:
      break;
  }
  return ticks;
}

DateTime DateTime::FromBinary(int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  if (bits & kLocalFlag) {
    int64_t utc = static_cast<int64_t>(bits & kTicksMask);
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    // Outside the range the zone is looked up at the nearest end, as a damaged value may be.
    int64_t offset = EngineClock().UtcOffsetTicks(Clamp(utc));
    int64_t local = utc + offset;
    // A moment that falls before year 1 in the present zone moves up a day: -5 h becomes 19:00 on
    // the first day, keeping the time of day.
    if (local < 0) local += kTicksPerDay;
    return {Clamp(local), DateKind::Local};
  }
  DateKind kind = (bits & kUtcFlag) ? DateKind::Utc : DateKind::Unspecified;
  return {Clamp(static_cast<int64_t>(bits & kTicksMask)), kind};
}

DateTime DateTime::ToLocal() const {
  // An unspecified value is taken as UTC here, but as local time in ToUniversal, so converting it
  // there and back need not cancel out.
  if (kind == DateKind::Local) return *this;
  return {Clamp(ticks + EngineClock().UtcOffsetTicks(ticks)), DateKind::Local};
}

DateTime DateTime::ToUniversal() const {
  if (kind == DateKind::Utc) return *this;
  return {Clamp(ticks - OffsetOfLocal(EngineClock(), ticks)), DateKind::Utc};
}

double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(ticks - other.ticks) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  // Whole seconds and the fraction apart, so large offsets keep their sub-second part.
  double whole = std::trunc(seconds);
  double frac = seconds - whole;
  constexpr double kLimit = static_cast<double>(kMaxTicks / kTicksPerSecond) + 1;
  // Checked before the cast to an integer, which is undefined for values out of range. Within the
  // limit, delta and its sum with ticks both fit in 64 bits.
  if (whole > kLimit) return {kMaxTicks, kind};
  if (whole < -kLimit) return {0, kind};
  // Both parts carry the sign: -1.5 s gives -10,000,000 and -5,000,000 ticks.
  int64_t delta = static_cast<int64_t>(whole) * kTicksPerSecond +
                  static_cast<int64_t>(frac * static_cast<double>(kTicksPerSecond));
  return {Clamp(ticks + delta), kind};
}

int DateTime::year() const {
  return CivilOf(ticks).year;
}
int DateTime::month() const {
  return CivilOf(ticks).month;
}
int DateTime::day() const {
  return CivilOf(ticks).day;
}
int DateTime::hour() const {
  return static_cast<int>(ticks % kTicksPerDay / (kTicksPerSecond * 3600));
}
int DateTime::minute() const {
  return static_cast<int>(ticks % (kTicksPerSecond * 3600) / (kTicksPerSecond * 60));
}
int DateTime::second() const {
  return static_cast<int>(ticks % (kTicksPerSecond * 60) / kTicksPerSecond);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateKind kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Needs the year and month already clamped, both for the leap rule and to index the month table.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                 kUnixEpochDays;
  int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
  return {secs * kTicksPerSecond, kind};
}

}  // namespace engine
