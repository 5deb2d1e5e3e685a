/*
 * Sends the game to the background or quits it, then reads back which cash-box reminders the
 * in-memory notification service holds and whether the save key "SonCikis" was written. The
 * fixture's clock stands still unless a test advances it, so fire times can be compared to the
 * exact minute. Skill levels can be set only after LoadGame, because the manager holding them
 * comes with the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy_fixture.h"
#include "engine/InMemoryNotificationService.h"
#include "engine/Template.h"
#include "game/skills/PremiumYetenekManager.h"
#include "game/store/NotificationManager.h"

namespace {

constexpr int64_t kHour = 3600 * engine::kTicksPerSecond;
constexpr const char* kKasaBasligi = "Kasa Ağzına Kadar Doldu! 💰";

// The economy's reminder when the game goes to the background or quits. The device is in
// Istanbul (UTC+3) and it is 10:00 there.
struct CashBoxReminder : EconomyFixture {
  CashBoxReminder() {
    // 12:00 UTC less 5 hours is 07:00 UTC, which the 3-hour offset turns into 10:00 local.
    clock->Set(kNow - 5 * kHour);
    clock->SetOffset(3 * kHour);
  }
  // The local fire times of the cash-box reminders set so far.
  std::vector<engine::DateTime> Reminders() {
    // The cast is unchecked: it relies on the engine holding the in-memory service, which the
    // fixture never replaces.
    auto& service = static_cast<engine::InMemoryNotificationService&>(engine.notifications());
    std::vector<engine::DateTime> out;
    for (const auto& s : service.scheduled())
      if (s.notification.title == kKasaBasligi) out.push_back(s.notification.fireTime);
    return out;
  }
  void SetOfflineLevel(int level) {
    for (auto& p : game::PremiumYetenekManager::instance->pasifYetenekler)
      if (p.yetenekAdi == game::PremiumYetenekManager::kOfflineImparatorluk) p.seviye = level;
  }
};

TEST_F(CashBoxReminder, FallsWhenTheOfflineCapIsReached) {
  struct Case {
    int level;
    int hour;
  };
  // From 10:00, level 0 gives a 2-hour cap (12:00) and level 3 a 5-hour one (15:00).
  for (const Case& c : {Case{0, 12}, Case{3, 15}}) {
    SCOPED_TRACE(c.level);
    prefs().DeleteAll();
    LoadGame();
    SetOfflineLevel(c.level);
    engine.SetBackground(true);
    std::vector<engine::DateTime> got = Reminders();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, engine::DateKind::Local);
    EXPECT_EQ(got[0].day(), 1);
    EXPECT_EQ(got[0].hour(), c.hour);
    EXPECT_EQ(got[0].minute(), 0);
    EXPECT_TRUE(prefs().HasKey("SonCikis")) << "the save follows the reminder";
    engine.SetBackground(false);
    // The service outlives the scene, so a reminder left here would make the next case count two.
    engine.notifications().CancelAll();
  }
}

TEST_F(CashBoxReminder, EveryBackgroundAndTheQuitAddOne) {
  LoadGame();
  engine.SetBackground(true);
  engine.SetBackground(false);
  clock->Advance(30 * 60);
  engine.SetBackground(true);
  engine.SetBackground(false);
  engine.Quit();
  std::vector<engine::DateTime> got = Reminders();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].hour() * 60 + got[0].minute(), 12 * 60);
  EXPECT_EQ(got[1].hour() * 60 + got[1].minute(), 12 * 60 + 30);
  // The quit comes at the same clock time as the second background, and its identical reminder is
  // still added.
  EXPECT_EQ(got[2].hour() * 60 + got[2].minute(), 12 * 60 + 30);
}

TEST_F(CashBoxReminder, WithoutThePremiumSkillsNoReminderButTheSaveStillHappens) {
  extraSceneData = [](engine::Scene& s) {
    engine::DestroyImmediate(*s.Find("Managers/PremiumYetenekManager"));
  };
  LoadGame();
  ASSERT_FALSE(game::PremiumYetenekManager::instance);
  // With the key gone, finding it later proves that going to the background wrote it.
  prefs().DeleteKey("SonCikis");
  engine.SetBackground(true);
  EXPECT_TRUE(Reminders().empty());
  EXPECT_TRUE(prefs().HasKey("SonCikis"));
}

TEST_F(CashBoxReminder, NothingBeforeTheFirstFrame) {
  // Loads without the Step that LoadGame adds, so no frame has run.
  engine.scenes().LoadSceneNow(1);
  engine.SetBackground(true);
  EXPECT_TRUE(Reminders().empty());
  EXPECT_FALSE(prefs().HasKey("SonCikis"));
}

}  // namespace
