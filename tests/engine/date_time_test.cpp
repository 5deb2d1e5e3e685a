/*
 * Checks DateTime, a tick count with a kind, and the clocks it reads. The fixture gives its engine
 * a FixedClock standing at a known UTC moment, with local time three hours ahead, so Now, ToLocal
 * and the binary form have exact answers; `clock_` lets a test move the time or the zone
 * afterwards. Ticks count from the start of year 1, ten million to the second. The last test uses
 * the real SystemClock and changes the process's TZ, which it puts back at the end.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace engine {
namespace {

constexpr int64_t kHour = kTicksPerSecond * 3600;

TEST(DateTime, CalendarPartsOfKnownDates) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t ticks;  // as .NET's DateTime(y, mo, d, h, mi, s).Ticks
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000},
      {1970, 1, 1, 0, 0, 0, kUnixEpochTicks},
      {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000},
      {2024, 2, 29, 12, 0, 0, 638'448'048'000'000'000},
      {2026, 12, 30, 14, 5, 9, 639'342'363'090'000'000},
      {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
  };
  for (const auto& c : cases) {
    DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateKind::Local);
    EXPECT_EQ(t.ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(t.kind, DateKind::Local);
    // The extra 0.1234567 s stays below a second, so no part may change, and even the last row
    // stays within year 9999.
    DateTime u{c.ticks + 1234567, DateKind::Utc};
    EXPECT_EQ(u.year(), c.y);
    EXPECT_EQ(u.month(), c.mo);
    EXPECT_EQ(u.day(), c.d);
    EXPECT_EQ(u.hour(), c.h);
    EXPECT_EQ(u.minute(), c.mi);
    EXPECT_EQ(u.second(), c.s);
  }
  EXPECT_EQ(DateTime::MaxValue().second(), 59);
  EXPECT_EQ(DateTime::MaxValue().year(), 9999);
  // Out-of-range parts are clamped rather than wrapped into another date.
  EXPECT_EQ(DateTime::FromParts(2025, 2, 30, 24, 60, 61, DateKind::Utc),
            DateTime::FromParts(2025, 2, 28, 23, 59, 59, DateKind::Utc));
}

class DateTimeWithClock : public ::testing::Test {
 protected:
  DateTimeWithClock() {
    // `utc_` is already set here, although it is declared below: default member values are filled
    // in before the constructor's body runs.
    auto clock = std::make_unique<FixedClock>(utc_, 3 * kHour);
    clock_ = clock.get();
    engine_.SetClock(std::move(clock));
  }
  // 2026-12-30 11:05:09 UTC, 14:05:09 at +03:00.
  const int64_t utc_ = DateTime::FromParts(2026, 12, 30, 11, 5, 9, DateKind::Utc).ticks;
  Engine engine_;
  FixedClock* clock_;
};

TEST_F(DateTimeWithClock, NowIsLocalUtcNowIsUtc) {
  EXPECT_EQ(DateTime::UtcNow(), (DateTime{utc_, DateKind::Utc}));
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.kind, DateKind::Local);
  EXPECT_EQ(now.hour(), 14);
  EXPECT_EQ(now.ToUniversal(), DateTime::UtcNow());
  EXPECT_EQ(DateTime::UtcNow().ToLocal(), now);
  EXPECT_EQ(now.ToLocal(), now);
}

TEST_F(DateTimeWithClock, LocalBinaryHoldsUtcTicksAndReadsBackInTheCurrentZone) {
  DateTime now = DateTime::Now();
  int64_t bin = now.ToBinary();
  // What .NET's ToBinary gives for this moment at +03:00.
  EXPECT_EQ(std::to_string(bin), "-8584029781764775808");
  // The top two bits hold the kind and the low 62 the ticks. The casts to unsigned are there
  // because a Local value has the top bit set and is negative.
  EXPECT_EQ(static_cast<uint64_t>(bin) & 0x3FFF'FFFF'FFFF'FFFFULL, static_cast<uint64_t>(utc_));
  EXPECT_EQ(DateTime::FromBinary(bin), now);

  // The device moved to +05:00: the same moment, shown two hours later.
  clock_->SetOffset(5 * kHour);
  DateTime moved = DateTime::FromBinary(bin);
  EXPECT_EQ(moved.kind, DateKind::Local);
  EXPECT_EQ(moved.ticks, utc_ + 5 * kHour);
  EXPECT_EQ(moved.hour(), 16);
}

TEST_F(DateTimeWithClock, BinaryRoundTripsOfEveryKindAndNearTheEnds) {
  const DateTime values[] = {
      {utc_, DateKind::Utc},
      {utc_, DateKind::Unspecified},
      {0, DateKind::Unspecified},
      {DateTime::kMaxTicks, DateKind::Utc},
      // One hour after the start of year 1 at +03:00 lies before year 1 in UTC.
      {kHour, DateKind::Local},
      {DateTime::kMaxTicks - kHour, DateKind::Local},
  };
  // For the Local value of one hour, UTC would be 1 h - 3 h = -2 h, a negative tick count, and it
  // must still come back unchanged.
  for (const DateTime& v : values) {
    EXPECT_EQ(DateTime::FromBinary(v.ToBinary()), v) << v.ticks;
  }
  EXPECT_EQ((DateTime{utc_, DateKind::Unspecified}.ToBinary()), utc_);
  EXPECT_EQ((DateTime{utc_, DateKind::Utc}.ToBinary()), utc_ | 0x4000'0000'0000'0000LL);
  EXPECT_LT((DateTime{kHour, DateKind::Local}.ToBinary()), 0);
}

TEST_F(DateTimeWithClock, DamagedBinaryValuesStayInRange) {
  // With the low 62 bits all set the ticks would be about 4.6e18, past the end of year 9999 at
  // about 3.16e18. The result must lie in range whatever the bits say.
  for (int64_t v : {int64_t{-1}, std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<int64_t>::min(), int64_t{0x3FFF'FFFF'FFFF'FFFFLL}}) {
    DateTime t = DateTime::FromBinary(v);
    EXPECT_GE(t.ticks, 0) << v;
    EXPECT_LE(t.ticks, DateTime::kMaxTicks) << v;
  }
}

TEST_F(DateTimeWithClock, AddAndSubtractSeconds) {
  DateTime now = DateTime::Now();
  DateTime later = now.AddSeconds(90.25);
  EXPECT_EQ(later.ticks - now.ticks, 902'500'000);
  EXPECT_EQ(later.kind, DateKind::Local);
  EXPECT_DOUBLE_EQ(later.SecondsSince(now), 90.25);
  EXPECT_DOUBLE_EQ(now.SecondsSince(later), -90.25);
  // Ten years in seconds keeps its fraction.
  EXPECT_EQ(now.AddSeconds(315'360'000.5).ticks - now.ticks, 3'153'600'005'000'000);
  EXPECT_EQ(now.AddSeconds(1e300).ticks, DateTime::kMaxTicks);
  EXPECT_EQ(now.AddSeconds(-1e300).ticks, 0);
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).ticks, 0);
  clock_->Advance(2.5);
  EXPECT_DOUBLE_EQ(DateTime::Now().SecondsSince(now), 2.5);
}

TEST(SystemClock, FollowsTheProcessZone) {
  std::optional<std::string> saved;
  if (const char* tz = std::getenv("TZ")) saved = tz;
  SystemClock clock;
  int64_t now = clock.UtcNowTicks();
  int64_t fromTime = (static_cast<int64_t>(std::time(nullptr)) * kTicksPerSecond) + kUnixEpochTicks;
  EXPECT_LT(std::llabs(now - fromTime), 5 * kTicksPerSecond);

  // POSIX zone strings count west of Greenwich as positive.
  setenv("TZ", "XYZ-3", 1);
  // The same clock object must notice each change of TZ, so no offset may be kept from an earlier
  // call.
  EXPECT_EQ(clock.UtcOffsetTicks(now), 3 * kHour);
  setenv("TZ", "XYZ+5:30", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(now), -(5 * kHour + 30 * 60 * kTicksPerSecond));
  setenv("TZ", "UTC0", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(now), 0);
  // The checks above are EXPECTs, which go on after a failure, so a failed one does not leave the
  // test's zone behind.
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // The C library keeps the zone it last read; this makes it take up the restored one.
  tzset();
}

}  // namespace
}  // namespace engine
