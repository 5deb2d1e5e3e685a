/*
 * Tests the desktop reminder service against a real SQLite save file in a temporary directory,
 * with a fixed clock and a fake presenter in place of the desktop. Each test opens the service,
 * schedules reminders relative to the clock, advances it and polls; the presenter's log then tells
 * what was shown or closed. Opening again on the same path plays a restart, and brings a fresh
 * presenter whose log starts empty. Since the presenter's answers arrive later, a test waits for
 * the service to be idle before it reads the log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "platform/AssetDirectory.h"
#include "platform/DesktopNotificationService.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopNotificationService;
using platform::NotificationPresenter;

// 2026-06-01 07:00 UTC.
constexpr int64_t kNow = engine::kUnixEpochTicks + 1780297200LL * engine::kTicksPerSecond;
constexpr int64_t kSecond = engine::kTicksPerSecond;

// Records what would reach the desktop; can stand for a session without a notification server.
struct FakePresenter : NotificationPresenter {
  // Shared between the presenter and the test, because the presenter itself is moved into the
  // service and out of the test's reach.
  struct Log {
    std::mutex mutex;
    std::vector<Notification> shown;
    std::vector<Shown> closed;
    int attempts = 0;
    bool serverMissing = false;
    // The first reminder shown gets id 7 and the second 8. Each new presenter begins at 7 again.
    uint32_t nextId = 7;
  };
  std::shared_ptr<Log> log = std::make_shared<Log>();

  std::optional<Shown> Show(const Notification& n, std::string& why) override {
    std::lock_guard<std::mutex> lock(log->mutex);
    // Counted before the server check, so failed tries count too; the retry test depends on that.
    ++log->attempts;
    if (log->serverMissing) {
      why = "The name org.freedesktop.Notifications was not provided by any .service files";
      return std::nullopt;
    }
    log->shown.push_back(n);
    return Shown{log->nextId++, "bus-A"};
  }
  void Close(const Shown& s) override {
    std::lock_guard<std::mutex> lock(log->mutex);
    log->closed.push_back(s);
  }
};

class DesktopNotifications : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer of its
    // own.
    std::string tmpl = (fs::temp_directory_path() / "zentara-reminders-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.db").string();
    // The second argument is three hours in ticks. Stored fire times are compared with kNow
    // without it, so a mix-up of local time and UTC would show as a three-hour error.
    auto c = std::make_unique<engine::FixedClock>(kNow, 3 * 3600 * kSecond);
    // The engine owns the clock after the move; this pointer stays behind so that tests can
    // advance it.
    clock_ = c.get();
    engine_.SetClock(std::move(c));
  }
  void TearDown() override {
    // The service goes first, so that it is done with the save file before the directory is
    // removed.
    service_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The save file as the game opens it: the preference store first, then the schedule.
  DesktopNotificationService& Open() {
    // The old service is gone before the file is opened anew, as it would be across a real
    // restart.
    service_.reset();
    prefs_ = std::make_unique<engine::PreferenceStore>(path_);
    auto p = std::make_unique<FakePresenter>();
    // Fetched before the presenter is moved away. It replaces the former log, so counts taken
    // after a second Open cover that run alone.
    log_ = p->log;
    service_ = std::make_unique<DesktopNotificationService>(
        path_, platform::AssetDirectory("images"), std::move(p));
    service_->RegisterChannel(
        {"zentara_kanal", "Zentara Bildirimleri", "Oyun içi hatırlatmalar", 4});
    return *service_;
  }
  int Schedule(double secondsAhead, const std::string& title = "PR Departmanı Hazır! 📈") {
    // The fire time is reckoned from the engine's clock at the call, so 0 seconds ahead makes a
    // reminder that is due at once.
    engine::LocalNotification n{title, "Hızlı çekim ve x2 çarpan hakların yenilendi.",
                                "zentara_ikon", engine::DateTime::Now().AddSeconds(secondsAhead)};
    return service_->Schedule(n, "zentara_kanal");
  }
  // One pass of the frame loop, waited on until the presenter has answered.
  void PollAndWait() {
    service_->Poll();
    // A failed ASSERT leaves only this helper; the calling test carries on to its own checks.
    ASSERT_TRUE(service_->WaitIdle(30));
  }
  size_t ShownCount() {
    std::lock_guard<std::mutex> lock(log_->mutex);
    return log_->shown.size();
  }
  std::vector<std::string> Tables() {
    // Reads the table list over a connection of its own, so it reports what is in the file and not
    // what the service believes.
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::vector<std::string> names;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                       &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return names;
  }
  void Exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before SQLite frees it, and the connection is closed before the
    // assertion, which would otherwise return early and leave it open.
    std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
  }

  engine::Engine engine_;
  engine::FixedClock* clock_ = nullptr;
  fs::path dir_;
  std::string path_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  std::unique_ptr<DesktopNotificationService> service_;
  std::shared_ptr<FakePresenter::Log> log_;
};

TEST_F(DesktopNotifications, TheScheduleOutlivesARestartBesideThePreferencesUntilCancelled) {
  Open();
  prefs_->SetInt("Nakit", 5);
  ASSERT_TRUE(prefs_->Save());
  Schedule(7200, "Kasa Ağzına Kadar Doldu! 💰");
  Schedule(3.25 * 3600);

  auto& again = Open();
  ASSERT_TRUE(again.schedule().persistent());
  ASSERT_EQ(again.schedule().rows().size(), 2u);
  const platform::ReminderRow& first = again.schedule().rows()[0];
  EXPECT_EQ(first.title, "Kasa Ağzına Kadar Doldu! 💰");
  EXPECT_EQ(first.channelId, "zentara_kanal");
  EXPECT_EQ(first.icon, "zentara_ikon");
  EXPECT_EQ(first.fireUtcTicks, kNow + 7200 * kSecond);
  // 3.25 hours are 11700 seconds. The rows come back with the earlier reminder first.
  EXPECT_EQ(again.schedule().rows()[1].fireUtcTicks, kNow + 11700 * kSecond);
  EXPECT_FALSE(first.shownId.has_value());
  EXPECT_EQ(prefs_->GetInt("Nakit"), 5);

  again.CancelAll();
  EXPECT_TRUE(Open().schedule().rows().empty());
  EXPECT_EQ(prefs_->GetInt("Nakit"), 5);
  // The full reset empties the preferences, not the schedule.
  Schedule(60);
  // Both live in the same file, so this checks that emptying the preferences leaves the reminder's
  // row standing.
  prefs_->DeleteAll();
  ASSERT_TRUE(prefs_->Save());
  EXPECT_EQ(Open().schedule().rows().size(), 1u);
}

TEST_F(DesktopNotifications, ADueReminderIsShownOnceUnderTheChannelsNameWithTheGamesIcon) {
  Open();
  Schedule(10);
  PollAndWait();
  EXPECT_EQ(ShownCount(), 0u);

  // Lands exactly on the fire time, which already counts as due.
  clock_->Advance(10);
  PollAndWait();
  ASSERT_EQ(ShownCount(), 1u);
  const NotificationPresenter::Notification& n = log_->shown[0];
  EXPECT_EQ(n.appName, "Zentara Bildirimleri");
  EXPECT_EQ(n.title, "PR Departmanı Hazır! 📈");
  EXPECT_EQ(n.body, "Hızlı çekim ve x2 çarpan hakların yenilendi.");
  EXPECT_EQ(n.urgency, NotificationPresenter::Urgency::Normal);
  ASSERT_EQ(n.icon.rfind("file:///", 0), 0u) << n.icon;
  EXPECT_TRUE(fs::is_regular_file(n.icon.substr(7))) << n.icon;
  EXPECT_EQ(fs::path(n.icon).filename(), "zentara_ikon.svg");

  clock_->Advance(3600);
  PollAndWait();
  EXPECT_EQ(ShownCount(), 1u);
  // Noted in the file: a restart does not show it again, and knows what to take off the desktop.
  auto& again = Open();
  // A shown reminder keeps its row, now with the server's id and name, which a later run needs in
  // order to close it.
  ASSERT_EQ(again.schedule().rows().size(), 1u);
  EXPECT_EQ(again.schedule().rows()[0].shownId, 7u);
  EXPECT_EQ(again.schedule().rows()[0].shownOn, "bus-A");
  PollAndWait();
  EXPECT_EQ(ShownCount(), 0u);
}

TEST_F(DesktopNotifications, WithoutANotificationServerRemindersAreKeptWithOneLogLine) {
  Open();
  log_->serverMissing = true;
  Schedule(1);
  Schedule(2);
  clock_->Advance(5);
  engine::LogCapture capture;
  PollAndWait();
  EXPECT_EQ(ShownCount(), 0u);
  // Two reminders are due, but whether a round tries both or stops at the first failure is left
  // open; later checks compare with this number.
  int tried = log_->attempts;
  EXPECT_GE(tried, 1);
  // Nothing is asked again before the retry time.
  clock_->Advance(DesktopNotificationService::kRetrySeconds - 1);
  PollAndWait();
  EXPECT_EQ(log_->attempts, tried);
  // Together with the step before, this makes exactly kRetrySeconds since the failed round, the
  // first moment a new try is expected.
  clock_->Advance(1);
  PollAndWait();
  EXPECT_GT(log_->attempts, tried);
  int warnings = 0;
  // Two rounds have failed by now, yet one line above Info level is expected for both together.
  for (const auto& line : capture.lines())
    if (line.level != engine::LogLevel::Info) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(capture.Contains("not shown")) << "no word on why nothing shows";
  EXPECT_EQ(service_->schedule().rows().size(), 2u);

  // A server that turns up later still gets them.
  log_->serverMissing = false;
  clock_->Advance(DesktopNotificationService::kRetrySeconds);
  PollAndWait();
  EXPECT_EQ(ShownCount(), 2u);
}

TEST_F(DesktopNotifications, CancelAllTakesShownRemindersOffTheDesktopAlsoThoseOnTheirWay) {
  Open();
  Schedule(1);
  clock_->Advance(1);
  PollAndWait();
  ASSERT_EQ(ShownCount(), 1u);
  // A second one is handed over, and everything is cancelled before its answer is taken.
  Schedule(0);
  // Polled without waiting, so the second reminder is handed over while its answer has not been
  // taken when CancelAll runs.
  service_->Poll();
  service_->CancelAll();
  ASSERT_TRUE(service_->WaitIdle(30));
  // The first wait may take the late answer and thereby start a close; the second covers that
  // close, so both ids are in the log.
  ASSERT_TRUE(service_->WaitIdle(30));
  EXPECT_TRUE(service_->schedule().rows().empty());
  std::lock_guard<std::mutex> lock(log_->mutex);
  ASSERT_EQ(log_->shown.size(), 2u);
  ASSERT_EQ(log_->closed.size(), 2u);
  EXPECT_EQ(log_->closed[0].id, 7u);
  EXPECT_EQ(log_->closed[1].id, 8u);
  EXPECT_EQ(log_->closed[0].server, "bus-A");
}

TEST_F(DesktopNotifications, ADamagedTableIsSetAsideAndAFreshOneServes) {
  struct Case {
    const char* what;
    const char* sql;
  };
  // Each statement leaves a reminders table that cannot be used as it is. The text case works
  // because SQLite stores 'soon' as text even in an INTEGER column, so the bad value is met when
  // the row is read.
  const Case cases[] = {
      {"another shape", "CREATE TABLE reminders(x)"},
      {"a fire time that is text",
       "CREATE TABLE reminders(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT "
       "NULL, body TEXT NOT NULL, icon TEXT NOT NULL, fire_utc INTEGER NOT NULL, shown_id "
       "INTEGER, shown_on TEXT); INSERT INTO reminders VALUES(1, 'k', 't', 'b', 'i', 'soon', "
       "NULL, NULL)"},
      {"a server id below zero",
       "CREATE TABLE reminders(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT "
       "NULL, body TEXT NOT NULL, icon TEXT NOT NULL, fire_utc INTEGER NOT NULL, shown_id "
       "INTEGER, shown_on TEXT); INSERT INTO reminders VALUES(1, 'k', 't', 'b', 'i', 5, -3, "
       "'bus')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service_.reset();
    prefs_.reset();
    std::error_code ec;
    // The empty suffix is the database itself; the other two are SQLite's write-ahead files, which
    // would otherwise carry over from the case before. Missing files are no error here.
    for (const char* side : {"", "-wal", "-shm"}) fs::remove(path_ + side, ec);
    {
      // Scoped so that the store has closed the file before Exec adds the damaged table over its
      // own connection.
      engine::PreferenceStore store(path_);
      store.SetInt("Nakit", 9);
      ASSERT_TRUE(store.Save());
    }
    Exec(c.sql);

    engine::LogCapture capture;
    auto& s = Open();
    EXPECT_TRUE(capture.Contains("set it aside")) << c.what;
    EXPECT_TRUE(s.schedule().persistent());
    EXPECT_TRUE(s.schedule().rows().empty());
    ASSERT_FALSE(s.schedule().setAsideTable().empty());
    std::vector<std::string> tables = Tables();
    // The damaged table must still be in the file under its new name: it is moved out of the way,
    // not dropped.
    EXPECT_NE(std::find(tables.begin(), tables.end(), s.schedule().setAsideTable()), tables.end());
    EXPECT_EQ(prefs_->GetInt("Nakit"), 9);
    Schedule(60);
    EXPECT_EQ(Open().schedule().rows().size(), 1u);
  }
}

TEST_F(DesktopNotifications, ASaveFileThatCannotBeOpenedKeepsTheScheduleInMemory) {
  fs::create_directories(path_);  // a folder where the file should be
  engine::LogCapture capture;
  // Built by hand instead of through Open, which would also create a preference store on this
  // path, register the channel and supply a picture folder.
  auto p = std::make_unique<FakePresenter>();
  log_ = p->log;
  service_ = std::make_unique<DesktopNotificationService>(path_, "", std::move(p));
  EXPECT_FALSE(service_->schedule().persistent());
  EXPECT_TRUE(capture.Contains("memory"));
  Schedule(1);
  clock_->Advance(1);
  PollAndWait();
  ASSERT_EQ(ShownCount(), 1u);
  // Without its channel the reminder goes out under the channel's id; without pictures the icon
  // is the name.
  EXPECT_EQ(log_->shown[0].appName, "zentara_kanal");
  EXPECT_EQ(log_->shown[0].icon, "zentara_ikon");
}

}  // namespace
