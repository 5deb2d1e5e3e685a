#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "economy_fixture.h"
#include "engine/DateTime.h"

namespace {

struct Offline : EconomyFixture {
  // A save made `secondsAgo` seconds before now, with `lemonade` lemonade stands (1 $/s each).
  void SaveFrom(double secondsAgo, int lemonade) {
    prefs().SetString("Nakit", "0");
    prefs().SetInt("YatL_0", lemonade);
    prefs().SetString("SonCikis",
                      std::to_string(engine::DateTime::Now().AddSeconds(-secondsAgo).ToBinary()));
  }
  // Loads and lets the check run (it waits a tenth of a second).
  void LoadAndCheck() {
    LoadGame(0.0f);
    Frames(6, 0.02f);
  }
};

TEST_F(Offline, OfferForTheTimeAwayWithItsCap) {
  struct Case {
    double away;
    int lemonade;
    double seconds;  // counted; 0: no offer
  };
  const Case cases[] = {
      {5 * 3600, 1, 7200},                                     // capped at two hours
      {9, 1, 0},                                               // under ten seconds
      {10, 1, 10},         {3600, 3, 3600}, {5 * 3600, 0, 0},  // no passive income
      {-3600, 1, 0},                                           // clock turned back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    prefs().DeleteAll();
    SaveFrom(c.away, c.lemonade);
    LoadGame(0.0f);
    Frames(4, 0.02f);  // 0.08 s: not yet
    EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
    Frames(2, 0.02f);
    // Income per second times the multiplier, which holds the synergy of the units.
    double offer = c.seconds * c.lemonade * (1 + 0.001 * c.lemonade);
    EXPECT_NEAR(mm().bekleyenOfflineKazanc, offer, 1e-6);
    // Nothing is paid before the player collects.
    EXPECT_LT(mm().nakit, 1);
  }
}

TEST_F(Offline, UnreadableOrMissingMomentGivesNoOffer) {
  for (const char* text : {"", "abc", "12abc", "1e5", "--5", "99999999999999999999999"}) {
    SCOPED_TRACE(text);
    prefs().DeleteAll();
    SaveFrom(3600, 1);
    prefs().SetString("SonCikis", text);
    LoadAndCheck();
    EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
  }
  prefs().DeleteAll();
  SaveFrom(3600, 1);
  prefs().DeleteKey("SonCikis");
  LoadAndCheck();
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
  // White space around a valid value is fine, and so is a leading plus.
  for (const char* around : {" ", "\t", "\n", "\v", "\f", "\r"}) {
    SCOPED_TRACE(static_cast<int>(around[0]));
    prefs().DeleteAll();
    SaveFrom(3600, 1);
    prefs().SetString("SonCikis", around + prefs().GetString("SonCikis") + around);
    LoadAndCheck();
    EXPECT_NEAR(mm().bekleyenOfflineKazanc, 3600 * 1.001, 1e-6);
  }
  // Plain ticks with a leading plus: read as UTC and turned local.
  prefs().DeleteAll();
  SaveFrom(3600, 1);
  prefs().SetString("SonCikis",
                    "+" + std::to_string(engine::DateTime::UtcNow().AddSeconds(-3600).ticks));
  LoadAndCheck();
  EXPECT_NEAR(mm().bekleyenOfflineKazanc, 3600 * 1.001, 1e-6);
}

TEST_F(Offline, LessThanOneDollarEarnedGivesNoOffer) {
  // One lemonade stand at a temporary factor of 0.04: 1.001 * 0.04 $ a second.
  for (double away : {20.0, 30.0}) {
    SCOPED_TRACE(away);
    prefs().DeleteAll();
    SaveFrom(away, 1);
    LoadGame(0.0f);
    mm().geciciYetenekCarpani = 0.04;
    Frames(6, 0.02f);
    const double e = away * 1.001 * 0.04;
    if (e < 1)
      EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
    else
      EXPECT_NEAR(mm().bekleyenOfflineKazanc, e, 1e-9);
  }
}

TEST_F(Offline, AmountThatIsNotFiniteIsNeverOffered) {
  SaveFrom(3600, 1);
  prefs().SetString("P_Puan", "1E+308");  // a multiplier near the largest double
  LoadAndCheck();
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
}

TEST_F(Offline, CollectingPaysOnceAndSaves) {
  SaveFrom(1000, 1);
  LoadAndCheck();
  double offer = mm().bekleyenOfflineKazanc;
  ASSERT_NEAR(offer, 1001, 1e-6);
  clock->Advance(5);
  double cash = mm().nakit;
  mm().OfflineKazanciNormalAl();
  EXPECT_DOUBLE_EQ(mm().nakit, cash + offer);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
  EXPECT_DOUBLE_EQ(sm().data.cevrimdisiKazanilanNakit, offer);
  // Both the economy and the record were saved.
  EXPECT_EQ(prefs().GetString("SonCikis"), std::to_string(engine::DateTime::Now().ToBinary()));
  auto j = engine::Json::parse(prefs().GetString(game::StatisticsManager::kKey, "{}"));
  EXPECT_EQ(j["cevrimdisiKazanilanNakit"], offer);
  // A second press finds nothing pending.
  mm().OfflineKazanciNormalAl();
  mm().OfflineKazanciIkiyeKatla();
  EXPECT_DOUBLE_EQ(mm().nakit, cash + offer);
}

TEST_F(Offline, DoublingWithoutTheAdServicePaysTwiceAtOnce) {
  withAdManager = false;
  SaveFrom(1000, 1);
  prefs().SetInt("YatL_0", 1);
  LoadAndCheck();
  mm().bekleyenOfflineKazanc = 1000;
  double cash = mm().nakit, run = mm().toplamKazanilanNakit;
  double xp = mm().mevcutXP;
  const double servet = sm().data.toplamKazanilanServet;
  clock->Advance(5);
  mm().OfflineKazanciIkiyeKatla();
  EXPECT_DOUBLE_EQ(mm().nakit, cash + 2000);
  EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit, run + 2000);
  EXPECT_EQ(mm().sirketLeveli, 2);  // 2000 XP leave level 1
  EXPECT_DOUBLE_EQ(mm().mevcutXP, xp + 2000 - 1000);
  EXPECT_DOUBLE_EQ(sm().data.cevrimdisiKazanilanNakit, 2000);
  EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet - servet, 2000);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
  // Paid and saved at once.
  EXPECT_EQ(prefs().GetString("SonCikis"), std::to_string(engine::DateTime::Now().ToBinary()));
}

TEST_F(Offline, DoublingAnOfferNearTheLargestDoublePaysTheLargestFiniteAmount) {
  withAdManager = false;
  SaveFrom(1000, 1);
  LoadAndCheck();
  mm().nakit = 0;
  mm().bekleyenOfflineKazanc = 0.75 * std::numeric_limits<double>::max();
  mm().OfflineKazanciIkiyeKatla();
  EXPECT_EQ(mm().nakit, std::numeric_limits<double>::max());
  EXPECT_TRUE(std::isfinite(mm().toplamKazanilanNakit));
  EXPECT_TRUE(std::isfinite(sm().data.cevrimdisiKazanilanNakit));
}

TEST_F(Offline, GoingToTheBackgroundAndQuittingSaveComingBackDoesNot) {
  SaveFrom(60, 1);
  LoadAndCheck();
  auto SaklananAn = [&] { return prefs().GetString("SonCikis"); };
  auto Simdi = [] { return std::to_string(engine::DateTime::Now().ToBinary()); };

  clock->Advance(100);
  mm().nakit = 12.5;
  engine.SetBackground(true);
  EXPECT_EQ(SaklananAn(), Simdi());
  EXPECT_EQ(prefs().GetString("Nakit"), "12,5");

  clock->Advance(100);
  mm().nakit = 20;
  engine.SetBackground(false);
  EXPECT_NE(SaklananAn(), Simdi()) << "coming back saves nothing";
  EXPECT_EQ(prefs().GetString("Nakit"), "12,5");

  engine.Quit();
  EXPECT_EQ(SaklananAn(), Simdi());
  EXPECT_EQ(prefs().GetString("Nakit"), "20");
}

}  // namespace
