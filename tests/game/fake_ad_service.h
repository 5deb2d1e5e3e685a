#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/RewardedAdService.h"

// A rewarded-ad service that a test drives by hand: loads wait until the test completes them
// (on the test's thread or on a thread of their own), shows wait until the test plays or closes
// them.
class FakeAdService : public engine::RewardedAdService {
 public:
  struct PendingLoad {
    std::string adUnitId;
    LoadCallback callback;
  };
  struct OnScreen {
    Handle ad;
    std::function<void()> onReward;
    std::function<void()> onClosed;
  };

  bool cannotShow = false;

  ~FakeAdService() override {
    for (auto& t : threads_) t.join();
  }

  void Start(std::function<void()> onStarted) override {
    ++starts;
    if (onStarted) onStarted();
  }
  void Load(const std::string& adUnitId, LoadCallback onLoaded) override {
    std::lock_guard lock(m_);
    loads_.push_back({adUnitId, std::move(onLoaded)});
    ++loadRequests_;
  }
  bool CanShow(Handle ad) override {
    std::lock_guard lock(m_);
    return !cannotShow && live_.count(ad) && !shown_.count(ad);
  }
  void Show(Handle ad, std::function<void()> onReward, std::function<void()> onClosed) override {
    std::lock_guard lock(m_);
    shown_.insert(ad);
    screens_.push_back({ad, std::move(onReward), std::move(onClosed)});
  }
  void Release(Handle ad) override {
    std::lock_guard lock(m_);
    live_.erase(ad);
    released_.push_back(ad);
  }

  // Completes the oldest waiting load with a new ad (or the error), on this thread or on a
  // thread of its own; returns the ad.
  Handle CompleteLoad(std::optional<std::string> error = std::nullopt, bool onAThread = false) {
    PendingLoad load;
    Handle ad = kNone;
    {
      std::lock_guard lock(m_);
      if (loads_.empty()) return kNone;
      load = std::move(loads_.front());
      loads_.erase(loads_.begin());
      if (!error) {
        ad = ++lastAd_;
        live_.insert(ad);
      }
    }
    auto deliver = [cb = std::move(load.callback), ad, error] { cb(ad, error); };
    if (onAThread)
      threads_.emplace_back(deliver);
    else
      deliver();
    return ad;
  }
  // Waits for the threads of CompleteLoad to have delivered.
  void JoinThreads() {
    for (auto& t : threads_) t.join();
    threads_.clear();
  }
  // The oldest ad on screen plays to its end (reward, then close) or is closed early.
  // A faulty service may report the reward more than once.
  void PlayToTheEnd(int rewards = 1) { Finish(rewards); }
  void CloseEarly() { Finish(0); }

  int starts = 0;
  size_t waitingLoads() {
    std::lock_guard lock(m_);
    return loads_.size();
  }
  int loadRequests() {
    std::lock_guard lock(m_);
    return loadRequests_;
  }
  size_t onScreen() {
    std::lock_guard lock(m_);
    return screens_.size();
  }
  std::string lastAdUnit() {
    std::lock_guard lock(m_);
    return loads_.empty() ? "" : loads_.back().adUnitId;
  }
  bool Released(Handle ad) {
    std::lock_guard lock(m_);
    for (Handle h : released_)
      if (h == ad) return true;
    return false;
  }
  size_t liveAds() {
    std::lock_guard lock(m_);
    return live_.size();
  }

 private:
  void Finish(int rewards) {
    OnScreen s;
    {
      std::lock_guard lock(m_);
      if (screens_.empty()) return;
      s = std::move(screens_.front());
      screens_.erase(screens_.begin());
    }
    for (int i = 0; i < rewards && s.onReward; ++i) s.onReward();
    if (s.onClosed) s.onClosed();
  }

  std::mutex m_;
  std::vector<PendingLoad> loads_;
  std::vector<OnScreen> screens_;
  std::set<Handle> live_, shown_;
  std::vector<Handle> released_;
  Handle lastAd_ = 0;
  int loadRequests_ = 0;
  std::vector<std::thread> threads_;
};

// Installs a service for the life of a test and takes it away after.
struct AdServiceScope {
  std::shared_ptr<FakeAdService> service = std::make_shared<FakeAdService>();
  AdServiceScope() { engine::RewardedAdService::SetCurrent(service); }
  ~AdServiceScope() { engine::RewardedAdService::SetCurrent(nullptr); }
};
