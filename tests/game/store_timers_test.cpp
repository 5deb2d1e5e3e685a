#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/InMemoryNotificationService.h"
#include "game/store/MagazaTarihMetni.h"
#include "game/store/NotificationManager.h"
#include "store_fixture.h"

namespace {

using game::StoreManager;

constexpr double kSaat = 3600;
constexpr size_t kHizliCekim = 0;
constexpr size_t kPR = 1;
constexpr const char* kHakBasligi = "PR Departmanı Hazır! 📈";

// The store's clock-driven steps with a countdown label, on the fixture's clock that stands
// still until a test moves it.
struct StoreTimers : StoreFixture {
  ui::Label* sayac = nullptr;

  StoreTimers() {
    storeSceneData = [this](StoreManager& m) {
      engine::GameObject& o = m.gameObject().CreateChild("Sayac");
      o.AddComponent<ui::RectTransform>();
      sayac = &o.AddComponent<ui::Label>();
      sayac->SetText("sahnenin yazısı");
      m.carpanSureAnaYazisi = sayac->ref<ui::Label>();
    };
  }
  std::string LocalText(double seconds) {
    return game::MagazaTarihiYaz(engine::DateTime::Now().AddSeconds(seconds));
  }
  void StoreRights(int rights, double secondsSinceStart) {
    prefs().SetInt("KalanHizliCekim", rights);
    prefs().SetString("SonHizliCekimYenilenme", LocalText(-secondsSinceStart));
  }
  double SecondsTillEnd() {
    return store().carpanBitisZamani().SecondsSince(engine::DateTime::Now());
  }
  // The rights reminders set so far, as seconds from now until each fires.
  std::vector<double> RightsReminders() {
    auto& service = static_cast<engine::InMemoryNotificationService&>(engine.notifications());
    std::vector<double> out;
    for (const auto& s : service.scheduled())
      if (s.notification.title == kHakBasligi)
        out.push_back(s.notification.fireTime.SecondsSince(engine::DateTime::Now()));
    return out;
  }
};

TEST_F(StoreTimers, RightsComeBackAllTogetherInTheFirstFrameAfterTheWindow) {
  struct Case {
    const char* what;
    int rights;
    std::optional<double> sinceStart;  // none: a stored start that does not parse
    int afterFirstFrame;
  };
  const Case cases[] = {
      {"one minute before the end", 2, 4 * kSaat - 60, 2},
      {"opened 5 hours after the window's start", 0, 5 * kSaat, 6},
      {"just at the end", 5, 4 * kSaat, 6},
      {"a start that no longer parses", 3, std::nullopt, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().DeleteAll();
    if (c.sinceStart) {
      StoreRights(c.rights, *c.sinceStart);
    } else {
      prefs().SetInt("KalanHizliCekim", c.rights);
      prefs().SetString("SonHizliCekimYenilenme", "yarın öğleden sonra");
    }
    LoadGame();
    EXPECT_EQ(store().kalanHizliCekimHakki, c.afterFirstFrame);
    EXPECT_EQ(prefs().GetInt("KalanHizliCekim"), c.afterFirstFrame) << "stored";
    EXPECT_EQ(PriceText(kHizliCekim), "İzle (" + std::to_string(c.afterFirstFrame) + "/6)");
  }
  // The first case one minute later.
  prefs().DeleteAll();
  StoreRights(2, 4 * kSaat - 60);
  LoadGame();
  clock->Advance(59);
  Frames(1);
  EXPECT_EQ(store().kalanHizliCekimHakki, 2);
  clock->Advance(1);
  Frames(1);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);
  EXPECT_EQ(PriceText(kHizliCekim), "İzle (6/6)");
  EXPECT_EQ(prefs().GetInt("KalanHizliCekim"), 6);
}

TEST_F(StoreTimers, FullRightsStayAsTheyAreHoweverOldTheWindow) {
  StoreRights(6, 1000 * kSaat);
  LoadGame();
  Frames(3);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);
  // Nothing renewed, nothing saved: the old start stays as it was stored.
  EXPECT_EQ(prefs().GetString("SonHizliCekimYenilenme"), LocalText(-1000 * kSaat));
}

TEST_F(StoreTimers, AWindowStartAfterNowStartsTheWindowNow) {
  // The clock was turned back a long way: the rights wait one window, not years.
  StoreRights(1, -3 * 365 * 24 * kSaat);
  LoadGame();
  EXPECT_EQ(store().kalanHizliCekimHakki, 1);
  EXPECT_NEAR(store().sonHizliCekimYenilenmeZamani().SecondsSince(engine::DateTime::Now()), 0, 1);
  EXPECT_EQ(prefs().GetString("SonHizliCekimYenilenme"), LocalText(0));
  clock->Advance(4 * kSaat);
  Frames(1);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);
}

TEST_F(StoreTimers, TheCampaignCountdownShowsTotalHoursAndEmptiesAtTheEnd) {
  LoadGame();
  Frames(1);
  EXPECT_EQ(sayac->text(), "sahnenin yazısı") << "no campaign: the label is not touched";

  struct Case {
    int grants;
    double secondsLater;  // after the grants
    const char* shown;
  };
  const Case cases[] = {
      {1, 4 * kSaat - (3 * kSaat + 5 * 60 + 9.5), "x2 PR: 03:05:09"},
      {7, 1, "x2 PR: 27:59:59"},
      {1, 4 * kSaat - 0.5, "x2 PR: 00:00:00"},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.grants; ++i) store().SatinAlimBasarili(kPR);
    clock->Advance(c.secondsLater);
    Frames(1);
    EXPECT_EQ(sayac->text(), c.shown);
    EXPECT_TRUE(store().carpanAktifMi());
    // Run the campaign out before the next case.
    clock->Advance(SecondsTillEnd());
    Frames(1);
    EXPECT_EQ(sayac->text(), "");
    EXPECT_FALSE(store().carpanAktifMi());
  }
  // A stored end is left as it was: the campaign simply no longer counts.
  EXPECT_TRUE(prefs().HasKey("CarpanBitisZamani"));
}

TEST_F(StoreTimers, ARunningCampaignPaysPassiveIncomeASecondTimeIntoCashOnly) {
  LoadGame();
  mm().toplamPasifGelir = 100;
  store().altinVizeSatinAlindi = true;  // a total multiplier of 2
  ASSERT_DOUBLE_EQ(mm().ToplamNetCarpan(), 2.0);
  store().SatinAlimBasarili(kPR);
  double nakit = mm().nakit, kosu = mm().toplamKazanilanNakit;
  double servet = sm().data.toplamKazanilanServet;
  Frames(4, 0.25f);
  EXPECT_DOUBLE_EQ(mm().nakit - nakit, 400);
  EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit - kosu, 200) << "run earnings: the economy's only";
  EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet - servet, 400);

  // The frame in which the campaign ends pays the economy's share only.
  clock->Advance(4 * kSaat);
  nakit = mm().nakit;
  Frames(1, 0.25f);
  EXPECT_DOUBLE_EQ(mm().nakit - nakit, 50);
  EXPECT_FALSE(store().carpanAktifMi());
}

TEST_F(StoreTimers, GoingToTheBackgroundWithRightsMissingSetsTheReminderForTheWindowsEnd) {
  StoreRights(3, 1 * kSaat);
  LoadGame();
  engine.SetBackground(true);
  engine.SetBackground(false);
  clock->Advance(30 * 60);
  engine.SetBackground(true);  // a second background in the same run adds one more
  engine.SetBackground(false);
  engine.Quit();
  std::vector<double> got = RightsReminders();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[0], 2 * kSaat + 30 * 60, 1e-3) << "set 1 hour into the window, 30 minutes ago";
  EXPECT_NEAR(got[1], 2.5 * kSaat, 1e-3);
  EXPECT_NEAR(got[2], 2.5 * kSaat, 1e-3) << "at quit";
}

TEST_F(StoreTimers, NoRightsReminderWhenTheRightsAreFullOrTheWindowIsOver) {
  StoreRights(6, 1 * kSaat);
  LoadGame();
  engine.SetBackground(true);
  engine.SetBackground(false);
  EXPECT_TRUE(RightsReminders().empty()) << "full rights";

  prefs().DeleteAll();
  StoreRights(3, 4 * kSaat - 60);
  LoadGame();
  clock->Advance(120);  // the window ended; no frame has renewed the rights yet
  engine.SetBackground(true);
  EXPECT_TRUE(RightsReminders().empty());
}

TEST_F(StoreTimers, TheLastQuickDrawSetsTheReminderForWhenTheRightsComeBack) {
  StoreRights(1, 1 * kSaat);
  LoadGame();
  SetNetwork(true);
  TapAndWatch(kHizliCekim);
  ASSERT_EQ(store().kalanHizliCekimHakki, 0);
  std::vector<double> got = RightsReminders();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0], 3 * kSaat, 1e-3);
}

}  // namespace
