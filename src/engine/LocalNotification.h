#pragma once

#include <string>

#include "engine/DateTime.h"

namespace engine {

// One one-shot notification: what it shows and the local date and time at which it is shown.
struct LocalNotification {
  std::string title;
  std::string text;
  // A picture resource of the game, looked up by name.
  std::string smallIcon;
  DateTime fireTime;
};

}  // namespace engine
