#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "ui/Label.h"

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

// The draw-list label of a label component, or null when it was not drawn.
const ui::DrawLabel* Drawn(const ui::DrawList& list, const ui::Label& label) {
  for (const ui::DrawLabel& d : list.labels)
    if (d.labelId == label.id()) return &d;
  return nullptr;
}

std::string TextOf(const ui::DrawList& list, const ui::DrawLabel& d) {
  std::string text;
  for (uint32_t i = 0; i < d.runCount; ++i) text += std::string(list.runs[d.firstRun + i].text);
  return text;
}

TEST_F(GameScreen, CashLabelShowsTheMoneyTextAndSteadyFramesRasterizeNothing) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  ASSERT_TRUE(ui && money);
  ASSERT_TRUE(ui->nakitYazisi);
  money->nakit = 1234567.0;
  Frames(30);  // the screen refreshes ten times a second
  Keep("main");

  const ui::DrawList& list = target.painter().drawList();
  EXPECT_GT(list.quads.size(), 10u);
  const ui::DrawLabel* cash = Drawn(list, *ui->nakitYazisi);
  ASSERT_NE(cash, nullptr) << "the cash label is not drawn";
  std::string shown = TextOf(list, *cash);
  std::string money_text = game::MoneyManager::ParaFormatla(money->nakit);
  EXPECT_NE(shown.find(money_text), std::string::npos) << shown << " / " << money_text;

  // Its glyphs are on screen, in the label's colour, inside its rectangle.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Vec2& c : cash->corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  const engine::Color& col = ui->nakitYazisi->color();
  Pixel ink{int(col.r * 255 + 0.5f), int(col.g * 255 + 0.5f), int(col.b * 255 + 0.5f), 255};
  int inked = 0;
  for (int y = std::max(0, int(y0)); y < std::min(target.height(), int(y1)); ++y)
    for (int x = std::max(0, int(x0)); x < std::min(target.width(), int(x1)); ++x)
      if (Near(target.At(x, y), ink, 40)) ++inked;
  EXPECT_GT(inked, 100) << "no text of the cash label's colour in its rectangle";

  // Nothing changes on a steady screen, so nothing is rasterized again: the main screen, then
  // the investments panel once it has slid open.
  int64_t before = target.texts().rasterizations();
  Frames(60);
  EXPECT_EQ(target.texts().rasterizations() - before, 0);
  ui->OpenInvestments();
  Frames(90);
  Keep("investments");
  before = target.texts().rasterizations();
  Frames(60);
  EXPECT_EQ(target.texts().rasterizations() - before, 0);
}

}  // namespace
