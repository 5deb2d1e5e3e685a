#pragma once

#include <cstdint>

namespace engine {

// 100 ns ticks since 0001-01-01 00:00.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The device's wall clock and time zone. Tests replace it (fixed now, chosen zone, clock
// turned back).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcNowTicks() = 0;
  // Offset of local time from UTC at the given UTC moment, in ticks.
  virtual int64_t UtcOffsetTicks(int64_t utcTicks) = 0;
};

// The real clock and the zone of the process (TZ).
class SystemClock : public Clock {
 public:
  int64_t UtcNowTicks() override;
  int64_t UtcOffsetTicks(int64_t utcTicks) override;
};

// A clock that stands still until told otherwise.
class FixedClock : public Clock {
 public:
  explicit FixedClock(int64_t utcTicks = kUnixEpochTicks, int64_t offsetTicks = 0)
      : now_(utcTicks), offset_(offsetTicks) {}
  int64_t UtcNowTicks() override { return now_; }
  int64_t UtcOffsetTicks(int64_t) override { return offset_; }
  void Set(int64_t utcTicks) { now_ = utcTicks; }
  void Advance(double seconds) { now_ += static_cast<int64_t>(seconds * kTicksPerSecond); }
  void SetOffset(int64_t offsetTicks) { offset_ = offsetTicks; }

 private:
  int64_t now_;
  int64_t offset_;
};

}  // namespace engine
