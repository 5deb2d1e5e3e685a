#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// One reminder of the desktop schedule.
struct ReminderRow {
  int64_t id = 0;
  std::string channelId;
  std::string title;
  std::string body;
  std::string icon;
  // The moment it is due, in UTC ticks.
  int64_t fireUtcTicks = 0;
  // Once shown: the notification server's id, and the bus it was shown on.
  std::optional<uint32_t> shownId;
  std::string shownOn;
};

}  // namespace platform
