/*
 * Probes network reachability and stores the result on the device.
 */
#include "platform/ReachabilityWatch.h"

#include "platform/NetworkReachability.h"

namespace platform {

void ReachabilityWatch::Refresh(engine::Device& device, std::chrono::steady_clock::time_point now) {
  // The flag lets the first call through, before last_ holds a probe time.
  if (probed_ && now - last_ < std::chrono::seconds(1)) return;
  probed_ = true;
  last_ = now;
  device.reachability = ProbeNetworkReachability(forcedOff_);
}

}  // namespace platform
