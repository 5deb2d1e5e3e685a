#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"

namespace {

// The real game scene drawn by the software renderer at the window's default size.
class GameScreen : public testing::Test {
 protected:
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{target.texts()};

  GameScreen() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::FirstScene());
  }
  ~GameScreen() override { ui::TextMeasurer::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
  // With ZENTARA_SCREENSHOT_DIR set, keeps a picture of the frame for a look by eye.
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("ZENTARA_SCREENSHOT_DIR"))
      target.SavePng(std::string(dir) + "/" + name + ".png");
  }
};

TEST_F(GameScreen, Draws) {
  Frames(90);
  Keep("main");
  EXPECT_GT(target.painter().drawList().labels.size(), 0u);
  if (auto* ui = game::UIManager::instance.get()) ui->OpenInvestments();
  Frames(90);
  Keep("investments");
}

}  // namespace
