#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace engine {

int64_t SystemClock::UtcNowTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  auto since =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return since.count() + kUnixEpochTicks;
}

int64_t SystemClock::UtcOffsetTicks(int64_t utcTicks) {
  int64_t rel = utcTicks - kUnixEpochTicks;
  int64_t secs = rel / kTicksPerSecond;
  if (rel % kTicksPerSecond < 0) --secs;
  if (secs < std::numeric_limits<time_t>::min() || secs > std::numeric_limits<time_t>::max()) {
    return 0;
  }
  time_t t = static_cast<time_t>(secs);
  // localtime_r may keep the zone it read first; tzset picks up a TZ changed since.
  tzset();
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return 0;
  return static_cast<int64_t>(tm.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine
