#pragma once

#include <chrono>

#include "engine/Device.h"

namespace platform {

// Keeps the device's network reachability current, asking the system at most once a second so
// that a still screen stays cheap.
class ReachabilityWatch {
 public:
  explicit ReachabilityWatch(bool forcedOff) : forcedOff_(forcedOff) {}
  void Refresh(engine::Device& device, std::chrono::steady_clock::time_point now);

 private:
  bool forcedOff_;
  bool probed_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace platform
