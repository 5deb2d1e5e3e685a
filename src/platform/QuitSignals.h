#pragma once

namespace platform {

// SIGINT and SIGTERM ask the game to quit the normal way, which saves. Installed first thing in
// main, so a signal that comes while the game is still starting is not lost either.
class QuitSignals {
 public:
  static void Install();
  // Whether one of the signals came since Install.
  static bool Received();
};

}  // namespace platform
