#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "process.h"
#include "virtual_display.h"

namespace {

namespace fs = std::filesystem;

// The real program in a real window on a virtual X display.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::VirtualDisplayAvailable())
      GTEST_SKIP() << "Xvfb or xdotool missing (scripts/install-deps.sh installs them)";
    dir_ = e2e::MakeTempDir("zentara-window-");
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    game_ = std::make_unique<e2e::GameWindow>(display_, dir_ + "/output.txt");
  }
  void TearDown() override {
    game_.reset();
    display_.Stop();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  std::string log() const { return e2e::ReadFile(dir_ + "/output.txt"); }
  std::string data() const { return dir_ + "/profile"; }

  std::string dir_;
  e2e::VirtualDisplay display_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(RealWindow, OpensAtPhoneSizeAndClosesCleanly) {
  ASSERT_TRUE(game_->Launch(data())) << log();
  int w = 0, h = 0;
  ASSERT_TRUE(game_->Size(w, h));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << "still running after the close button\n" << log();
  EXPECT_EQ(*code, 0) << log();
  EXPECT_TRUE(fs::is_regular_file(data() + "/prefs.db"));
}

TEST_F(RealWindow, ResizedWindowKeepsRunningAndLetterboxes) {
  ASSERT_TRUE(game_->Launch(data())) << log();
  ASSERT_TRUE(game_->ResizeTo(900, 700));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int w = 0, h = 0;
  ASSERT_TRUE(game_->Size(w, h));
  EXPECT_EQ(w, 900);
  // The canvas keeps its shape: its centre is the window's centre at any size.
  int px = 0, py = 0;
  ASSERT_TRUE(game_->CanvasToWindow(540, 960, px, py));
  EXPECT_EQ(px, 450);
  EXPECT_EQ(py, 350);
  // The bars beside the canvas show the game's background colour (once a frame at the new
  // size was drawn: a sanitizer build is slow).
  for (int x : {2, w - 3}) {
    std::optional<unsigned> pixel;
    for (int tries = 0; tries < 100 && pixel != 0x0B1630u; ++tries) {
      pixel = game_->PixelAt(x, h / 2);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(pixel.has_value());
    EXPECT_EQ(*pixel, 0x0B1630u) << "at x " << x;
  }
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << log();
  EXPECT_EQ(*code, 0) << log();
}

TEST_F(RealWindow, HiddenWindowRunsNoGameTime) {
  // Quits after 1.5 s of game time; hidden for 3 s in between, it must still be running.
  ASSERT_TRUE(game_->Launch(data(), {"--quit-after", "1.5"})) << log();
  ASSERT_TRUE(game_->Unmap());
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_FALSE(game_->WaitExit(0).has_value()) << "game time ran while hidden";
  ASSERT_TRUE(game_->Map());
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << log();
  EXPECT_EQ(*code, 0) << log();
}

TEST_F(RealWindow, TerminationSignalQuitsAWindowedGameCleanly) {
  ASSERT_TRUE(game_->Launch(data())) << log();
  game_->process().Signal(SIGTERM);
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << log();
  EXPECT_EQ(*code, 0) << log();
  EXPECT_TRUE(fs::is_regular_file(data() + "/prefs.db"));
}

}  // namespace
