/*
 * Starts the game program as a child process and judges it from outside, by its exit code, its
 * captured output and the save file it leaves. The fixture gives a test its own temporary folder
 * and one output file in it that all runs write to. Starting a program empties that file, so
 * output has to be read before the next run begins. Runs that should end by themselves go through
 * RunProgram with a time limit; the signal test holds a Process instead, because it has to act
 * while the game is running.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "process.h"

namespace {

namespace fs = std::filesystem;

class Headless : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = e2e::MakeTempDir("zentara-e2e-");
    ASSERT_FALSE(dir_.empty());
    log_ = dir_ + "/output.txt";
  }
  void TearDown() override {
    // With an error code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string dir_, log_;
};

TEST_F(Headless, QuitsAfterGameTimeAndLeavesTheSaveFile) {
  std::string data = dir_ + "/profile";  // not there yet: the game makes it
  auto start = std::chrono::steady_clock::now();
  auto code = e2e::RunProgram(ZENTARA_EXE, {"--headless", "--quit-after", "2", "--data-dir", data},
                              20, log_);
  // Real time, which is separate from the 20 s limit: a run that ended after 12 s would return a
  // code and still fail the check for 10 s below.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(code.has_value()) << "still running after 20 s\n" << e2e::ReadFile(log_);
  EXPECT_EQ(*code, 0) << e2e::ReadFile(log_);
  EXPECT_LT(seconds, 10);
  EXPECT_TRUE(fs::is_regular_file(data + "/prefs.db"));
}

TEST_F(Headless, OpensOnTheLoadingScreenAndReachesTheGameInGameTime) {
  // The loading screen takes several seconds of game time; headless they pass at full speed.
  auto start = std::chrono::steady_clock::now();
  auto code = e2e::RunProgram(
      ZENTARA_EXE, {"--headless", "--quit-after", "20", "--data-dir", dir_ + "/profile"}, 60, log_);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(code.has_value()) << e2e::ReadFile(log_);
  EXPECT_EQ(*code, 0) << e2e::ReadFile(log_);
  // Twenty seconds of game time have to fit into fifteen real ones, so a game running at normal
  // pace fails here although the 60 s limit would let it finish.
  EXPECT_LT(seconds, 15);
  std::string out = e2e::ReadFile(log_);
  size_t splash = out.find("zentara: scene Splash\n");
  size_t game = out.find("zentara: scene Game\n");
  // Both lines must be found before their places are compared: npos is the largest size_t, so a
  // missing Game line would otherwise count as coming after Splash.
  ASSERT_NE(splash, std::string::npos) << out;
  ASSERT_NE(game, std::string::npos) << out;
  EXPECT_LT(splash, game);
}

TEST_F(Headless, TerminationSignalsQuitCleanly) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    // A folder for each signal, signal15 and then signal2 on Linux, so the save file of the first
    // pass cannot satisfy the check in the second.
    std::string data = dir_ + "/signal" + std::to_string(sig);
    e2e::Process game;
    ASSERT_TRUE(game.Start(ZENTARA_EXE, {"--headless", "--data-dir", data}, {}, log_));
    // At the first moment the game can take the signal, still starting: it must save anyway.
    ASSERT_TRUE(game.WaitUntilCatching(sig, 30)) << e2e::ReadFile(log_);
    // Sent before the handler is in place, the signal would take its default action and end the
    // process, and Wait would report 128 + 15 = 143 for SIGTERM.
    game.Signal(sig);
    auto code = game.Wait(30);
    ASSERT_TRUE(code.has_value()) << "did not stop on the signal";
    EXPECT_EQ(*code, 0) << e2e::ReadFile(log_);
    EXPECT_TRUE(fs::is_regular_file(data + "/prefs.db"));
  }
}

TEST_F(Headless, BadFlagsExitWithUsage) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--quit-after", "soon"}, std::vector<std::string>{"--bogus"}}) {
    SCOPED_TRACE(args[0]);
    auto code = e2e::RunProgram(ZENTARA_EXE, args, 10, log_);
    ASSERT_TRUE(code.has_value());
    // Wrong flags give 2, while the startup failures in the last test give 1, so the two kinds can
    // be told apart by code.
    EXPECT_EQ(*code, 2);
    std::string out = e2e::ReadFile(log_);
    EXPECT_NE(out.find("zentara: "), std::string::npos) << out;
    EXPECT_NE(out.find("Usage:"), std::string::npos) << out;
  }
  auto help = e2e::RunProgram(ZENTARA_EXE, {"--help"}, 10, log_);
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(*help, 0);
  EXPECT_NE(e2e::ReadFile(log_).find("--data-dir"), std::string::npos);
}

TEST_F(Headless, SavesGoToTheUsersDataFolderByDefault) {
  // SDL's preference path follows XDG_DATA_HOME.
  std::string xdg = dir_ + "/xdg";
  auto code = e2e::RunProgram(ZENTARA_EXE, {"--headless", "--quit-after", "0.5"}, 20, log_,
                              {{"XDG_DATA_HOME", xdg}});
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0) << e2e::ReadFile(log_);
  EXPECT_TRUE(fs::is_regular_file(xdg + "/Zentara/Zentara/prefs.db"));
}

TEST_F(Headless, UnusableSaveFolderOrMissingDisplayFailsWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    std::string reason;
  };
  std::string deep = dir_;
  // Each part has 200 characters, within the 255 Linux allows for a name, but forty of them with
  // their slashes add 40 * 201 = 8040, beyond the 4096 allowed for a path.
  for (int i = 0; i < 40; ++i) deep += "/" + std::string(200, 'b');
  const std::vector<Case> cases = {
      {{"--headless", "--data-dir", "/proc/zentara-saves"}, {}, "cannot create the save folder"},
      // No X server, no Wayland: the window cannot open, and the message says what to do.
      {{"--data-dir", dir_ + "/window"},
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}},
       "--headless"},
      // No driver asked for: SDL would fall back to one that shows nothing.
      {{"--data-dir", dir_ + "/nodisplay"},
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}},
       "--headless"},
      // Far too long a folder name, and one part longer than any file name may be.
      {{"--headless", "--data-dir", dir_ + "/" + std::string(300, 'a')}, {}, "File name too long"},
      {{"--headless", "--data-dir", deep}, {}, "File name too long"},
  };
  // Each case expects its reason as a plain substring of the output, so a message may say more
  // around it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    auto code = e2e::RunProgram(ZENTARA_EXE, c.args, 20, log_, c.env);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 1);
    std::string out = e2e::ReadFile(log_);
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}

}  // namespace
