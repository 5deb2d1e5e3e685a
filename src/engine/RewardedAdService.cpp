#include "engine/RewardedAdService.h"

#include <mutex>

namespace engine {

namespace {
std::mutex currentMutex;
std::shared_ptr<RewardedAdService> current;
}  // namespace

std::shared_ptr<RewardedAdService> RewardedAdService::Current() {
  std::lock_guard lock(currentMutex);
  return current;
}

void RewardedAdService::SetCurrent(std::shared_ptr<RewardedAdService> service) {
  std::shared_ptr<RewardedAdService> old;
  {
    std::lock_guard lock(currentMutex);
    old = std::move(current);
    current = std::move(service);
  }
  // The old service goes outside the lock: its teardown may wait for its own threads.
}

}  // namespace engine
