#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game reads it. The Engine advances it once per frame step.
class Time {
 public:
  // Seconds of the current frame (single precision).
  static float deltaTime();
  // Game seconds since start (sum of frame times, double to keep long sessions exact).
  static double time();
  static int64_t frameCount();
};

struct TimeState {
  float deltaTime = 0;
  double time = 0;
  int64_t frameCount = 0;
};

}  // namespace engine
