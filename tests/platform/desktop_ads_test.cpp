/*
 * Tests the desktop rewarded-ad service alone, then a reachability watch, then the same service
 * inside the real game scene. Loads answer on a worker thread, so the standalone tests collect the
 * result through LoadResult under a mutex, while showing is driven by hand through HandPresenter.
 * In the scene tests the house ad is the presenter and time moves only by engine steps of 1/60 s,
 * except for the load delay, which runs in real time. The service must therefore be current before
 * the scene loads, and the scene must be unloaded before the service is withdrawn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameSettings.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/economy/MoneyManager.h"
#include "game/scenes/Scenes.h"
#include "game/store/AdMobManager.h"
#include "game/store/HouseAd.h"
#include "game/store/StoreManager.h"
#include "platform/DesktopRewardedAdService.h"
#include "platform/HouseAdPresenter.h"
#include "platform/NetworkReachability.h"
#include "platform/ReachabilityWatch.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using platform::DesktopRewardedAdService;
using Handle = engine::RewardedAdService::Handle;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(20);

// What a load callback delivered, waited for with a deadline.
struct LoadResult {
  // Guards the fields below, which the worker writes and the test reads. Once Wait has returned
  // true the tests read them without the lock, which relies on one delivery per LoadResult.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  Handle ad = 0;
  std::optional<std::string> error;
  std::thread::id thread;

  // The callback holds a bare this, so the LoadResult must stay in place until the load has
  // delivered.
  engine::RewardedAdService::LoadCallback Callback() {
    return [this](Handle a, std::optional<std::string> e) {
      std::lock_guard lock(m);
      ad = a;
      error = std::move(e);
      thread = std::this_thread::get_id();
      done = true;
      // Notified with the lock still held: the waiter cannot leave Wait, and so cannot destroy the
      // condition variable, before this call is through.
      cv.notify_all();
    };
  }
  bool Wait() {
    std::unique_lock lock(m);
    // The predicate covers a callback that ran before the wait began as well as spurious wakeups.
    // The result is false if nothing arrived within kDeadline.
    return cv.wait_for(lock, kDeadline, [this] { return done; });
  }
};

// A presenter that keeps the ad's callbacks for the test to play.
struct HandPresenter {
  // Stays below zero until a presentation is requested, which is how a test tells that the
  // presenter was not asked.
  double seconds = -1;
  std::function<void()> earned, closed;
  DesktopRewardedAdService::Presenter Get() {
    // Neither callback is run here, so the ad counts as on screen until the test calls closed
    // itself.
    return [this](double s, std::function<void()> e, std::function<void()> c) {
      seconds = s;
      earned = std::move(e);
      closed = std::move(c);
    };
  }
};

// Short enough to wait for in real time, yet long enough that the two-second ad passes through two
// countdown texts.
DesktopRewardedAdService::Options Quick() {
  DesktopRewardedAdService::Options o;
  o.loadDelaySeconds = 0.05;
  o.adLengthSeconds = 2;
  return o;
}

TEST(DesktopAds, OptionsComeFromTheSettingsWithTheDesignedDefaults) {
  auto none = DesktopRewardedAdService::Options::FromSettings({});
  EXPECT_EQ(none.loadDelaySeconds, 1.5);
  EXPECT_EQ(none.adLengthSeconds, 15);
  EXPECT_FALSE(none.loadFails);
  EXPECT_FALSE(none.cannotShow);
  auto set = DesktopRewardedAdService::Options::FromSettings(engine::GameSettings::FromJsonText(
      R"({"adLoadDelaySeconds": 0.25, "adLengthSeconds": 3, "adLoadFails": true,
          "adCannotShow": true})"));
  EXPECT_EQ(set.loadDelaySeconds, 0.25);
  EXPECT_EQ(set.adLengthSeconds, 3);
  EXPECT_TRUE(set.loadFails);
  EXPECT_TRUE(set.cannotShow);
  // Times that are no times keep the designed ones.
  auto bad = DesktopRewardedAdService::Options::FromSettings(engine::GameSettings::FromJsonText(
      R"({"adLoadDelaySeconds": -4, "adLengthSeconds": "long"})"));
  EXPECT_EQ(bad.loadDelaySeconds, 1.5);
  EXPECT_EQ(bad.adLengthSeconds, 15);
}

TEST(DesktopAds, ALoadCompletesOnTheWorkerAfterItsDelay) {
  HandPresenter presenter;
  auto service = std::make_shared<DesktopRewardedAdService>(Quick(), presenter.Get());
  LoadResult r;
  // Taken before Load, so the measured span contains the whole 0.05 s delay. Only the lower bound
  // is checked; a slow machine may take longer, up to the deadline.
  auto asked = Clock::now();
  service->Load("unit", r.Callback());
  ASSERT_TRUE(r.Wait());
  EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(50));
  EXPECT_NE(r.thread, std::this_thread::get_id());
  ASSERT_NE(r.ad, 0u);
  EXPECT_FALSE(r.error);
  EXPECT_TRUE(service->CanShow(r.ad));
  EXPECT_EQ(service->liveAds(), 1u);
}

TEST(DesktopAds, FailingAndUnshowableModes) {
  auto fails = Quick();
  fails.loadFails = true;
  HandPresenter presenter;
  auto service = std::make_shared<DesktopRewardedAdService>(fails, presenter.Get());
  LoadResult r;
  service->Load("unit", r.Callback());
  ASSERT_TRUE(r.Wait());
  // A failed load is told by handle 0 together with an error text; a successful one has a nonzero
  // handle and no error.
  EXPECT_EQ(r.ad, 0u);
  ASSERT_TRUE(r.error);
  EXPECT_FALSE(r.error->empty());

  auto unshowable = Quick();
  unshowable.cannotShow = true;
  auto service2 = std::make_shared<DesktopRewardedAdService>(unshowable, presenter.Get());
  LoadResult r2;
  service2->Load("unit", r2.Callback());
  ASSERT_TRUE(r2.Wait());
  ASSERT_NE(r2.ad, 0u);
  EXPECT_FALSE(service2->CanShow(r2.ad));
  bool rewarded = false, closed = false;
  // The flags are checked right after the call with no wait, so Show has to report the close
  // before it returns when the ad cannot be shown.
  service2->Show(
      r2.ad, [&] { rewarded = true; }, [&] { closed = true; });
  EXPECT_TRUE(closed) << "nothing went on screen";
  EXPECT_FALSE(rewarded);
  EXPECT_LT(presenter.seconds, 0) << "the presenter was not asked";
}

TEST(DesktopAds, AShownAdIsFreedOnlyWhenItHasClosed) {
  HandPresenter presenter;
  auto service = std::make_shared<DesktopRewardedAdService>(Quick(), presenter.Get());
  LoadResult r;
  service->Load("unit", r.Callback());
  ASSERT_TRUE(r.Wait());
  int rewards = 0, closes = 0;
  service->Show(
      r.ad, [&] { ++rewards; }, [&] { ++closes; });
  EXPECT_EQ(presenter.seconds, 2);
  EXPECT_FALSE(service->CanShow(r.ad)) << "an ad is shown once";
  // Releasing an ad on screen is only noted: the live count stays 1 here and drops to 0 once the
  // closed callback has run.
  service->Release(r.ad);
  EXPECT_EQ(service->liveAds(), 1u) << "still on screen";
  presenter.earned();
  presenter.closed();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(service->liveAds(), 0u);
}

TEST(DesktopAds, ShuttingDownWithLoadsUnderWayNeitherWaitsForThemNorDeliversThem) {
  auto slow = Quick();
  // Far beyond the ten seconds allowed below, so a destructor that sat out the delay would fail
  // the test.
  slow.loadDelaySeconds = 600;
  HandPresenter presenter;
  bool delivered = false;
  auto started = Clock::now();
  {
    auto service = std::make_shared<DesktopRewardedAdService>(slow, presenter.Get());
    service->Load("unit", [&](Handle, std::optional<std::string>) { delivered = true; });
  }
  EXPECT_FALSE(delivered);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
}

TEST(Reachability, ASettingForcesNotReachableAndTheSystemIsAskedAtMostOnceASecond) {
  EXPECT_EQ(platform::ProbeNetworkReachability(true), engine::NetworkReachability::NotReachable);
  engine::Device device;
  platform::ReachabilityWatch watch(/*forcedOff=*/true);
  auto t0 = Clock::now();
  // Serves as a marker: a refresh that asks overwrites it with NotReachable, one that holds back
  // leaves it alone. Half a second after t0 it survives; at exactly one second it is replaced.
  device.reachability = engine::NetworkReachability::ViaCarrier;
  watch.Refresh(device, t0);
  EXPECT_EQ(device.reachability, engine::NetworkReachability::NotReachable);
  device.reachability = engine::NetworkReachability::ViaCarrier;
  watch.Refresh(device, t0 + std::chrono::milliseconds(500));
  EXPECT_EQ(device.reachability, engine::NetworkReachability::ViaCarrier) << "not asked again yet";
  watch.Refresh(device, t0 + std::chrono::seconds(1));
  EXPECT_EQ(device.reachability, engine::NetworkReachability::NotReachable);
}

// The real game scene with the desktop service and the game's own ad, headless: the ad plays
// for its length of game time.
struct AdsInTheGame : ::testing::Test {
  engine::Engine engine;
  std::shared_ptr<DesktopRewardedAdService> service;

  AdsInTheGame() {
    service = std::make_shared<DesktopRewardedAdService>(Quick(), platform::HouseAdPresenter());
    // Set before the scene loads, so that its managers find this service from their first frame
    // on.
    engine::RewardedAdService::SetCurrent(service);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().reachability = engine::NetworkReachability::ViaLocalArea;
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
    engine.Step(1.0f / 60);
  }
  ~AdsInTheGame() override {
    // The scene goes while the service is still current, so an ad on screen can close through it.
    // Clearing the current service afterwards keeps it from reaching the next test.
    engine.scenes().UnloadAll();
    engine::RewardedAdService::SetCurrent(nullptr);
  }
  game::AdMobManager& ads() { return *game::AdMobManager::instance; }
  game::StoreManager& store() { return *game::StoreManager::instance; }
  // Frames until the worker's ad has reached the manager.
  bool WaitForAd() {
    auto until = Clock::now() + kDeadline;
    // The load delay passes in real time, but the result reaches the manager through frames, so
    // the loop steps the engine until then. Game time moves on meanwhile by an unfixed amount.
    while (!ads().reklamHazir()) {
      if (Clock::now() > until) return false;
      engine.Step(1.0f / 60);
      std::this_thread::yield();
    }
    return true;
  }
  game::HouseAd* OnScreen() {
    return engine.scenes().active()->root().GetComponentInChildren<game::HouseAd>();
  }
  void Seconds(float s) {
    // Adding one half rounds to the nearest frame, so a product a hair under a whole number loses
    // none: 1.5 s gives 90 frames, 0.6 s gives 36.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.Step(1.0f / 60);
  }
};

TEST_F(AdsInTheGame, AQuickDrawAdPlaysItsLengthAndThenGrants) {
  ASSERT_TRUE(WaitForAd());
  store().UrunuTetikle(0, 0);
  game::HouseAd* ad = OnScreen();
  ASSERT_NE(ad, nullptr);
  engine.Step(1.0f / 60);
  ASSERT_TRUE(ad->geriSayimYazisi);
  // The countdown rounds up: after one frame about 1.98 s remain and it says 2. After 90 more
  // about 0.48 s remain and it says 1.
  EXPECT_EQ(ad->geriSayimYazisi->text(), "Ödül 2 sn sonra");
  Seconds(1.5f);
  EXPECT_EQ(ad->geriSayimYazisi->text(), "Ödül 1 sn sonra");
  EXPECT_EQ(store().kalanHizliCekimHakki, 6) << "nothing before the end";
  // Brings the total to 127 frames, about 2.12 s, just past the ad's two seconds.
  Seconds(0.6f);
  EXPECT_EQ(OnScreen(), nullptr) << "the ad has closed";
  EXPECT_EQ(store().kalanHizliCekimHakki, 5);
  ASSERT_TRUE(WaitForAd()) << "the next ad";
  EXPECT_EQ(service->liveAds(), 1u) << "the shown ad was freed; only the next one is held";
}

TEST_F(AdsInTheGame, ClosingEarlyGivesNothing) {
  ASSERT_TRUE(WaitForAd());
  store().UrunuTetikle(1, 0);
  game::HouseAd* ad = OnScreen();
  ASSERT_NE(ad, nullptr);
  Seconds(0.5f);
  engine::GameObject* close = ad->gameObject().Find("Perde/Kapat");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->GetComponent<ui::Button>()->Click());
  // Runs well past the ad's full length, so a reward still pending after the early close would
  // show up.
  Seconds(3);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_FALSE(store().carpanAktifMi());
}

TEST_F(AdsInTheGame, ASceneReloadDuringTheAdClosesItWithoutTheReward) {
  ASSERT_TRUE(WaitForAd());
  store().UrunuTetikle(1, 0);
  ASSERT_NE(OnScreen(), nullptr);
  // Destroys the scene with the ad in it. The calls to store() and ads() below then reach the new
  // scene's managers, as both look up the instance each time.
  engine.scenes().LoadSceneNow(game::kGameScene);
  Seconds(3);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_FALSE(store().carpanAktifMi());
  ASSERT_TRUE(WaitForAd()) << "the new scene's manager loads its own ad";
}

}  // namespace
