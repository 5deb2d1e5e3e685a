#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"

namespace {

// Frames of the game screen at a few moments of overlapping coin showers and tap texts, as the
// painter keeps them (repainted where they changed), and how many coins each frame draws.
struct ShowerFrames {
  std::vector<std::vector<Pixel>> frames;
  std::vector<size_t> coins;
};

// With `eachCoinAnObject` the scene's coin template is wrapped, so that every coin is a copy of
// its own, made fresh and removed at its end.
ShowerFrames Shower(bool eachCoinAnObject) {
  ShowerFrames out;
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{target.texts()};
  ui::TextMeasurer::SetCurrent(&measurer);
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  engine.SetCulture(engine::Culture::FromName("tr-TR"));
  engine.SetRandom(std::make_unique<engine::SeededRandom>(424242));
  engine.device().screenWidth = target.width();
  engine.device().screenHeight = target.height();
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::kGameScene);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  };
  auto keep = [&] {
    std::vector<Pixel> pixels;
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x) pixels.push_back(target.At(x, y));
    out.frames.push_back(std::move(pixels));
    size_t coins = 0;
    for (const ui::DrawQuad& q : target.painter().drawList().quads) coins += q.texture == "coin";
    out.coins.push_back(coins);
  };
  frames(2);
  game::UIManager* ui = game::UIManager::instance.get();
  if (!ui) {
    ADD_FAILURE() << "no main screen";
    ui::TextMeasurer::SetCurrent(nullptr);
    return out;
  }
  if (eachCoinAnObject) {
    engine::Template coin = ui->jackpotEfektPrefab;
    ui->jackpotEfektPrefab = [coin](engine::GameObject& parent) -> engine::GameObject& {
      return coin(parent);
    };
  }
  // Tap texts rise from the middle of the screen, where the coins land.
  engine.input().mousePresent = true;
  engine.input().mousePosition = {270, 480};
  frames(90);  // past the opening fade
  ui->JackpotEfektiniTetikleDisaridan();
  frames(12);
  keep();
  for (int i = 0; i < 4; ++i) ui->EfektOlustur(1000.0 * (i + 1));
  frames(6);
  ui->JackpotEfektiniTetikleDisaridan();  // its coins come over the tap texts
  frames(20);
  keep();
  ui->EfektOlustur(77);
  frames(25);  // the first shower's coins shrink and end; a third shower flies after them
  ui->JackpotEfektiniTetikleDisaridan();
  frames(15);
  keep();
  frames(90);
  keep();  // every effect ended
  ui::TextMeasurer::SetCurrent(nullptr);
  return out;
}

// However a shower keeps its coins, the screen shows each coin as a copy of the scene's coin
// template of its own would look, stacked in the order they were started among the tap texts,
// and nothing of them once they end.
TEST(CoinShowerFrame, CoinsLookAndStackAsCopiesOfTheTemplateOfTheirOwn) {
  const ShowerFrames shown = Shower(false);
  const ShowerFrames objects = Shower(true);
  ASSERT_EQ(shown.frames.size(), 4u);
  ASSERT_EQ(objects.frames.size(), shown.frames.size());
  const char* moments[] = {"one shower", "a second shower over tap texts",
                           "a third shower as the first ends", "every effect ended"};
  for (size_t i = 0; i < shown.frames.size(); ++i) {
    SCOPED_TRACE(moments[i]);
    EXPECT_EQ(shown.coins[i], objects.coins[i]);
    const auto& a = shown.frames[i];
    const auto& b = objects.frames[i];
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (size_t k = 0; k < a.size(); ++k) differing += !Near(a[k], b[k], 0);
    EXPECT_EQ(differing, 0);
  }
  // The screen's own coin pictures stay; the shower's come and go.
  const size_t still = shown.coins[3];
  EXPECT_GT(shown.coins[0], still + 5) << "coins are on screen";
  EXPECT_GT(shown.coins[1], shown.coins[0]);
  EXPECT_GT(shown.coins[2], still + 5);
}

}  // namespace
