/*
 * Drives LibnotifyPresenter inside the test process against a real dbus-daemon, and checks what
 * arrives at the recording server. The bus address travels through the environment, so a test
 * starts the bus, calls UseBus and then builds the presenter. The three tests cover a bus with a
 * server, a bus without one and no bus at all; in the last two Show has to return nothing and fill
 * in the reason.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "notification_server.h"
#include "platform/LibnotifyPresenter.h"
#include "process.h"

namespace {

using platform::NotificationPresenter;

// libnotify over a private session bus with the test's own notification server on it. Each test
// runs in a process of its own, so the bus named in the environment is the test's.
class Libnotify : public testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::SessionBusAvailable()) GTEST_SKIP() << "dbus-daemon missing";
    dir_ = e2e::MakeTempDir("zentara-libnotify-");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    // The daemon keeps its socket and its output file in dir_, so it is stopped before the folder
    // goes. After a skipped setup there is nothing to stop.
    server_.Stop();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  void UseBus(const std::string& address) {
    // The 1 overwrites an address already set, which would otherwise lead to the desktop's own
    // session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  NotificationPresenter::Notification Reminder() const {
    return {"Zentara Bildirimleri", "PR Departmanı Hazır! 📈",
            "Hızlı çekim ve x2 çarpan hakların yenilendi. Masaya dönme vakti!",
            "file:///usr/share/zentara/zentara_ikon.svg", NotificationPresenter::Urgency::Normal};
  }

  std::string dir_;
  e2e::NotificationServer server_;
};

TEST_F(Libnotify, ShowsAndClosesThroughTheServerOnTheSessionBus) {
  std::string why;
  ASSERT_TRUE(server_.Start(dir_, why)) << why;
  UseBus(server_.address());
  platform::LibnotifyPresenter presenter;

  auto shown = presenter.Show(Reminder(), why);
  ASSERT_TRUE(shown.has_value()) << why;
  ASSERT_TRUE(server_.WaitForNotifications(1, 30));
  auto calls = server_.notifications();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].appName, "Zentara Bildirimleri");
  EXPECT_EQ(calls[0].summary, "PR Departmanı Hazır! 📈");
  EXPECT_EQ(calls[0].body, "Hızlı çekim ve x2 çarpan hakların yenilendi. Masaya dönme vakti!");
  EXPECT_EQ(calls[0].appIcon, "file:///usr/share/zentara/zentara_ikon.svg");
  EXPECT_EQ(calls[0].replacesId, 0u);
  // The server numbers from 1 when the call replaces nothing.
  EXPECT_EQ(shown->id, 1u);
  EXPECT_FALSE(shown->server.empty());

  // An id of another session is left alone; this session's is closed.
  presenter.Close({shown->id, "another-session"});
  presenter.Close(*shown);
  ASSERT_TRUE(server_.WaitForClosed(1, 30));
  // Both Close calls carry id 1, so a second 1 in this list would mean the foreign one was sent as
  // well.
  EXPECT_EQ(server_.closed(), std::vector<uint32_t>{1u});
}

TEST_F(Libnotify, OnABusWithoutAServerNothingIsShownAndTheReasonIsGiven) {
  std::string why;
  ASSERT_TRUE(server_.Start(dir_, why, /*busOnly=*/true)) << why;
  UseBus(server_.address());
  platform::LibnotifyPresenter presenter;
  // Cleared so that the text checked below can only come from Show.
  why.clear();
  EXPECT_FALSE(presenter.Show(Reminder(), why).has_value());
  EXPECT_FALSE(why.empty());
}

TEST_F(Libnotify, WithoutASessionBusNothingIsShownAndTheReasonIsGiven) {
  UseBus("unix:path=" + dir_ + "/no-bus-here");
  platform::LibnotifyPresenter presenter;
  std::string why;
  EXPECT_FALSE(presenter.Show(Reminder(), why).has_value());
  EXPECT_FALSE(why.empty());
}

}  // namespace
