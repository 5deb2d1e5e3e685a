#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/store/MagazaTarihMetni.h"
#include "notification_server.h"
#include "process.h"
#include "virtual_display.h"
#include "window_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real game in a window, on a private session bus whose notification server is the test's.
class DesktopReminders : public e2e::WindowFixture {
 protected:
  // The rights window ends this long after the game starts: enough for a slow start and the
  // loading screen.
  static constexpr double kLead = 35;

  DesktopReminders() : WindowFixture("zentara-reminders-") {}
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!e2e::SessionBusAvailable()) GTEST_SKIP() << "dbus-daemon missing";
    game_->SetEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_ + "/bus");
  }
  void TearDown() override {
    game_.reset();
    server_.Stop();
    WindowFixture::TearDown();
  }
  // A save whose quick-draw rights are used up, in a window that ends kLead seconds from now;
  // the notification switch as given (none: never stored).
  Clock::time_point SaveWithRightsWindowEndingSoon(std::optional<int> bildirimAyari) {
    engine::Engine engine;  // the local clock, as the game reads it
    engine::PreferenceStore store(data() + "/prefs.db");
    store.SetInt("KalanHizliCekim", 0);
    store.SetString("SonHizliCekimYenilenme",
                    game::MagazaTarihiYaz(engine::DateTime::Now().AddSeconds(kLead - 4 * 3600)));
    if (bildirimAyari) store.SetInt("Ayar_Bildirim", *bildirimAyari);
    EXPECT_TRUE(store.Save());
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kLead));
  }
  void QuitAndExpectClean() {
    ASSERT_TRUE(game_->Map());
    ASSERT_TRUE(game_->Close());
    auto code = game_->WaitExit(30);
    ASSERT_TRUE(code.has_value()) << log();
    EXPECT_EQ(*code, 0) << log();
  }

  e2e::NotificationServer server_;
};

TEST_F(DesktopReminders, AReminderDueWhileMinimizedArrivesAndTheNextStartTakesItOff) {
  std::string why;
  ASSERT_TRUE(server_.Start(dir_, why)) << why;
  Clock::time_point due = SaveWithRightsWindowEndingSoon(std::nullopt);
  ASSERT_TRUE(game_->Launch(data())) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  // Minimized: the store sets the rights reminder for the end of the window.
  ASSERT_TRUE(game_->Unmap());
  ASSERT_LT(Clock::now(), due) << "the game took longer to start than the rights window had left";

  ASSERT_TRUE(server_.WaitForNotifications(1, kLead + 90)) << log();
  EXPECT_FALSE(game_->WaitExit(0).has_value()) << "the game ended\n" << log();
  auto calls = server_.notifications();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].appName, "Zentara Bildirimleri");
  EXPECT_EQ(calls[0].summary, "PR Departmanı Hazır! 📈");
  EXPECT_EQ(calls[0].body, "Hızlı çekim ve x2 çarpan hakların yenilendi. Masaya dönme vakti!");
  EXPECT_EQ(calls[0].appIcon.rfind("file:///", 0), 0u) << calls[0].appIcon;
  EXPECT_NE(calls[0].appIcon.find("/zentara_ikon.svg"), std::string::npos) << calls[0].appIcon;
  QuitAndExpectClean();

  // The next start cancels everything of the game, also what is still on the desktop.
  ASSERT_TRUE(game_->Launch(data())) << log();
  ASSERT_TRUE(server_.WaitForClosed(1, 60)) << log();
  EXPECT_EQ(server_.closed(), std::vector<uint32_t>{1u});
  QuitAndExpectClean();
  EXPECT_EQ(server_.notifications().size(), 1u);
}

TEST_F(DesktopReminders, WithNotificationsSwitchedOffNothingArrives) {
  std::string why;
  ASSERT_TRUE(server_.Start(dir_, why)) << why;
  Clock::time_point due = SaveWithRightsWindowEndingSoon(0);
  ASSERT_TRUE(game_->Launch(data())) << log();
  // Minimized nothing runs, so the loading screen gives way to the game first.
  ASSERT_TRUE(WaitForGameScene()) << log();
  ASSERT_TRUE(game_->Unmap());
  // Until well past the moment the reminder would have come.
  EXPECT_FALSE(server_.WaitForNotifications(
      1, std::chrono::duration<double>(due - Clock::now() + std::chrono::seconds(5)).count()));
  QuitAndExpectClean();
  EXPECT_TRUE(server_.notifications().empty());
}

TEST_F(DesktopReminders, WithoutANotificationServerTheGamePlaysOnWithOneLogLine) {
  std::string why;
  ASSERT_TRUE(server_.Start(dir_, why, /*busOnly=*/true)) << why;
  SaveWithRightsWindowEndingSoon(std::nullopt);
  ASSERT_TRUE(game_->Launch(data())) << log();
  // Minimized nothing runs, so the loading screen gives way to the game first.
  ASSERT_TRUE(WaitForGameScene()) << log();
  ASSERT_TRUE(game_->Unmap());
  auto deadline = Clock::now() + std::chrono::seconds(static_cast<int>(kLead) + 90);
  while (log().find("not shown") == std::string::npos && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_NE(log().find("not shown"), std::string::npos) << log();
  EXPECT_FALSE(game_->WaitExit(0).has_value()) << log();
  QuitAndExpectClean();
  std::string out = log();
  EXPECT_EQ(out.find("not shown"), out.rfind("not shown")) << "more than one line\n" << out;
}

}  // namespace
