/*
 * Loads the game scene into an offscreen target, steps and paints it frame by frame, then checks
 * pixels, label texts and whether labels fit their boxes. The fixture's constructor prepares the
 * engine and loads the scene, so each test starts at the opening fade with a new PreferenceStore.
 * Tests then reach the live managers through their instance pointers and call Frames after each
 * action, because the checks read the last painted frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "game/startup/SettingsManager.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/OffscreenTarget.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// The real game scene, drawn by the software renderer at the window's default size.
class SettingsScreen : public testing::Test {
 protected:
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  // Declared after target because it is built from target's text cache.
  platform::TtfTextMeasurer measurer{target.texts()};

  SettingsScreen() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
  }
  // The current measurer is a global pointer to a member of this fixture, so it must be cleared
  // before that member is destroyed.
  ~SettingsScreen() override { ui::TextMeasurer::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
  void Keep(const std::string& name) {
    // Without the environment variable nothing is written, and the checks run just the same.
    if (const char* dir = std::getenv("ZENTARA_SCREENSHOT_DIR"))
      target.SavePng(std::string(dir) + "/" + name + ".png");
  }
  // The sum of three channels, from 0 for black to 765 for white.
  int Brightness(int x, int y) {
    auto p = target.At(x, y);
    return p.r + p.g + p.b;
  }
  // Whether a label was drawn in the last frame, opaque, and its text fits its box.
  bool DrawnWhole(const engine::Ref<ui::Label>& label) {
    if (!label) return false;
    label->ForceLayout();
    engine::Vec2 box = label->rectTransform()->size();
    if (label->textSize().x > box.x + 0.5f || label->textSize().y > box.y + 0.5f) return false;
    // The draw list holds what the last paint drew, so a label missing from it fails, as does one
    // still partly faded.
    for (const ui::DrawLabel& d : target.painter().drawList().labels)
      if (d.labelId == label->id()) return d.alpha > 0.99f;
    return false;
  }
};

TEST_F(SettingsScreen, TheGameScreenOpensFromBlackWithinItsFade) {
  Frames(1);
  Keep("opening_first_frame");
  // The curtain covers the whole screen in the first frame...
  for (auto [x, y] : {std::pair{270, 480}, std::pair{20, 20}, std::pair{520, 940}})
    EXPECT_LT(Brightness(x, y), 12) << x << "," << y;
  // ... and is gone 1.2 s later: the gold main button shows through.
  Frames(80);
  Keep("opening_after_fade");
  auto* ui = game::UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  EXPECT_GT(Brightness(270, 960 - 330), 200) << "the main button is still dark";
}

TEST_F(SettingsScreen, TheSettingsWindowShowsItsSwitchesAndPanelsReadably) {
  // 80 steps of 1/60 s make about 1.33 s, which outlasts the opening fade.
  Frames(80);
  auto* ui = game::UIManager::instance.get();
  auto* s = game::SettingsManager::instance.get();
  ASSERT_TRUE(ui && s);
  ui->AyarlarPaneliniAcKapat();
  Frames(5);
  Keep("settings_window");
  EXPECT_TRUE(DrawnWhole(s->muzikYazisi));
  EXPECT_TRUE(DrawnWhole(s->sesYazisi));
  EXPECT_TRUE(DrawnWhole(s->bildirimYazisi));
  // One toggle must land on the "off" text, so this relies on music being on at the start.
  s->MuzikDurumunuDegistir();
  Frames(2);
  EXPECT_EQ(s->muzikYazisi->text(), "Müzik: Kapalı");
  EXPECT_TRUE(DrawnWhole(s->muzikYazisi));

  s->PromoPaneliniAc();
  Frames(2);
  Keep("settings_promo");
  EXPECT_TRUE(DrawnWhole(s->promoMesajYazisi));
  s->PromoPaneliniKapat();
  s->SifirlamaPaneliniAc();
  Frames(2);
  Keep("settings_reset");
}

}  // namespace
