#include <gtest/gtest.h>

#include <memory>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"

namespace {

// The loading screen's first frame as the game prepares it while its window opens: its pictures
// decode ahead, those done become textures while the others still decode, and the frame then
// only draws. Each picture is decoded once, at the size it is drawn, and the frame shows the
// same pixels as one drawn with no preparation at all.
TEST(FirstFrame, TheLoadingScreenIsPreparedAheadAndDrawnAsIfDrawnAtOnce) {
  struct Run {
    engine::Engine engine;
    platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
    platform::TtfTextMeasurer measurer{target.texts()};
    explicit Run(bool ahead) {
      ui::TextMeasurer::SetCurrent(&measurer);
      engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
      engine.SetCulture(engine::Culture::FromName("tr-TR"));
      engine.device().screenWidth = target.width();
      engine.device().screenHeight = target.height();
      game::RegisterScenes(engine.scenes());
      engine.scenes().LoadSceneNow(game::FirstScene());
      engine.Step(1.0f / 60);
      if (ahead) {
        target.painter().PrepareShown(engine.scenes(), target.width(), target.height());
        target.images().WaitForPrefetch();
        target.painter().MakeShownTextures();
      }
    }
    ~Run() { ui::TextMeasurer::SetCurrent(nullptr); }
  };
  Run plain(false);
  plain.target.Paint(plain.engine.scenes());

  Run ahead(true);
  platform::ImageCache& images = ahead.target.images();
  const int decoded = images.loads();
  const int64_t textures = images.texturesMade();
  EXPECT_GT(decoded, 0);
  EXPECT_EQ(images.loadsDecodedAhead(), decoded) << "every picture decoded on a worker";
  ahead.target.Paint(ahead.engine.scenes());
  EXPECT_EQ(images.loads(), decoded) << "a picture decoded again, or one missed ahead";
  EXPECT_EQ(images.texturesMade(), textures) << "the frame made textures it could have had";
  EXPECT_EQ(plain.target.images().loads(), decoded);

  int differing = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const platform::OffscreenTarget::Pixel a = plain.target.At(x, y), b = ahead.target.At(x, y);
      differing += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace
