#pragma once

#include "engine/Device.h"

namespace platform {

// Frame timing of the desktop loop: the frame time handed to the engine and when the next
// frame may begin. Pure arithmetic on a monotonic clock in seconds, so tests drive it with
// made-up times.
class FrameLoop {
 public:
  static constexpr float kFixedFrameTime = 1.0f / 60;
  // A stall (window dragged, debugger, suspended laptop) counts as this much game time at most,
  // so one frame never jumps the game ahead by minutes.
  static constexpr float kMaxFrameTime = 1.0f / 3;
  // Refresh rate assumed when the display does not report one.
  static constexpr int kDefaultRefreshRate = 60;

  // fixedStep: every frame lasts kFixedFrameTime and nothing waits (headless runs).
  explicit FrameLoop(bool fixedStep) : fixedStep_(fixedStep) {}

  // Starts a frame at `now`; returns its frame time.
  float BeginFrame(double now);
  // Earliest moment at which the next frame may begin under the game's settings
  // (Device::targetFrameRate as a cap, Device::vSyncCount blanks per frame). A value at or
  // before the current time means "at once".
  double NextFrameAt(const engine::Device& device, int refreshRate);
  // Shortest time between two frames: the game's cap and the blanks it waits for; without a
  // cap, one refresh of the display.
  static double MinFrameInterval(const engine::Device& device, int refreshRate);
  // Forgets the last frame, so the first frame after a pause does not count the pause.
  void Reset() { started_ = false; }
  bool fixedStep() const { return fixedStep_; }

 private:
  bool fixedStep_;
  bool started_ = false;
  double last_ = 0;
  double next_ = 0;
};

}  // namespace platform
