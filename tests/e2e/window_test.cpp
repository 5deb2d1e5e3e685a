#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "process.h"
#include "virtual_display.h"
#include "wait_until.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

// The real program in a real window on a virtual X display.
class RealWindow : public e2e::WindowFixture {
 protected:
  RealWindow() : WindowFixture("zentara-window-") {}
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

TEST_F(RealWindow, OpensOnTheLoadingScreenAndReachesTheGame) {
  ASSERT_TRUE(game_->Launch(data())) << log();
  // The first frame on screen is the loading screen's.
  EXPECT_NE(log().find("zentara: scene Splash\n"), std::string::npos) << log();
  EXPECT_EQ(log().find("zentara: scene Game\n"), std::string::npos) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << log();
  EXPECT_EQ(*code, 0) << log();
}

// SDL's software renderer draws into the window's own pixels: the first frame goes there before
// the renderer is made, and the renderer made afterwards draws every frame that follows.
TEST_F(RealWindow, OnTheSoftwareRendererTheFirstFrameComesBeforeTheRendererAndTheGameFollows) {
  game_->SetEnv("SDL_RENDER_DRIVER", "software");
  game_->SetEnv("ZENTARA_REPORT_FIRST_FRAME", "1");
  ASSERT_TRUE(game_->Launch(data())) << log();
  EXPECT_TRUE(e2e::WaitUntil(
      [&] { return log().find("zentara: scene Splash\n") != std::string::npos; }, 20))
      << log();
  ASSERT_TRUE(WaitForGameScreenShown()) << log();
  const std::string said = log();
  const size_t first = said.find("first frame ");
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("first frame ", first + 1), std::string::npos) << "a second first frame";
  EXPECT_LT(first, said.find("zentara: scene Splash\n")) << said;
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value()) << log();
  EXPECT_EQ(*code, 0) << log();
}

TEST_F(RealWindow, ResizedWindowKeepsRunningAndLetterboxes) {
  ASSERT_TRUE(game_->Launch(data())) << log();
  ASSERT_TRUE(game_->ResizeTo(900, 700));
  int w = 0, h = 0;
  e2e::WaitUntil([&] { return game_->Size(w, h) && w == 900 && h == 700; }, 15);
  ASSERT_EQ(w, 900);
  ASSERT_EQ(h, 700);
  // The canvas keeps its shape: its centre is the window's centre at any size.
  int px = 0, py = 0;
  ASSERT_TRUE(game_->CanvasToWindow(540, 960, px, py));
  EXPECT_EQ(px, 450);
  EXPECT_EQ(py, 350);
  // The bars beside the canvas show the game's background colour (once a frame at the new
  // size was drawn: a sanitizer build is slow).
  for (int x : {2, w - 3}) {
    std::optional<unsigned> pixel;
    e2e::WaitUntil(
        [&] {
          pixel = game_->PixelAt(x, h / 2);
          return pixel == 0x0B1630u;
        },
        5);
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
