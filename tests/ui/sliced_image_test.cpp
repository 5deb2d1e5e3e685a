#include <gtest/gtest.h>

#include <string>

#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/DrawList.h"
#include "ui/Image.h"
#include "ui_fixture.h"

using engine::Vec2;

namespace {

struct SlicedImage : UiTest {
  ui::DrawList list;

  // A 300 x 100 element centred on the canvas showing a 100 x 50 picture with a 20-pixel
  // border on the left and right, 10 at the bottom and 15 at the top.
  ui::Image& Panel(Vec2 size = {300, 100}) {
    auto& rt = Element(root(), "panel", {0, 0}, size);
    auto& img = rt.gameObject().AddComponent<ui::Image>();
    img.sprite = "panel_bg";
    img.type = ui::ImageType::Sliced;
    img.spritePixelSize = {100, 50};
    img.border = {20, 10, 20, 15};
    return img;
  }
  void Build() {
    list.Clear();
    ui::BuildDrawList(*canvas, 1080, 1920, list);
  }
  // Lower-left and upper-right screen corners of a quad's polygon, as canvas points.
  static void Box(const ui::DrawQuad& q, Vec2& lo, Vec2& hi) {
    lo = {q.vertices[0].position.x, 1920 - q.vertices[0].position.y};
    hi = {q.vertices[2].position.x, 1920 - q.vertices[2].position.y};
  }
};

TEST_F(SlicedImage, NinePiecesKeepTheBorderAtItsOwnSize) {
  Panel();
  Build();
  ASSERT_EQ(list.quads.size(), 9u);
  ASSERT_EQ(list.commands.size(), 9u);
  // The element spans x 390 .. 690 and y 910 .. 1010 on the canvas.
  const float xs[4] = {390, 410, 670, 690};
  const float ys[4] = {910, 920, 995, 1010};
  const float us[4] = {0, 0.2f, 0.8f, 1};
  const float vs[4] = {0, 0.2f, 0.7f, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const ui::DrawQuad& q = list.quads[j * 3 + i];
      SCOPED_TRACE("piece " + std::to_string(j * 3 + i));
      EXPECT_EQ(q.texture, "panel_bg");
      ASSERT_EQ(q.vertexCount, 4);
      Vec2 lo, hi;
      Box(q, lo, hi);
      EXPECT_NEAR(lo.x, xs[i], 1e-3);
      EXPECT_NEAR(hi.x, xs[i + 1], 1e-3);
      EXPECT_NEAR(lo.y, ys[j], 1e-3);
      EXPECT_NEAR(hi.y, ys[j + 1], 1e-3);
      EXPECT_NEAR(q.vertices[0].uv.x, us[i], 1e-6);
      EXPECT_NEAR(q.vertices[2].uv.x, us[i + 1], 1e-6);
      EXPECT_NEAR(q.vertices[0].uv.y, vs[j], 1e-6);
      EXPECT_NEAR(q.vertices[2].uv.y, vs[j + 1], 1e-6);
      // The whole element, so the picture is rasterized once for all nine pieces.
      EXPECT_EQ(q.corners[0], (Vec2{390, 1920 - 910}));
      EXPECT_EQ(q.corners[2], (Vec2{690, 1920 - 1010}));
    }
}

TEST_F(SlicedImage, BorderWiderThanTheElementShrinksToFit) {
  ui::Image& img = Panel({30, 100});
  img.borderScale = 2;  // 40 + 40 units wanted across 30
  Build();
  // No room for a middle column: two columns of three.
  ASSERT_EQ(list.quads.size(), 6u);
  Vec2 lo, hi;
  Box(list.quads[0], lo, hi);
  EXPECT_NEAR(hi.x - lo.x, 15, 1e-3);
  // The rows keep the scaled border: 20 at the bottom, 30 at the top.
  EXPECT_NEAR(hi.y - lo.y, 20, 1e-3);
  Box(list.quads[5], lo, hi);
  EXPECT_NEAR(hi.y - lo.y, 30, 1e-3);
}

TEST_F(SlicedImage, WithoutWhatSlicingNeedsItIsDrawnWhole) {
  struct Case {
    const char* what;
    void (*change)(ui::Image&);
  };
  const Case cases[] = {
      {"simple", [](ui::Image& i) { i.type = ui::ImageType::Simple; }},
      {"no picture size",
       [](ui::Image& i) {
         i.spritePixelSize = {0, 0};
       }},
      {"no border", [](ui::Image& i) { i.border = {}; }},
      {"border wider than the picture", [](ui::Image& i) { i.border.left = 90; }},
      {"a fill",
       [](ui::Image& i) {
         i.fillMethod = ui::FillMethod::Horizontal;
         i.SetFillAmount(0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Image& img = Panel();
    c.change(img);
    Build();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].texture, "panel_bg");
    engine::DestroyImmediate(img.gameObject());
  }
  // A plain colour has no picture to slice.
  ui::Image& plain = Panel();
  plain.sprite.clear();
  Build();
  EXPECT_EQ(list.quads.size(), 1u);
}

TEST_F(SlicedImage, ButtonShowsItsDisabledPictureInsteadOfTheTint) {
  ui::Image& img = Panel();
  img.sprite = "button_bg";
  auto& button = img.gameObject().AddComponent<ui::Button>();
  button.disabledSprite = "button_disabled";

  button.SetInteractable(false);
  Build();
  ASSERT_EQ(list.quads.size(), 9u);
  for (const ui::DrawQuad& q : list.quads) {
    EXPECT_EQ(q.texture, "button_disabled");
    EXPECT_EQ(q.color, (engine::Color{1, 1, 1, 1}));  // no grey tint on top of the picture
  }
  EXPECT_EQ(img.sprite, "button_bg");

  button.SetInteractable(true);
  Build();
  for (const ui::DrawQuad& q : list.quads) EXPECT_EQ(q.texture, "button_bg");

  // Without a disabled picture the tint stands, and a swap that was showing is undone.
  button.SetInteractable(false);
  button.disabledSprite.clear();
  button.RefreshTint();
  Build();
  EXPECT_EQ(list.quads[0].texture, "button_bg");
  EXPECT_EQ(list.quads[0].color, button.disabledColor);
}

}  // namespace
