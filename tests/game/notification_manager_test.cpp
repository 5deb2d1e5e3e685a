#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy_fixture.h"
#include "engine/InMemoryNotificationService.h"
#include "game/store/NotificationManager.h"

namespace {

using game::NotificationManager;

constexpr int64_t kHour = 3600 * engine::kTicksPerSecond;

// The game scene's managers with the engine's own notification service, which only keeps what
// it is given. The device is in Istanbul (UTC+3) and it is 10:00 there.
struct Reminders : EconomyFixture {
  Reminders() {
    clock->Set(kNow - 5 * kHour);  // 07:00 UTC
    clock->SetOffset(3 * kHour);
  }
  engine::InMemoryNotificationService& service() {
    return static_cast<engine::InMemoryNotificationService&>(engine.notifications());
  }
  NotificationManager& nm() { return *NotificationManager::instance; }
  const std::vector<engine::InMemoryNotificationService::Scheduled>& scheduled() {
    return service().scheduled();
  }
};

TEST_F(Reminders, RegistersTheChannelAtCreationAndCancelsEverythingBeforeTheFirstFrame) {
  engine::LocalNotification leftover{"eski", "eski", "zentara_ikon", engine::DateTime::Now()};
  service().Schedule(leftover, "zentara_kanal");

  engine.scenes().LoadSceneNow(1);
  ASSERT_EQ(service().channels().size(), 1u);
  const engine::NotificationChannel& kanal = service().channels()[0];
  EXPECT_EQ(kanal.id, "zentara_kanal");
  EXPECT_EQ(kanal.name, "Zentara Bildirimleri");
  EXPECT_EQ(kanal.description, "Oyun içi hatırlatmalar");
  EXPECT_EQ(kanal.importance, 4);
  EXPECT_EQ(service().cancelAllCount(), 0);
  EXPECT_EQ(scheduled().size(), 1u);

  engine.Step(1.0f / 60);
  EXPECT_EQ(service().cancelAllCount(), 1);
  EXPECT_TRUE(scheduled().empty());
  EXPECT_TRUE(nm().bildirimlerAktif);
}

TEST_F(Reminders, EachCallAddsOneReminderAtItsOwnLocalFireTime) {
  LoadGame();
  struct Case {
    bool kasa;
    double hours;
    int hour, minute, second;
  };
  const Case cases[] = {
      {true, 2, 12, 0, 0},           // the offline cap of a player without the skill
      {false, 3.25, 13, 15, 0},      // the rest of a rights window
      {true, 2, 12, 0, 0},           // a second background in the same run: one more
      {false, 1.0 / 3600, 10, 0, 1}  // a window that ends in a second
  };
  for (const Case& c : cases) {
    if (c.kasa)
      nm().KasaDolduBildirimiKur(c.hours);
    else
      nm().ReklamHakkiYenilendiBildirimiKur(c.hours);
  }
  ASSERT_EQ(scheduled().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    const auto& s = scheduled()[i];
    EXPECT_EQ(s.channelId, "zentara_kanal");
    EXPECT_EQ(s.notification.title,
              c.kasa ? "Kasa Ağzına Kadar Doldu! 💰" : "PR Departmanı Hazır! 📈");
    EXPECT_EQ(s.notification.text,
              c.kasa ? "CEO, paralar taşıyor! Hemen gelip kasayı boşaltman lazım."
                     : "Hızlı çekim ve x2 çarpan hakların yenilendi. Masaya dönme vakti!");
    EXPECT_EQ(s.notification.smallIcon, "zentara_ikon");
    const engine::DateTime& at = s.notification.fireTime;
    EXPECT_EQ(at.kind, engine::DateKind::Local);
    EXPECT_EQ(at.day(), 1);
    EXPECT_EQ(at.hour(), c.hour);
    EXPECT_EQ(at.minute(), c.minute);
    EXPECT_EQ(at.second(), c.second);
  }
  // Every one of them has its own identifier.
  EXPECT_NE(scheduled()[0].id, scheduled()[2].id);
}

TEST_F(Reminders, TheSwitchOffCancelsEverythingAndSchedulesNothing) {
  LoadGame();
  nm().KasaDolduBildirimiKur(2);
  nm().ReklamHakkiYenilendiBildirimiKur(1);
  ASSERT_EQ(scheduled().size(), 2u);

  nm().BildirimAyariniUygula(false);
  EXPECT_FALSE(nm().bildirimlerAktif);
  EXPECT_TRUE(scheduled().empty());
  nm().KasaDolduBildirimiKur(2);
  nm().ReklamHakkiYenilendiBildirimiKur(1);
  EXPECT_TRUE(scheduled().empty());

  // On again: nothing comes back by itself, the next reminder is set.
  int cancels = service().cancelAllCount();
  nm().BildirimAyariniUygula(true);
  EXPECT_EQ(service().cancelAllCount(), cancels);
  EXPECT_TRUE(scheduled().empty());
  nm().KasaDolduBildirimiKur(2);
  EXPECT_EQ(scheduled().size(), 1u);
}

TEST_F(Reminders, ASecondCopyInAReloadedSceneRemovesItself) {
  LoadGame();
  NotificationManager* first = &nm();
  first->bildirimlerAktif = false;  // what the settings screen may have set meanwhile
  first->KasaDolduBildirimiKur(2);  // off: nothing
  first->bildirimlerAktif = true;
  first->KasaDolduBildirimiKur(2);

  engine.scenes().LoadSceneNow(1);  // the public offering's reload
  engine.Step(1.0f / 60);
  EXPECT_EQ(NotificationManager::instance.get(), first);
  EXPECT_EQ(engine.scenes().active()->Find("NotificationManager"), nullptr);
  ASSERT_NE(engine.scenes().persistent().Find("NotificationManager"), nullptr);
  EXPECT_EQ(engine.scenes().persistent().root().childCount(), 1u);
  // Neither a second channel registration nor a second cancel-all: the reminder stays.
  EXPECT_EQ(service().registrationCount(), 1);
  EXPECT_EQ(service().cancelAllCount(), 1);
  EXPECT_EQ(scheduled().size(), 1u);
  EXPECT_TRUE(first->bildirimlerAktif);
}

// The stored switch, read before the first frame: on only when it equals 1.
struct StoredSwitch : Reminders, testing::WithParamInterface<std::optional<int>> {};

TEST_P(StoredSwitch, DecidesWhetherRemindersAreSet) {
  if (GetParam()) prefs().SetInt("Ayar_Bildirim", *GetParam());
  LoadGame();
  bool on = !GetParam() || *GetParam() == 1;
  EXPECT_EQ(nm().bildirimlerAktif, on);
  nm().KasaDolduBildirimiKur(2);
  nm().ReklamHakkiYenilendiBildirimiKur(3);
  EXPECT_EQ(scheduled().size(), on ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSwitch, testing::Values(std::nullopt, 1, 0, 2, -1));

}  // namespace
