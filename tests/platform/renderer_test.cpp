#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "render_support.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// An axis-aligned quad over [x0, x1] x [y0, y1] (screen pixels, top-left origin), whole texture.
ui::DrawQuad Box(float x0, float y0, float x1, float y1, Color color,
                 std::string_view texture = {}) {
  ui::DrawQuad q;
  q.texture = texture;
  q.color = color;
  q.corners[0] = {x0, y1};
  q.corners[1] = {x0, y0};
  q.corners[2] = {x1, y0};
  q.corners[3] = {x1, y1};
  const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) q.vertices[i] = {q.corners[i], uv[i]};
  q.vertexCount = 4;
  return q;
}

void Add(ui::DrawList& list, const ui::DrawQuad& q) {
  list.commands.push_back({ui::DrawCommand::Kind::Quad, uint32_t(list.quads.size())});
  list.quads.push_back(q);
}

class RendererTest : public testing::Test {
 protected:
  SoftwareTarget target{64, 64};
  ui::DrawList list;
};

TEST_F(RendererTest, ColouredQuadLandsWhereItSays) {
  ASSERT_TRUE(target.ok()) << SDL_GetError();
  Add(list, Box(10, 20, 30, 40, {1, 0, 0, 1}));
  target.Render(list);
  EXPECT_EQ(target.Count(10, 20, 30, 40, kRed), 20 * 20);
  EXPECT_EQ(target.Count(0, 0, 64, 64, kRed), 20 * 20);  // nothing outside
  EXPECT_TRUE(Near(target.At(9, 25), kBlack));
  EXPECT_TRUE(Near(target.At(30, 25), kBlack));
}

TEST_F(RendererTest, LaterQuadsCoverEarlierOnes) {
  Add(list, Box(0, 0, 64, 64, {0, 0, 1, 1}));
  Add(list, Box(16, 16, 48, 48, {0, 1, 0, 1}));
  target.Render(list);
  EXPECT_TRUE(Near(target.At(32, 32), kGreen));
  EXPECT_TRUE(Near(target.At(4, 4), kBlue));
}

TEST_F(RendererTest, AlphaBlendsOverWhatIsBelow) {
  Add(list, Box(0, 0, 64, 64, {0, 0, 1, 1}));
  Add(list, Box(0, 0, 32, 64, {1, 0, 0, 0.5f}));
  Add(list, Box(32, 0, 64, 64, {1, 0, 0, 0}));  // fully transparent: not drawn at all
  target.Render(list);
  Pixel half = target.At(16, 16);
  EXPECT_NEAR(half.r, 128, 3) << half;
  EXPECT_NEAR(half.b, 127, 3) << half;
  EXPECT_TRUE(Near(target.At(48, 16), kBlue));
}

TEST_F(RendererTest, ClipRectanglesCutQuads) {
  struct Row {
    ui::ClipRect clip;
    int redPixels;
  };
  const Row rows[] = {
      {{false, 0, 0, 0, 0}, 64 * 64},   // no clip
      {{true, 0, 0, 32, 64}, 32 * 64},  // left half
      {{true, 16.4f, 8, 8, 8}, 8 * 8},  // a small window, rounded to whole pixels
      {{true, 20, 20, 0, 10}, 0},       // empty: nothing, not everything
      {{true, 100, 100, 10, 10}, 0},    // off the target
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << r.clip.x << "," << r.clip.y << " " << r.clip.width << "x" << r.clip.height);
    list.Clear();
    ui::DrawQuad q = Box(0, 0, 64, 64, {1, 0, 0, 1});
    q.clip = r.clip;
    Add(list, q);
    // A later unclipped quad must not inherit the clip.
    Add(list, Box(60, 60, 64, 64, {0, 1, 0, 1}));
    target.Render(list);
    EXPECT_EQ(target.Count(0, 0, 64, 64, kRed), r.redPixels - (r.redPixels == 64 * 64 ? 16 : 0));
    EXPECT_EQ(target.Count(60, 60, 64, 64, kGreen), 16);
  }
}

TEST_F(RendererTest, RotatedQuadIsADiamond) {
  // A square of side 32*sqrt(2) turned 45 degrees, centred at (32, 32).
  ui::DrawQuad q = Box(0, 0, 0, 0, {1, 0, 0, 1});
  const Vec2 corners[4] = {{32, 64}, {0, 32}, {32, 0}, {64, 32}};
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = corners[i];
    q.vertices[i].position = corners[i];
  }
  Add(list, q);
  target.Render(list);
  EXPECT_TRUE(Near(target.At(32, 32), kRed));
  EXPECT_TRUE(Near(target.At(32, 4), kRed));
  for (auto [x, y] : {std::pair{3, 3}, {60, 3}, {3, 60}, {60, 60}})
    EXPECT_TRUE(Near(target.At(x, y), kBlack)) << x << "," << y;
  // Half the target, give or take the edge pixels.
  EXPECT_NEAR(target.Count(0, 0, 64, 64, kRed), 64 * 64 / 2, 64);
}

TEST_F(RendererTest, PolygonsOfFillsAreDrawnAsFans) {
  // A radial cut as the toolkit gives it: centre first, then the rim in order. This one is the
  // top-right quarter of the square (centre, top-middle, top-right, right-middle).
  ui::DrawQuad q = Box(0, 0, 64, 64, {0, 1, 0, 1});
  const Vec2 fan[4] = {{32, 32}, {32, 0}, {64, 0}, {64, 32}};
  for (int i = 0; i < 4; ++i) q.vertices[i].position = fan[i];
  Add(list, q);
  ui::DrawQuad none = Box(0, 0, 64, 64, {1, 0, 0, 1});
  none.vertexCount = 0;  // a fill of 0 leaves nothing
  Add(list, none);
  target.Render(list);
  EXPECT_EQ(target.Count(32, 0, 64, 32, kGreen), 32 * 32);
  EXPECT_EQ(target.Count(0, 0, 64, 64, kGreen), 32 * 32);
  EXPECT_EQ(target.Count(0, 0, 64, 64, kRed), 0);
}

TEST_F(RendererTest, PicturesAreUprightAndTinted) {
  // bands.svg: red top half, green bottom half. Texture v grows upward in the draw list.
  Add(list, Box(0, 0, 32, 64, {1, 1, 1, 1}, "bands"));
  Add(list, Box(32, 0, 64, 64, {0, 0, 0, 1}, "bands"));  // tinted black
  target.Render(list, {0, 0, 1, 1});
  EXPECT_GT(target.Count(0, 0, 32, 30, kRed), 30 * 30);
  EXPECT_GT(target.Count(0, 34, 32, 64, kGreen), 30 * 30);
  EXPECT_GT(target.Count(32, 0, 64, 64, kBlack), 31 * 63);
}

TEST_F(RendererTest, TextureRectanglesPickPartsAndRepeat) {
  // Bottom half of bands (green) over the whole quad, as a vertical fill of 0.5 cuts it.
  ui::DrawQuad half = Box(0, 0, 32, 64, {1, 1, 1, 1}, "bands");
  for (auto& v : half.vertices) v.uv.y *= 0.5f;
  Add(list, half);
  // Twice across and twice down (a scrolling backdrop): four copies, each red over green.
  ui::DrawQuad tiled = Box(32, 0, 64, 64, {1, 1, 1, 1}, "bands");
  for (auto& v : tiled.vertices) v.uv = v.uv * 2.0f;
  Add(list, tiled);
  target.Render(list, {0, 0, 1, 1});
  EXPECT_GT(target.Count(0, 0, 32, 64, kGreen), 31 * 63);
  for (int cell = 0; cell < 2; ++cell) {
    SCOPED_TRACE(cell);
    int top = cell * 32;
    EXPECT_GT(target.Count(33, top + 1, 63, top + 15, kRed), 28 * 13);
    EXPECT_GT(target.Count(33, top + 17, 63, top + 31, kGreen), 28 * 13);
  }
}

TEST_F(RendererTest, PiecesThatMeetLeaveNoSeamAndNoOverlap) {
  // Half-transparent pieces side by side at fractional edges, as a sliced picture gives them:
  // a seam would show the background, an overlap a stronger colour.
  const float edges[] = {2, 10.3f, 21.7f, 33.5f, 62};
  for (std::string_view texture : {std::string_view(), std::string_view("bands")}) {
    SCOPED_TRACE(texture.empty() ? "plain" : "picture");
    list.Clear();
    for (int i = 0; i + 1 < 5; ++i) {
      ui::DrawQuad q = Box(edges[i], 20.4f, edges[i + 1], 40.6f, {1, 1, 1, 0.5f}, texture);
      for (int k = 0; k < 4; ++k) {
        // Every piece shows the same upper half of the picture (red in bands).
        q.vertices[k].uv = {(q.vertices[k].position.x - 2) / 60, k == 0 || k == 3 ? 0.6f : 0.9f};
      }
      Add(list, q);
    }
    target.Render(list);
    Pixel first = target.At(2, 30);
    EXPECT_GT(first.r, 100);
    EXPECT_LT(first.r, 160);
    for (int y = 21; y < 40; ++y)
      for (int x = 2; x < 62; ++x)
        ASSERT_TRUE(Near(target.At(x, y), first, 2)) << x << "," << y << " " << target.At(x, y);
  }
}

// Textures let go of (a lost device, a new renderer) are never drawn from again: the next frame
// makes them anew, even where nothing else changed.
TEST_F(RendererTest, APictureCacheClearedBetweenFramesIsFilledAgain) {
  Add(list, Box(0, 0, 64, 32, {1, 1, 1, 1}, "bands"));
  target.Render(list, {0, 0, 1, 1});
  target.Render(list, {0, 0, 1, 1});
  EXPECT_EQ(target.images().loads(), 1);
  target.images().Clear();
  target.Render(list, {0, 0, 1, 1});
  EXPECT_EQ(target.images().loads(), 2);
  EXPECT_GT(target.Count(0, 0, 64, 14, kRed), 60 * 13);
  EXPECT_GT(target.Count(0, 18, 64, 32, kGreen), 60 * 13);
}

TEST_F(RendererTest, MissingPictureDrawsThePlainColour) {
  Add(list, Box(0, 0, 64, 64, {0, 1, 0, 1}, "no_such_picture"));
  target.Render(list);
  target.Render(list);  // looked for once, not every frame
  EXPECT_EQ(target.Count(0, 0, 64, 64, kGreen), 64 * 64);
  EXPECT_EQ(target.images().loads(), 0);
}

TEST_F(RendererTest, PicturesAreDecodedOnceAndSharpenedWhenDrawnBigger) {
  SoftwareTarget big(256, 256);
  struct Step {
    float size;
    int loads;  // decodes so far
  };
  // Drawn a little bigger: resampled from the decode; clearly bigger: decoded anew, with room
  // to grow into.
  const Step steps[] = {{40, 1}, {40, 1}, {64, 1}, {90, 2}, {100, 2}, {140, 2}, {256, 3}, {64, 3}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.size);
    list.Clear();
    Add(list, Box(0, 0, st.size, st.size, {1, 1, 1, 1}, "bands"));
    // Drawn at a new size, it moved: the texture it has serves until it rests a frame there.
    big.Render(list);
    big.Render(list);
    EXPECT_EQ(big.images().loads(), st.loads);
    // Upright at every size.
    int s = static_cast<int>(st.size);
    EXPECT_TRUE(Near(big.At(s / 2, 1), kRed));
    EXPECT_TRUE(Near(big.At(s / 2, s - 2), kGreen));
  }
}

// Pictures asked for ahead decode on workers; drawing then takes them, sharp, without decoding
// on the drawing thread, and a picture decoded bigger than it is first drawn serves that draw.
TEST_F(RendererTest, PicturesDecodedAheadAreTakenWhenFirstDrawn) {
  SoftwareTarget big(256, 256);
  platform::ImageCache& images = big.images();
  images.Prefetch({{"bands", 200, 200}, {"no such picture", 50, 50}});
  EXPECT_TRUE(images.Holds("bands", 200, 200)) << "on its way counts as held";
  EXPECT_TRUE(images.Holds("bands", 150, 150)) << "a bigger decode serves a smaller draw";
  EXPECT_FALSE(images.Holds("bands", 256, 256));
  images.WaitForPrefetch();
  EXPECT_EQ(images.loads(), 0) << "nothing is a texture before it is drawn";

  list.Clear();
  Add(list, Box(0, 0, 150, 150, {1, 1, 1, 1}, "bands"));
  Add(list, Box(200, 200, 250, 250, {0, 0, 1, 1}, "no such picture"));
  big.Render(list);
  EXPECT_EQ(images.loads(), 1);
  EXPECT_EQ(images.loadsDecodedAhead(), 1) << "the decode done ahead became the texture";
  EXPECT_TRUE(Near(big.At(75, 1), kRed));
  EXPECT_TRUE(Near(big.At(75, 148), kGreen));
  EXPECT_TRUE(Near(big.At(225, 225), kBlue)) << "a missing picture draws its plain colour";
  // Drawn at the size it was decoded for: the same texture, nothing decoded again.
  list.Clear();
  Add(list, Box(0, 0, 200, 200, {1, 1, 1, 1}, "bands"));
  big.Render(list);
  EXPECT_EQ(images.loads(), 1);
}

// Starting a decode costs a thread: a caller short of time starts one and leaves the rest for
// its next call.
TEST_F(RendererTest, DecodesAheadStopStartingWhenTheTimeIsUp) {
  SoftwareTarget big(256, 256);
  platform::ImageCache& images = big.images();
  const std::vector<platform::ImageCache::Wanted> wanted{{"bands", 100, 100}, {"bands", 200, 200}};
  auto up = [] { return true; };
  EXPECT_FALSE(images.Prefetch(wanted, up));
  EXPECT_TRUE(images.Holds("bands", 100, 100));
  EXPECT_FALSE(images.Holds("bands", 200, 200));
  EXPECT_TRUE(images.Prefetch(wanted, up)) << "the one left is started now";
  EXPECT_TRUE(images.Holds("bands", 200, 200));
  EXPECT_TRUE(images.Prefetch(wanted, up)) << "nothing left to start";
  images.WaitForPrefetch();
}

// At start the pictures decode before the window and its renderer exist: once the renderer
// comes, those decodes become its textures, each picture decoded once.
TEST_F(RendererTest, PicturesDecodedBeforeTheRendererExistsServeItOnceItComes) {
  SoftwareTarget target(256, 256);
  platform::ImageCache early(nullptr, ZENTARA_TEST_DIR "/platform");
  early.Prefetch({{"bands", 200, 200}});
  EXPECT_TRUE(early.Holds("bands", 200, 200));
  EXPECT_EQ(early.Get("bands", 200, 200), nullptr) << "no texture without a renderer";
  early.SetRenderer(target.renderer());
  SDL_Texture* texture = early.Get("bands", 200, 200);
  ASSERT_NE(texture, nullptr) << "not taken for missing while there was no renderer";
  EXPECT_EQ(early.loads(), 1);
  EXPECT_EQ(early.loadsDecodedAhead(), 1) << "the early decode became the texture";
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(std::max(w, h), 200);
}

}  // namespace

namespace {

// The nine pieces of a sliced picture over [x0, x1] x [y0, y1], borders of `border` pixels on
// screen and a quarter of the picture's width and height in it, as the toolkit emits them.
void AddSliced(ui::DrawList& list, float x0, float y0, float x1, float y1, float border,
               Color color, std::string_view texture) {
  const ui::DrawQuad whole = Box(x0, y0, x1, y1, color, texture);
  const float xs[4] = {x0, x0 + border, x1 - border, x1},
              ys[4] = {y1, y1 - border, y0 + border, y0};
  const float us[4] = {0, 0.25f, 0.75f, 1}, vs[4] = {0, 0.25f, 0.75f, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      ui::DrawQuad q = whole;
      const int cx[4] = {i, i, i + 1, i + 1}, cy[4] = {j, j + 1, j + 1, j};
      for (int k = 0; k < 4; ++k) q.vertices[k] = {{xs[cx[k]], ys[cy[k]]}, {us[cx[k]], vs[cy[k]]}};
      Add(list, q);
    }
}

// A picture whose drawn size changes from frame to frame (a window growing open, an icon
// swelling) is drawn from the texture it has, scaled, and gets the texture of its size only once
// it rests there a frame: then it shows what a picture that jumped there shows.
TEST(RendererStandIn, AGrowingPictureMakesNoTextureUntilItRests) {
  struct Case {
    const char* what;
    bool sliced;
  };
  for (Case k : {Case{"whole", false}, Case{"sliced", true}}) {
    SCOPED_TRACE(k.what);
    ui::DrawList list;
    SoftwareTarget grown(256, 256), jumped(256, 256);
    auto frame = [&](SoftwareTarget& t, float size) {
      list.Clear();
      if (k.sliced)
        AddSliced(list, 0, 0, size, size, 16, {1, 1, 1, 1}, "bands");
      else
        Add(list, Box(0, 0, size, size, {1, 1, 1, 1}, "bands"));
      t.Render(list);
    };
    frame(grown, 100);
    const int64_t made = grown.images().texturesMade();
    for (int s = 104; s <= 200; s += 4) {
      frame(grown, static_cast<float>(s));
      // Upright, over its whole box.
      EXPECT_TRUE(Near(grown.At(s / 2, 1), kRed)) << s;
      EXPECT_TRUE(Near(grown.At(s / 2, s - 2), kGreen)) << s;
      EXPECT_EQ(grown.Count(s, 0, 256, 256, kRed) + grown.Count(s, 0, 256, 256, kGreen), 0) << s;
    }
    EXPECT_EQ(grown.images().texturesMade(), made) << "none for the sizes it passed through";
    frame(grown, 200);
    EXPECT_GT(grown.images().texturesMade(), made) << "its own once it rests";

    for (float s : {100.0f, 200.0f, 200.0f}) frame(jumped, s);
    EXPECT_EQ(DifferingPixels(grown, jumped), 0);
  }
}

// Sliding by fractions of a pixel, a picture's rounded edges make it a pixel wider in some
// frames: while it moves, that makes no texture either.
TEST(RendererStandIn, APictureSlidingAPixelWiderMakesNoTexture) {
  SoftwareTarget target(256, 256);
  ui::DrawList list;
  auto frame = [&](float x) {
    list.Clear();
    Add(list, Box(x, 0, x + 100.2f, 100, {1, 1, 1, 1}, "bands"));
    target.Render(list);
  };
  frame(0);
  const int64_t made = target.images().texturesMade();
  for (int i = 1; i <= 10; ++i) {
    const float x = 0.3f * static_cast<float>(i);  // 100 or 101 pixels wide, by where it is
    frame(x);
    const int left = static_cast<int>(std::lround(x));
    EXPECT_TRUE(Near(target.At(left + 50, 1), kRed)) << i;
    EXPECT_TRUE(Near(target.At(left + 50, 98), kGreen)) << i;
  }
  EXPECT_EQ(target.images().texturesMade(), made);
}

// A backdrop repeating every 49.5 pixels keeps one texture wherever it slides: where it is drawn
// shifts its corners by float noise, and a repeat on the half pixel must not round either way.
TEST(RendererStandIn, ARepeatOnAHalfPixelKeepsOneTextureWhereverItIs) {
  SoftwareTarget target(256, 256);
  ui::DrawList list;
  auto frame = [&](float y) {
    list.Clear();
    ui::DrawQuad q = Box(0, y, 99, y + 99, {1, 1, 1, 1}, "bands");
    for (auto& v : q.vertices) v.uv = {v.uv.x * 2 + 0.25f, v.uv.y * 2};
    Add(list, q);
    target.Render(list);
  };
  frame(0);
  const int64_t made = target.images().texturesMade();
  for (int i = 1; i <= 40; ++i) frame(0.37f * static_cast<float>(i) + 100.0f / 3);
  EXPECT_EQ(target.images().texturesMade(), made);
}

// Repaints limited to each box draw there exactly what a whole frame draws, and nothing outside
// it: what lets the painter repaint only what changed.
// With `under`, the commands before it are first composed into a picture of their own, and each
// repaint copies them from there.
void ExpectRepaintsLikeTheWholeFrame(SoftwareTarget& target, platform::Renderer& renderer,
                                     const ui::DrawList& list,
                                     const std::vector<platform::PixelBox>& boxes,
                                     size_t under = 0) {
  const int w = target.width(), h = target.height();
  target.Render(list);
  std::vector<Pixel> whole;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) whole.push_back(target.At(x, y));
  const Pixel kJunk{255, 0, 255, 255};
  std::vector<platform::DamageTracker::Item> items;
  SDL_Texture* layer = nullptr;
  if (under > 0) {
    layer = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              w, h);
    ASSERT_NE(layer, nullptr);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    renderer.Measure(list, items);
    items.resize(under);
    SDL_SetRenderTarget(target.renderer(), layer);
    renderer.Repaint(list, items, {0, 0, w, h}, {0, 0, 0, 1});
    SDL_SetRenderTarget(target.renderer(), nullptr);
  }
  for (const platform::PixelBox& box : boxes) {
    SCOPED_TRACE(::testing::Message()
                 << box.x0 << "," << box.y0 << " - " << box.x1 << "," << box.y1);
    renderer.Clear({1, 0, 1, 1});
    renderer.Measure(list, items);
    renderer.Repaint(list, items, box, {0, 0, 0, 1}, layer, under);
    target.Flush();
    int wrong = 0, leaked = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Pixel p = target.At(x, y);
        bool inside = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
        if (inside && !Near(p, whole[size_t(y) * w + x], 0)) ++wrong;
        if (!inside && !Near(p, kJunk, 0)) ++leaked;
      }
    EXPECT_EQ(wrong, 0) << "pixels unlike the whole frame";
    EXPECT_EQ(leaked, 0) << "pixels drawn outside the box";
  }
  if (layer) SDL_DestroyTexture(layer);
}

TEST(RendererRepaint, ARepaintOfAnyBoxGivesThePixelsOfTheWholeFrame) {
  SoftwareTarget target(160, 120);
  platform::Renderer renderer(target.renderer(), target.images(), target.texts());
  ui::DrawList list;
  // A backdrop repeating two and a half times across, shifted by a fraction of a repeat.
  ui::DrawQuad backdrop = Box(0, 0, 160, 120, {1, 1, 1, 1}, "checker");
  for (auto& v : backdrop.vertices) v.uv = {v.uv.x * 2.5f + 0.3f, v.uv.y * 1.5f};
  Add(list, backdrop);
  AddSliced(list, 10.4f, 8.6f, 97.3f, 51.2f, 9.5f, {1, 1, 1, 1}, "checker");
  AddSliced(list, 60.2f, 40.5f, 150.7f, 110.1f, 14, {0.8f, 1, 0.6f, 0.7f}, "checker");
  // Half-transparent and tinted, drawn at a size that is not the picture's.
  Add(list, Box(20.5f, 60.3f, 75.6f, 101.4f, {1, 0.5f, 0.5f, 0.6f}, "checker"));
  // A horizontal fill cut at 60 %, and one cut by a clip rectangle.
  ui::DrawQuad fill = Box(100.2f, 6.7f, 150.8f, 36.1f, {1, 1, 1, 1}, "checker");
  for (int k : {2, 3}) {
    fill.vertices[k].position.x = 100.2f + 0.6f * 50.6f;
    fill.vertices[k].uv.x = 0.6f;
  }
  Add(list, fill);
  ui::DrawQuad clipped = Box(5.3f, 95.2f, 60.1f, 118.6f, {1, 1, 1, 0.9f}, "checker");
  clipped.clip = {true, 12.6f, 99.4f, 30.2f, 40};
  Add(list, clipped);
  Add(list, Box(70.5f, 70.5f, 90.5f, 80.5f, {0.2f, 0.3f, 0.9f, 0.5f}));  // plain, see-through

  ExpectRepaintsLikeTheWholeFrame(target, renderer, list,
                                  {
                                      {0, 0, 160, 120},    // everything
                                      {15, 10, 22, 60},    // through a sliced corner, its edge
                                                           // and the next corner
                                      {50, 20, 51, 21},    // one pixel
                                      {63, 0, 67, 120},    // across where the backdrop repeats
                                      {100, 5, 131, 40},   // the fill's cut edge
                                      {0, 90, 40, 120},    // the clip's edge
                                      {33, 61, 112, 104},  // where everything overlaps
                                  });
  // The same with the backdrop and the sliced pictures composed under the rest, or all but the
  // last command.
  for (size_t under : {size_t{3}, list.commands.size() - 1}) {
    SCOPED_TRACE(::testing::Message() << under << " commands composed under the rest");
    ExpectRepaintsLikeTheWholeFrame(
        target, renderer, list, {{0, 0, 160, 120}, {15, 10, 22, 60}, {33, 61, 112, 104}}, under);
  }
}

// What lies under the opaque part of a picture is left out of repaints there, with the same
// pixels: not under its rounded corners, nor under a copy of it that is not fully opaque.
TEST(RendererRepaint, WhatAnOpaquePictureHidesIsLeftOutWithTheSamePixels) {
  SoftwareTarget target(160, 120);
  platform::Renderer renderer(target.renderer(), target.images(), target.texts());
  ui::DrawList list;
  Add(list, Box(0, 0, 160, 120, {1, 1, 1, 1}, "checker"));
  Add(list, Box(20.5f, 30.3f, 95.6f, 91.4f, {1, 0.5f, 0.5f, 0.6f}, "checker"));
  Add(list, Box(40, 50, 60, 70, {0.2f, 0.9f, 0.3f, 1}));  // plain, opaque
  Add(list, Box(31, 21, 37, 27, {0.9f, 0.2f, 0.2f, 1}));  // under the card's rounded corner
  Add(list, Box(30.2f, 20.4f, 126.6f, 98.1f, {1, 1, 1, 1}, "card"));
  Add(list, Box(110.3f, 60.2f, 150.5f, 110.6f, {1, 1, 1, 0.8f}, "card"));  // see-through
  Add(list, Box(70.5f, 40.5f, 90.5f, 50.5f, {0.2f, 0.3f, 0.9f, 0.5f}));    // over the card

  std::vector<platform::DamageTracker::Item> items;
  renderer.Measure(list, items);
  ASSERT_EQ(items.size(), 7u);
  const platform::PixelBox card = items[4].cover;
  EXPECT_FALSE(card.empty()) << "the card's inside is opaque";
  EXPECT_TRUE(card.Intersect(items[4].box) == card);
  EXPECT_LT(card.area(), items[4].box.area()) << "its rounded corners are not";
  EXPECT_TRUE(items[5].cover.empty()) << "a see-through copy hides nothing";
  EXPECT_FALSE(items[2].cover.empty()) << "an opaque plain colour does";

  // The cover's own edges are opaque to the last pixel: a repaint of one of them draws nothing
  // under it.
  const std::vector<platform::PixelBox> boxes = {
      {0, 0, 160, 120},                          // everything
      {50, 40, 80, 70},                          // inside the card
      {28, 18, 40, 30},                          // across its rounded corner
      {30, 20, 38, 28},                          // what shows under that corner
      {90, 30, 140, 80},                         // across its edge and the other card
      {40, 50, 60, 70},                          // the opaque colour, under the card
      {card.x0, card.y0, card.x0 + 1, card.y1},  // the cover's edges
      {card.x1 - 1, card.y0, card.x1, card.y1},
      {card.x0, card.y0, card.x1, card.y0 + 1},
      {card.x0, card.y1 - 1, card.x1, card.y1},
  };
  ExpectRepaintsLikeTheWholeFrame(target, renderer, list, boxes);
}

}  // namespace

namespace {

// Every size a picture is drawn at gets its own texture of exactly that size, whatever the
// picture's own proportions, so it is copied without scaling; whether it is wholly opaque decides
// whether it is blended.
TEST(ImageCacheSizes, PicturesAreRasterizedAtExactlyTheirDrawnSize) {
  SoftwareTarget target(16, 16);
  platform::ImageCache& images = target.images();
  struct Case {
    const char* name;
    int width, height;
    int wantWidth, wantHeight;
    bool opaque;
    // The opaque rectangle that hides what is under it holds the first box and lies in the
    // second.
    platform::PixelBox solidHolds, solidWithin;
  } cases[] = {
      {"bands", 55, 55, 55, 55, true, {0, 0, 55, 55}, {0, 0, 55, 55}},
      {"bands", 540, 307, 540, 307, true, {0, 0, 540, 307}, {0, 0, 540, 307}},  // out of square
      {"bands", 1, 3, 1, 3, true, {0, 0, 1, 3}, {0, 0, 1, 3}},
      {"checker", 33, 24, 33, 24, false, {}, {0, 0, 33, 24}},
      // Round corners: all but a strip along each edge.
      {"rounded", 40, 20, 40, 20, false, {4, 3, 36, 17}, {0, 0, 40, 20}},
  };
  auto within = [](const platform::PixelBox& outer, const platform::PixelBox& inner) {
    return inner.empty() || outer.Intersect(inner) == inner;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " " << c.width << "x" << c.height);
    const platform::ImageCache::Picture* p = images.Exact(c.name, c.width, c.height);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, c.wantWidth);
    EXPECT_EQ(p->height, c.wantHeight);
    EXPECT_EQ(p->opaque, c.opaque);
    EXPECT_TRUE(within(p->solid, c.solidHolds) && within(c.solidWithin, p->solid))
        << p->solid.x0 << "," << p->solid.y0 << " - " << p->solid.x1 << "," << p->solid.y1;
    EXPECT_EQ(images.Exact(c.name, c.width, c.height), p) << "kept, not made again";
  }
  EXPECT_EQ(images.Exact("no such picture", 10, 10), nullptr);
}

// A picture whose proportions fit the drawn size when rasterized for its height (or width) is
// rasterized right there, not at a slightly larger size and resampled: its pixels are SDL_image's
// own at that size. Worked both ahead, on a worker, and on the drawing thread.
TEST(ImageCacheSizes, APictureThatFitsItsDrawnSizeIsNotResampled) {
  struct Case {
    int width, height;
    bool byHeight, ahead;
  } cases[] = {{62, 109, true, false},
               {46, 80, true, false},
               {85, 150, false, false},
               {62, 109, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.ahead ? " ahead" : ""));
    SoftwareTarget target(16, 16);
    platform::ImageCache& images = target.images();
    if (c.ahead) images.Prefetch({{"tall", c.width, c.height}});
    const platform::ImageCache::Picture* p = images.Exact("tall", c.width, c.height);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->surface, nullptr);
    EXPECT_EQ(images.loads(), 1);
    SDL_RWops* rw = SDL_RWFromFile(ZENTARA_TEST_DIR "/platform/tall.svg", "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, c.byHeight ? 0 : c.width, c.byHeight ? c.height : 0);
    SDL_RWclose(rw);
    ASSERT_NE(raw, nullptr);
    SDL_Surface* want = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(want, nullptr);
    ASSERT_EQ(want->w, c.width) << "the case does not fit";
    ASSERT_EQ(want->h, c.height);
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
      differing +=
          std::memcmp(static_cast<const Uint8*>(p->surface->pixels) + y * p->surface->pitch,
                      static_cast<const Uint8*>(want->pixels) + y * want->pitch,
                      size_t(c.width) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows unlike SDL_image's own rasterization";
    SDL_FreeSurface(want);
  }
}

}  // namespace
