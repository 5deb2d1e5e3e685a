#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameSettings.h"
#include "engine/RewardedAdService.h"

namespace platform {

// The desktop's stand-in for the phone's rewarded-ad network. Loads complete after a delay on a
// worker thread, which calls the load callback; an ad is shown by a presenter that puts the
// game's own full-window ad on screen and reports its reward and its close.
// Made with std::make_shared: an ad on screen finds the service through a weak reference.
class DesktopRewardedAdService : public engine::RewardedAdService,
                                 public std::enable_shared_from_this<DesktopRewardedAdService> {
 public:
  struct Options {
    double loadDelaySeconds = 1.5;
    double adLengthSeconds = 15;
    // Every load fails, as without a network or an ad to fill.
    bool loadFails = false;
    // Loaded ads report that they cannot be shown.
    bool cannotShow = false;

    // The values of the game's settings, the designed ones where a setting is missing.
    static Options FromSettings(const engine::GameSettings& settings);
  };
  // Shows an ad of the given length; calls onEarned when it has played to its end and onClosed
  // once when it has left the screen.
  using Presenter = std::function<void(double seconds, std::function<void()> onEarned,
                                       std::function<void()> onClosed)>;

  DesktopRewardedAdService(Options options, Presenter presenter);
  // Stops the worker; loads that have not completed are dropped.
  ~DesktopRewardedAdService() override;
  DesktopRewardedAdService(const DesktopRewardedAdService&) = delete;
  DesktopRewardedAdService& operator=(const DesktopRewardedAdService&) = delete;

  void Start(std::function<void()> onStarted) override;
  void Load(const std::string& adUnitId, LoadCallback onLoaded) override;
  bool CanShow(Handle ad) override;
  void Show(Handle ad, std::function<void()> onReward, std::function<void()> onClosed) override;
  void Release(Handle ad) override;

  // Ads loaded and not freed, those on screen included.
  size_t liveAds();
  const Options& options() const { return options_; }

 private:
  struct Ad {
    bool shown = false;
    bool onScreen = false;
    bool releaseWhenClosed = false;
  };
  struct PendingLoad {
    std::chrono::steady_clock::time_point due;
    std::string adUnitId;
    LoadCallback callback;
  };
  void Work();
  void Closed(Handle ad);

  Options options_;
  Presenter presenter_;
  std::mutex m_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<PendingLoad> pending_;
  std::map<Handle, Ad> ads_;
  Handle lastAd_ = kNone;
  std::thread worker_;
};

}  // namespace platform
