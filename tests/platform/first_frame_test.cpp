#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "platform/AheadFrame.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/RasterStore.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"

namespace {

// The game's first scene after its first step, laid out for a window of width x height.
void StepFirstScene(engine::Engine& engine, int width, int height) {
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  engine.SetCulture(engine::Culture::FromName("tr-TR"));
  engine.device().screenWidth = width;
  engine.device().screenHeight = height;
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::FirstScene());
  engine.Step(1.0f / 60);
}

// The loading screen's first frame as the game prepares it while its window opens: its pictures
// decode ahead (or are read rasterized: from the store a former start filled, or as the game
// baked them to ship), those done become textures while the others still decode, and the frame
// then only draws. Each picture is decoded once, at the size it is drawn, and the frame shows the
// same pixels as one drawn with no preparation, whichever way its pictures came.
TEST(FirstFrame, TheLoadingScreenIsPreparedAheadAndDrawnAsIfDrawnAtOnce) {
  std::string root = (std::filesystem::temp_directory_path() / "zentara-first-XXXXXX").string();
  ASSERT_NE(mkdtemp(root.data()), nullptr);
  const std::string store = root + "/store", baked = root + "/baked", empty = root + "/empty";
  // The game's own bake, as the build runs it.
  ASSERT_EQ(std::system(("'" ZENTARA_EXE "' --bake-pictures '" + baked + "'").c_str()), 0);
  struct Run {
    engine::Engine engine;
    platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
    platform::TtfTextMeasurer measurer{target.texts()};
    Run(bool ahead, std::unique_ptr<platform::RasterStore> store) {
      ui::TextMeasurer::SetCurrent(&measurer);
      if (store) target.images().SetStore(std::move(store));
      StepFirstScene(engine, target.width(), target.height());
      if (ahead) {
        target.painter().PrepareShown(engine.scenes(), target.width(), target.height());
        target.images().WaitForPrefetch();
        target.painter().MakeShownTextures();
      }
    }
    ~Run() { ui::TextMeasurer::SetCurrent(nullptr); }
  };
  Run plain(false, nullptr);
  plain.target.Paint(plain.engine.scenes());

  // The first start fills the store, the second reads it; a new install has only what was baked.
  struct Start {
    const char* what;
    std::string folder, shipped;
    bool read;
  } starts[] = {
      {"rasterized", store, "", false},
      {"read from the store", store, "", true},
      {"read as baked", empty, baked, true},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.what);
    Run ahead(true, std::make_unique<platform::RasterStore>(start.folder, start.shipped));
    platform::ImageCache& images = ahead.target.images();
    const int decoded = images.loads();
    const int64_t textures = images.texturesMade();
    EXPECT_GT(decoded, 0);
    EXPECT_EQ(images.loadsDecodedAhead(), decoded) << "every picture decoded on a worker";
    EXPECT_EQ(images.loadsFromStore(), start.read ? decoded : 0);
    ahead.target.Paint(ahead.engine.scenes());
    EXPECT_EQ(images.loads(), decoded) << "a picture decoded again, or one missed ahead";
    EXPECT_EQ(images.texturesMade(), textures) << "the frame made textures it could have had";
    EXPECT_EQ(plain.target.images().loads(), decoded);
    images.StoreDecoded();

    EXPECT_EQ(DifferingPixels(plain.target, ahead.target), 0);
  }
  std::error_code ec;
  EXPECT_FALSE(std::filesystem::exists(empty, ec)) << "a start read all it needed: nothing filed";
  std::filesystem::remove_all(root, ec);
}

// Drawn before the window exists, the first frame holds the pixels the window's own painter
// would draw, and shown it covers the whole target; a target of another size is left as it was.
TEST(FirstFrame, TheFrameDrawnAheadIsWhatThePainterDrawsAndFillsTheWindow) {
  engine::Engine engine;
  platform::OffscreenTarget painted{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{painted.texts()};
  ui::TextMeasurer::SetCurrent(&measurer);
  StepFirstScene(engine, 540, 960);

  platform::ImageCache images(nullptr, platform::ImageCache::DefaultDirectory());
  platform::AheadFrame ahead;
  ASSERT_TRUE(ahead.Paint(engine.scenes(), images, 540, 960));
  EXPECT_GT(images.loads(), 0);
  EXPECT_EQ(images.Get("splash_logo", 10, 10), nullptr) << "the cache is left without a renderer";
  painted.Paint(engine.scenes());

  platform::OffscreenTarget window{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::OffscreenTarget other{300, 200, platform::ImageCache::DefaultDirectory()};
  EXPECT_FALSE(ahead.Show(other.renderer(), 300, 200));
  ASSERT_TRUE(ahead.Show(window.renderer(), 540, 960));
  window.Flush();
  EXPECT_EQ(DifferingPixels(painted, window), 0);
  EXPECT_EQ(other.At(150, 100).a, 0) << "a target of another size got a frame";
  ui::TextMeasurer::SetCurrent(nullptr);
}

}  // namespace
