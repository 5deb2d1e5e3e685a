#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Culture.h"
#include "engine/PreferenceStore.h"
#include "game/economy/TutarMetni.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

// The real program on a save folder of its own, prepared by the test.
class SaveSafety : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = e2e::MakeTempDir("zentara-save-");
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/profile";
    fs::create_directory(data_);
    db_ = data_ + "/prefs.db";
    log_ = dir_ + "/output.txt";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(data_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  // A save with cash, levels and an investment that earns.
  void SaveAGame(const char* cash = "1000") {
    engine::PreferenceStore store(db_);
    store.SetString("Nakit", cash);
    store.SetInt("TikLvl", 4);
    store.SetInt("YatL_0", 5);
    store.SetString("P_Puan", "2");
    ASSERT_TRUE(store.Save());
  }
  std::optional<int> Run(std::vector<std::string> args, double seconds = 120) {
    args.insert(args.end(), {"--headless", "--data-dir", data_});
    return e2e::RunProgram(ZENTARA_EXE, args, seconds, log_);
  }
  std::string Output() const { return e2e::ReadFile(log_); }
  std::vector<std::string> FilesBesideTheSave(const std::string& tag) const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(data_)) {
      std::string name = e.path().filename().string();
      if (name.find(tag) != std::string::npos) found.push_back(e.path().string());
    }
    return found;
  }
  static double Amount(const std::string& text) {
    return game::TutarMetniOku(text, engine::Culture::FromName("en-US")).value_or(-1);
  }

  std::string dir_, data_, db_, log_;
};

TEST_F(SaveSafety, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
  SaveAGame();
  e2e::Process first;
  ASSERT_TRUE(
      first.Start(ZENTARA_EXE, {"--headless", "--data-dir", data_}, {}, dir_ + "/first.txt"));
  // The first copy holds the folder once it has opened its store (the log file appears then).
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(db_ + "-wal") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(fs::exists(db_ + "-wal")) << e2e::ReadFile(dir_ + "/first.txt");

  auto second = Run({"--quit-after", "1"}, 60);
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*second, 0);
  EXPECT_NE(Output().find("already running"), std::string::npos) << Output();

  first.Signal(SIGTERM);
  auto code = first.Wait(60);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << e2e::ReadFile(dir_ + "/first.txt");
  // The first copy's own save is whole, and a later start takes the folder again.
  EXPECT_GE(Amount(engine::PreferenceStore(db_).GetString("Nakit")), 1000);
  auto again = Run({"--quit-after", "0.5"}, 60);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, 0) << Output();
}

// A failure that may pass (here the shared-memory file of the log cannot be made) is no
// damage: the game shows the saved game, writes nothing, and the next start plays it on.
TEST_F(SaveSafety, APassingOpenFailureKeepsTheSaveForTheNextStart) {
  SaveAGame();
  fs::create_directory(db_ + "-shm");
  auto code = Run({"--quit-after", "2", "--culture", "en-US"});
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << Output();
  EXPECT_NE(Output().find("loaded it read-only"), std::string::npos) << Output();
  EXPECT_TRUE(FilesBesideTheSave("damaged").empty());
  fs::remove(db_ + "-shm");
  EXPECT_EQ(engine::PreferenceStore(db_).GetString("Nakit"), "1000");

  code = Run({"--quit-after", "2", "--culture", "en-US"});
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << Output();
  engine::PreferenceStore store(db_);
  EXPECT_GT(Amount(store.GetString("Nakit")), 1000);
  EXPECT_EQ(store.GetInt("TikLvl"), 4);
}

// A folder the game may read but not write: the saved game is loaded and left as it is. As
// root the game runs as another user, since root may write anywhere.
TEST_F(SaveSafety, AReadOnlyFolderIsPlayedButNotWritten) {
  SaveAGame();
  const std::string before = e2e::ReadFile(db_);
  e2e::Process game;
  if (geteuid() == 0) {
    game.RunAs(65534, 65534);  // nobody
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(db_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    std::error_code ec;
    fs::permissions(log_, fs::perms::all, ec);
  } else {
    fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const std::string out = "/tmp/zentara-readonly-" + std::to_string(getpid()) + ".txt";
  ASSERT_TRUE(game.Start(
      ZENTARA_EXE, {"--headless", "--quit-after", "2", "--data-dir", data_, "--culture", "en-US"},
      {}, out));
  auto code = game.Wait(120);
  std::string output = e2e::ReadFile(out);
  fs::remove(out);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << output;
  EXPECT_NE(output.find("loaded it read-only"), std::string::npos) << output;
  EXPECT_NE(output.find("not written"), std::string::npos) << output;
  EXPECT_EQ(e2e::ReadFile(db_), before);
}

// "Nakit" of a type that cannot be read: the rest of the save is played on, and a copy of the
// old store is kept before the first save.
TEST_F(SaveSafety, AnUnreadableCashRowKeepsTheGameAndACopy) {
  SaveAGame();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = NULL WHERE key = 'Nakit'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  auto code = Run({"--quit-after", "2", "--culture", "en-US"});
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << Output();
  engine::PreferenceStore store(db_);
  EXPECT_EQ(store.GetInt("TikLvl"), 4);
  EXPECT_EQ(store.GetInt("YatL_0"), 5);
  EXPECT_EQ(Amount(store.GetString("P_Puan")), 2);
  EXPECT_GT(Amount(store.GetString("Nakit")), 0) << "the game earned on from the default";
  auto copies = FilesBesideTheSave("unreadable");
  ASSERT_EQ(copies.size(), 1u) << Output();
  engine::PreferenceStore copy(copies[0]);
  EXPECT_TRUE(copy.HasKey("Nakit"));
  EXPECT_FALSE(copy.FindString("Nakit").has_value());
}

// Huge stored amounts give a run of level-ups in one frame, not a frozen game, and every
// stored amount is a number afterwards.
TEST_F(SaveSafety, HugeAmountsDoNotFreezeTheGameNorStoreNonNumbers) {
  for (const char* key : {"MevcutXP", "P_Puan", "HedefXP"}) {
    SCOPED_TRACE(key);
    fs::remove_all(data_);
    fs::create_directory(data_);
    SaveAGame();
    {
      engine::PreferenceStore store(db_);
      store.SetString(key, std::string(key) == "HedefXP" ? "-1E+308" : "1E+308");
      ASSERT_TRUE(store.Save());
    }
    // A generous deadline: the game used to take minutes for these two seconds.
    auto code = Run({"--quit-after", "2", "--culture", "en-US"}, 120);
    ASSERT_TRUE(code.has_value()) << "still running after 120 s";
    EXPECT_EQ(*code, 0) << Output();
    engine::PreferenceStore store(db_);
    for (const char* amount : {"Nakit", "TotalNakit", "P_Puan", "P_Para", "TikCost",
                               "HalkaArzHedefi", "MevcutXP", "HedefXP"}) {
      std::string text = store.GetString(amount, "missing");
      EXPECT_GE(Amount(text), 0) << amount << " = " << text;
    }
    if (std::string(key) == "HedefXP") {
      // A target the game never sets: the target of the stored level instead.
      EXPECT_EQ(store.GetString("HedefXP"), "1000");
    } else {
      EXPECT_GT(store.GetInt("SirketLeveli"), 1);
    }
  }
}

// Runs of the game, killed at random moments or quitting, with the device's language changed
// between starts: the cash never falls back, whatever culture wrote it.
TEST_F(SaveSafety, KillsAndLanguageChangesBetweenStartsLoseNoCash) {
  SaveAGame("1000.5");
  const char* cultures[] = {"ar-EG", "en-US", "fa-IR", "tr-TR", "de-CH", "ar-EG", "fr-FR"};
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> delayMs(0, 400);
  double confirmed = 1000.5;
  int round = 0;
  for (const char* culture : cultures) {
    for (bool kill : {true, false}) {
      SCOPED_TRACE(std::string(culture) + (kill ? " killed" : " quit") + " round " +
                   std::to_string(round++));
      e2e::Process game;
      std::vector<std::string> args{"--headless", "--data-dir", data_, "--culture", culture};
      if (!kill) args.insert(args.end(), {"--quit-after", "1"});
      ASSERT_TRUE(game.Start(ZENTARA_EXE, args, {}, log_));
      if (kill) {
        ASSERT_TRUE(game.WaitUntilCatching(SIGTERM, 60));
        // A random moment of the run: start-up, loading, or the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        game.Kill();
      } else {
        auto code = game.Wait(120);
        ASSERT_TRUE(code.has_value());
        ASSERT_EQ(*code, 0) << Output();
      }
      engine::PreferenceStore store(db_);
      ASSERT_TRUE(store.setAsidePath().empty());
      ASSERT_EQ(store.mode(), engine::PreferenceStore::Mode::File);
      // Every culture reads the text as the same amount.
      std::string text = store.GetString("Nakit");
      double cash = Amount(text);
      for (const char* reader : cultures)
        EXPECT_EQ(game::TutarMetniOku(text, engine::Culture::FromName(reader)), cash) << text;
      EXPECT_GE(cash, confirmed) << text;
      if (!kill) {
        EXPECT_GT(cash, confirmed) << "a whole second of income was saved";
      }
      confirmed = cash;
    }
  }
}

}  // namespace
