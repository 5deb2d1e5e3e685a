#include "platform/DesktopRewardedAdService.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace platform {

namespace {

// A number of seconds from the settings: finite and not negative, else the default.
double Seconds(const engine::GameSettings& settings, std::string_view key, double def) {
  double v = settings.Number(key, def);
  return std::isfinite(v) && v >= 0 ? v : def;
}

}  // namespace

DesktopRewardedAdService::Options DesktopRewardedAdService::Options::FromSettings(
    const engine::GameSettings& settings) {
  Options o;
  o.loadDelaySeconds = Seconds(settings, "adLoadDelaySeconds", o.loadDelaySeconds);
  o.adLengthSeconds = Seconds(settings, "adLengthSeconds", o.adLengthSeconds);
  o.loadFails = settings.Flag("adLoadFails", o.loadFails);
  o.cannotShow = settings.Flag("adCannotShow", o.cannotShow);
  return o;
}

DesktopRewardedAdService::DesktopRewardedAdService(Options options, Presenter presenter)
    : options_(options), presenter_(std::move(presenter)) {
  worker_ = std::thread([this] { Work(); });
}

DesktopRewardedAdService::~DesktopRewardedAdService() {
  {
    std::lock_guard lock(m_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The last owner may be a load callback on the worker itself.
  if (worker_.get_id() == std::this_thread::get_id())
    worker_.detach();
  else
    worker_.join();
}

void DesktopRewardedAdService::Start(std::function<void()> onStarted) {
  if (onStarted) onStarted();
}

void DesktopRewardedAdService::Load(const std::string& adUnitId, LoadCallback onLoaded) {
  auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(options_.loadDelaySeconds));
  {
    std::lock_guard lock(m_);
    pending_.push_back({std::chrono::steady_clock::now() + delay, adUnitId, std::move(onLoaded)});
  }
  wake_.notify_all();
}

void DesktopRewardedAdService::Work() {
  std::unique_lock lock(m_);
  while (!stopping_) {
    if (pending_.empty()) {
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      continue;
    }
    auto next = std::min_element(pending_.begin(), pending_.end(),
                                 [](auto& a, auto& b) { return a.due < b.due; });
    // A copy: the list may grow, and move, while the wait lets the lock go.
    const auto due = next->due;
    if (std::chrono::steady_clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    PendingLoad load = std::move(*next);
    pending_.erase(next);
    Handle ad = kNone;
    std::optional<std::string> error;
    if (options_.loadFails || load.adUnitId.empty()) {
      error = load.adUnitId.empty() ? "reklam birimi boş" : "gösterilecek reklam yok";
    } else {
      ad = ++lastAd_;
      ads_[ad] = Ad{};
    }
    // The callback runs without the lock: it may call back into the service.
    lock.unlock();
    if (load.callback) load.callback(ad, error);
    lock.lock();
  }
}

bool DesktopRewardedAdService::CanShow(Handle ad) {
  std::lock_guard lock(m_);
  auto it = ads_.find(ad);
  return !options_.cannotShow && it != ads_.end() && !it->second.shown &&
         !it->second.releaseWhenClosed;
}

void DesktopRewardedAdService::Show(Handle ad, std::function<void()> onReward,
                                    std::function<void()> onClosed) {
  bool showable;
  {
    std::lock_guard lock(m_);
    auto it = ads_.find(ad);
    showable = !options_.cannotShow && it != ads_.end() && !it->second.shown && presenter_;
    if (showable) {
      it->second.shown = true;
      it->second.onScreen = true;
    }
  }
  if (!showable) {
    // Nothing went on screen: it closed at once, with no reward.
    if (onClosed) onClosed();
    return;
  }
  // The ad may close after the service is gone (the game shutting down): then only the caller
  // hears of it.
  std::weak_ptr<DesktopRewardedAdService> self = weak_from_this();
  presenter_(options_.adLengthSeconds, std::move(onReward),
             [self, ad, onClosed = std::move(onClosed)] {
               if (auto s = self.lock()) s->Closed(ad);
               if (onClosed) onClosed();
             });
}

void DesktopRewardedAdService::Closed(Handle ad) {
  std::lock_guard lock(m_);
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  it->second.onScreen = false;
  if (it->second.releaseWhenClosed) ads_.erase(it);
}

void DesktopRewardedAdService::Release(Handle ad) {
  std::lock_guard lock(m_);
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  if (it->second.onScreen)
    it->second.releaseWhenClosed = true;
  else
    ads_.erase(it);
}

size_t DesktopRewardedAdService::liveAds() {
  std::lock_guard lock(m_);
  return ads_.size();
}

}  // namespace platform
