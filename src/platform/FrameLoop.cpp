#include "platform/FrameLoop.h"

#include <algorithm>

namespace platform {

float FrameLoop::BeginFrame(double now) {
  if (fixedStep_) return kFixedFrameTime;
  if (!started_) {
    started_ = true;
    last_ = now;
    next_ = now;
    // The first frame has nothing to measure; take one blank's worth.
    return kFixedFrameTime;
  }
  double dt = std::clamp(now - last_, 0.0, static_cast<double>(kMaxFrameTime));
  last_ = now;
  return static_cast<float>(dt);
}

double FrameLoop::MinFrameInterval(const engine::Device& device, int refreshRate) {
  if (refreshRate <= 0) refreshRate = kDefaultRefreshRate;
  // Uncapped still waits for the display: a frame it cannot show is only heat, and a still
  // screen presents nothing that could pace the loop.
  double interval = 1.0 / refreshRate;
  if (device.targetFrameRate > 0) interval = 1.0 / device.targetFrameRate;
  // Vsync paces the present call where the driver honours it; this keeps the same pace where it
  // does not (software renderer, virtual displays).
  if (device.vSyncCount > 0)
    interval = std::max(interval, static_cast<double>(device.vSyncCount) / refreshRate);
  return interval;
}

double FrameLoop::NextFrameAt(const engine::Device& device, int refreshRate) {
  if (fixedStep_) return 0;
  double interval = MinFrameInterval(device, refreshRate);
  if (interval <= 0) {
    next_ = last_;
    return last_;
  }
  // Step the deadline by whole intervals so the average rate stays exact; a frame that began
  // after its successor's deadline starts the pace again instead of racing to catch up.
  next_ += interval;
  if (next_ < last_ || next_ > last_ + interval) next_ = last_ + interval;
  return next_;
}

}  // namespace platform
