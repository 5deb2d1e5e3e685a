#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The device's rewarded-video advertising service. Every operation may be called from any
// thread, and the service may call back on any thread: the caller brings results to where it
// needs them.
class RewardedAdService {
 public:
  // One loaded ad; 0 is none.
  using Handle = uint64_t;
  static constexpr Handle kNone = 0;
  // Called once per load: an ad and no error, or no ad and (usually) an error text.
  using LoadCallback = std::function<void(Handle ad, std::optional<std::string> error)>;

  virtual ~RewardedAdService() = default;

  virtual void Start(std::function<void()> onStarted) = 0;
  virtual void Load(const std::string& adUnitId, LoadCallback onLoaded) = 0;
  // True when the ad is loaded, not shown yet and can go on screen now.
  virtual bool CanShow(Handle ad) = 0;
  // Puts the ad on screen. onReward comes when the player has earned the reward, never when the
  // ad is closed early; onClosed comes once when the ad has left the screen, after onReward.
  virtual void Show(Handle ad, std::function<void()> onReward, std::function<void()> onClosed) = 0;
  // Frees the ad. An ad on screen is freed when it has closed.
  virtual void Release(Handle ad) = 0;

  // The service of the running game; none until the platform sets one.
  static std::shared_ptr<RewardedAdService> Current();
  static void SetCurrent(std::shared_ptr<RewardedAdService> service);
};

}  // namespace engine
