#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "platform/WindowTarget.h"
#include "platform/render_support.h"
#include "platform/repaint_stages.h"
#include "virtual_display.h"

namespace {

// The game screen in a real window with the default renderer (OpenGL, llvmpipe under Xvfb
// here). Once the window proved to keep its last frame, frames draw only their changes on it;
// what it shows must stay what a whole repaint draws, through panels, windows and effects.
class WindowRepaint : public testing::Test {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    // The X and GL libraries SDL loads here keep allocations, on threads of their own, that the
    // leak check would report, none of them the game's; the offscreen tests check its code.
    GTEST_SKIP() << "a real window's libraries leave allocations the leak check reports";
#endif
    if (!e2e::VirtualDisplayAvailable())
      GTEST_SKIP() << "Xvfb or xdotool missing (scripts/install-deps.sh installs them)";
    ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    setenv("DISPLAY", display_.name().c_str(), 1);
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    target_ = std::make_unique<platform::WindowTarget>(540, 960,
                                                       platform::ImageCache::DefaultDirectory());
    ASSERT_TRUE(target_->ok()) << target_->error();
    measurer_ = std::make_unique<platform::TtfTextMeasurer>(target_->texts());
    ui::TextMeasurer::SetCurrent(measurer_.get());
    engine_.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine_.SetCulture(engine::Culture::FromName("tr-TR"));
    engine_.device().screenWidth = target_->width();
    engine_.device().screenHeight = target_->height();
    game::RegisterScenes(engine_.scenes());
    engine_.scenes().LoadSceneNow(game::kGameScene);
  }
  void TearDown() override {
    ui::TextMeasurer::SetCurrent(nullptr);
    measurer_.reset();
    target_.reset();
    if (TTF_WasInit()) TTF_Quit();
    display_.Stop();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine_.Step(1.0f / 60);
      target_->Paint(engine_.scenes());
    }
  }
  // The window's pixels, as the last presented frame left them.
  std::vector<Pixel> Grab() const {
    const int w = target_->width(), h = target_->height();
    std::vector<uint32_t> raw(size_t(w) * h);
    std::vector<Pixel> out;
    if (SDL_RenderReadPixels(target_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(),
                             w * 4) != 0)
      return out;
    out.reserve(raw.size());
    for (uint32_t v : raw)
      out.push_back({int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF), int(v >> 24)});
    return out;
  }
  ::testing::AssertionResult MatchesAWholeRepaint(const char* when) {
    std::vector<Pixel> kept = Grab();
    target_->painter().Invalidate();
    target_->Paint(engine_.scenes());
    return SameAsWholeRepaint(kept, Grab(), target_->width(), target_->height(), when);
  }

  e2e::VirtualDisplay display_;
  engine::Engine engine_;
  std::unique_ptr<platform::WindowTarget> target_;
  std::unique_ptr<platform::TtfTextMeasurer> measurer_;
};

TEST_F(WindowRepaint, FramesDrawnOnTheWindowShowWhatAWholeRepaintShows) {
  // The glow breathes and the decorations drift: most frames change a part of the screen.
  Frames(120);
  if (!target_->painter().copiesChangesOnly())
    GTEST_SKIP() << "this display's driver does not keep the window's last frame ("
                 << target_->rendererName() << "): every frame is drawn whole";
  EXPECT_TRUE(MatchesAWholeRepaint("the main screen"));

  auto* ui = game::UIManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  ASSERT_TRUE(ui && money);
  money->nakit = 98765432.0;
  Frames(12);
  EXPECT_TRUE(MatchesAWholeRepaint("new cash"));
  for (const RepaintStage& s : RepaintStages(*ui)) {
    s.act();
    Frames(s.frames);
    EXPECT_TRUE(MatchesAWholeRepaint(s.name));
  }
  // Over 300 changing frames: the window was looked at again and still keeps its frame.
  EXPECT_TRUE(target_->painter().copiesChangesOnly());
}

}  // namespace
