#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/GameSettings.h"
#include "engine/Log.h"
#include "game/store/AdMobManager.h"
#include "store_fixture.h"

namespace {

using Handle = engine::RewardedAdService::Handle;

constexpr const char* kNoAd = "Reklam yükleniyor, lütfen tekrar deneyin...";

// The ad manager in the game scene with a hand-driven service.
struct Ads : StoreFixture {
  int rewards = 0;
  game::AdMobManager& ads() { return *game::AdMobManager::instance; }
  void Show() {
    ads().OdulluReklamGoster([this] { ++rewards; });
  }
};

TEST_F(Ads, StartsTheServiceAndRequestsItsFirstAdForTheSetUnit) {
  LoadGame();
  EXPECT_EQ(adService().starts, 1);
  EXPECT_EQ(adService().loadRequests(), 1);
  EXPECT_EQ(adService().lastAdUnit(), "zentara-house-rewarded-001");

  // The unit comes from the game's settings.
  engine::GameSettings::SetCurrent(
      engine::GameSettings::FromJsonText(R"({"rewardedAdUnitId": "test-unit-7"})"));
  LoadGame();
  engine::GameSettings::SetCurrent({});
  EXPECT_EQ(ads().adUnitId(), "test-unit-7");
  EXPECT_EQ(adService().lastAdUnit(), "test-unit-7");
}

TEST_F(Ads, AShowBeforeTheFirstLoadCompletesAsksAgainAndKeepsTheLaterAd) {
  LoadGame();
  Show();
  EXPECT_EQ(Status(), kNoAd);
  EXPECT_EQ(adService().loadRequests(), 2) << "a second load follows the refused show";
  Frames(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(adService().onScreen(), 0u);

  Handle first = adService().CompleteLoad();
  Frames(1);
  EXPECT_TRUE(ads().reklamHazir());
  Handle second = adService().CompleteLoad();
  Frames(1);
  EXPECT_TRUE(adService().Released(first)) << "the earlier ad is freed when the later arrives";
  EXPECT_FALSE(adService().Released(second));

  Show();
  ASSERT_EQ(adService().onScreen(), 1u);
  adService().PlayToTheEnd();
  Frames(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, AShowWhileTheNextAdLoadsIsRefused) {
  LoadGame();
  AdArrives();
  Show();
  EXPECT_EQ(adService().onScreen(), 1u);
  EXPECT_EQ(adService().loadRequests(), 2);
  EXPECT_FALSE(ads().reklamHazir()) << "the shown ad is no longer held";
  Show();
  EXPECT_EQ(Status(), kNoAd);
  EXPECT_EQ(adService().onScreen(), 1u);
  EXPECT_EQ(adService().loadRequests(), 3);
  adService().PlayToTheEnd();
  Frames(1);
  EXPECT_EQ(rewards, 1) << "the first show's reward only";
}

TEST_F(Ads, AFailedLoadIsLoggedAndRetriedOnlyByTheNextShow) {
  LoadGame();
  {
    engine::LogCapture log;
    adService().CompleteLoad("no fill");
    Frames(1);
    EXPECT_TRUE(log.Contains("Reklam yüklenemedi: no fill"));
  }
  Frames(120);
  EXPECT_EQ(adService().loadRequests(), 1) << "nothing retries by itself";
  Show();
  EXPECT_EQ(Status(), kNoAd);
  EXPECT_EQ(adService().loadRequests(), 2);
  AdArrives();
  Show();
  EXPECT_EQ(adService().onScreen(), 1u);
}

TEST_F(Ads, AnAdThatCannotBeShownGivesTheMessageAndIsReplaced) {
  LoadGame();
  Handle ad = adService().CompleteLoad();
  Frames(1);
  adService().cannotShow = true;
  Show();
  EXPECT_EQ(Status(), kNoAd);
  EXPECT_TRUE(adService().Released(ad));
  EXPECT_EQ(adService().loadRequests(), 2);
}

TEST_F(Ads, TheRewardComesOnceAfterTheAdHasPlayedAndTheAdIsFreedWhenItCloses) {
  LoadGame();
  Handle ad = adService().CompleteLoad();
  Frames(1);
  durum->SetText("");
  Show();
  Frames(5);
  EXPECT_EQ(rewards, 0) << "nothing while the ad plays";
  EXPECT_FALSE(adService().Released(ad)) << "an ad on screen stays alive";
  adService().PlayToTheEnd();
  EXPECT_EQ(rewards, 0) << "the reward waits for the main thread's next frame";
  Frames(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(adService().Released(ad));
  Frames(5);
  EXPECT_EQ(rewards, 1);

  // Closed early: no reward, no message.
  AdArrives();
  Show();
  adService().CloseEarly();
  Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Status(), "");
}

TEST_F(Ads, EachShowRunsItsOwnActionAtMostOnce) {
  LoadGame();
  // A faulty service reporting one reward twice.
  AdArrives();
  Show();
  adService().PlayToTheEnd(/*rewards=*/2);
  Frames(1);
  EXPECT_EQ(rewards, 1);

  // A show closed early keeps its action from running for the next show's reward.
  int first = 0, second = 0;
  AdArrives();
  ads().OdulluReklamGoster([&] { ++first; });
  adService().CloseEarly();
  AdArrives();
  ads().OdulluReklamGoster([&] { ++second; });
  adService().PlayToTheEnd();
  Frames(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, ARewardAfterTheSceneWasReplacedIsDropped) {
  LoadGame();
  SetNetwork(true);
  AdArrives();
  Tap(1);  // the PR campaign through an ad
  ASSERT_EQ(adService().onScreen(), 1u);

  // The public offering or a full reset reloads the scene while the ad is on screen.
  LoadGame();
  adService().PlayToTheEnd();
  Frames(2);
  EXPECT_FALSE(store().carpanAktifMi());
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 0);

  // The load the old manager asked for at its show completes now: it goes back to the service
  // and the new manager still waits for its own.
  Handle stale = adService().CompleteLoad();
  Frames(1);
  EXPECT_TRUE(adService().Released(stale));
  EXPECT_FALSE(ads().reklamHazir());
  AdArrives();
  EXPECT_TRUE(ads().reklamHazir());
}

TEST_F(Ads, ResultsFromOtherThreadsReachTheMainThread) {
  LoadGame();
  const std::thread::id main = std::this_thread::get_id();
  // Several loads completed on threads of their own, all at once.
  for (int i = 0; i < 8; ++i) ads().ReklamiYukle();
  while (adService().waitingLoads() > 0) adService().CompleteLoad(std::nullopt, true);
  adService().JoinThreads();
  Frames(1);
  ASSERT_TRUE(ads().reklamHazir());
  EXPECT_EQ(adService().liveAds(), 1u) << "every ad but the held one went back";

  std::thread::id ranOn;
  int runs = 0;
  ads().OdulluReklamGoster([&] {
    ranOn = std::this_thread::get_id();
    ++runs;
  });
  std::thread player([&] { adService().PlayToTheEnd(); });
  player.join();
  Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, main);
}

// The store's ad path: the grant waits for the reward; the rights are tested at the tap.
TEST_F(Ads, TheStoreGrantsWhatTheAdEarned) {
  LoadGame();
  SetNetwork(true);
  Tap(0);
  EXPECT_EQ(Status(), kNoAd) << "no ad loaded yet";
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);

  AdArrives();
  Tap(0);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6) << "nothing until the reward";
  adService().CloseEarly();
  Frames(1);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);
  EXPECT_EQ(sm().data.izlenenToplamReklam, 0);

  TapAndWatch(0);
  EXPECT_EQ(store().kalanHizliCekimHakki, 5);
  EXPECT_EQ(sm().data.izlenenToplamReklam, 1);
  EXPECT_EQ(Status(), "30 Dakikalık Gelir Alındı!");

  // Without network the store does not ask for an ad.
  SetNetwork(false);
  AdArrives();
  Tap(1);
  EXPECT_EQ(adService().onScreen(), 0u);
  EXPECT_EQ(Status(), "İnternet bağlantısı yok! Ödül için bağlantı gereklidir.");
}

// "2 KATI AL" of the offline offer plays an ad; the reward doubles what is pending then.
TEST_F(Ads, TheOfflineDoublingTakesTheAdPath) {
  LoadGame();
  mm().bekleyenOfflineKazanc = 1000;
  const double nakit = mm().nakit;
  mm().OfflineKazanciIkiyeKatla();
  EXPECT_EQ(Status(), kNoAd);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 1000) << "the normal offer stays";

  AdArrives();
  mm().OfflineKazanciIkiyeKatla();
  adService().CloseEarly();
  Frames(1);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 1000);
  EXPECT_DOUBLE_EQ(mm().nakit, nakit);

  AdArrives();
  mm().OfflineKazanciIkiyeKatla();
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 1000) << "pending while the ad plays";
  adService().PlayToTheEnd();
  Frames(1);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
  EXPECT_DOUBLE_EQ(mm().nakit - nakit - sm().data.pasifUretimdenGelenNakit, 2000);
  EXPECT_DOUBLE_EQ(sm().data.cevrimdisiKazanilanNakit, 2000);
  EXPECT_EQ(Status(), "<color=#00FF00>Tebrikler! Kazancın 2'ye Katlandı!</color>");

  // Collected normally while a doubling ad plays: the late reward finds nothing to double.
  mm().bekleyenOfflineKazanc = 500;
  AdArrives();
  mm().OfflineKazanciIkiyeKatla();
  mm().OfflineKazanciNormalAl();
  adService().PlayToTheEnd();
  Frames(1);
  EXPECT_DOUBLE_EQ(sm().data.cevrimdisiKazanilanNakit, 2500);
}

}  // namespace
