#pragma once

#include <string>

namespace engine {

// A channel of the local-notification service, as the game registers it.
struct NotificationChannel {
  // Importance on the service's scale: 4 is high.
  static constexpr int kImportanceHigh = 4;

  std::string id;
  std::string name;
  std::string description;
  int importance = kImportanceHigh;
};

}  // namespace engine
