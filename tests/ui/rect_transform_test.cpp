/*
 * Exercises the rectangle maths of the UI by building elements on a canvas and comparing corners,
 * sizes, angles and converted points with values worked out by hand. The tests share the fixture's
 * root and its 1080 x 1920 canvas, whose centre is (540, 960) with y pointing up, while screen
 * pixels count y downwards. An element is created with a position and size first, then its
 * anchors, pivot, turn or scale are changed and the result is read straight back, with no engine
 * frame stepped in between.
 */
#include <gtest/gtest.h>

#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui_fixture.h"

using engine::Vec2;
using engine::Vec3;
using ui::RectTransform;

namespace {

// Compares two opposite corners, index 0 as lower-left and index 2 as upper-right, in canvas
// units. That settles an upright rectangle but would not pin down a turned one.
void ExpectBox(const RectTransform& rt, Vec2 bl, Vec2 tr) {
  Vec2 c[4];
  rt.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, bl.x, 1e-3);
  EXPECT_NEAR(c[0].y, bl.y, 1e-3);
  EXPECT_NEAR(c[2].x, tr.x, 1e-3);
  EXPECT_NEAR(c[2].y, tr.y, 1e-3);
}

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  Vec2 bl, tr;  // expected canvas corners
};

using RectLayout = UiTest;

// Size is the anchor span times the parent's size plus sizeDelta, and pos offsets the pivot from
// the anchors. For the top strip, the width is 1080 - 100 = 980 and the pivot lands at (540, 1920
// - 10), so the box runs from x 50 to 1030 and y 1830 to 1910.
TEST_F(RectLayout, AnchorsAndPivotPlaceTheRectangleInTheCanvas) {
  const LayoutCase cases[] = {
      {"centre point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {490, 935},
       {590, 985}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {10, 20},
       {1070, 1900}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {200, 100}, {30, 1780}, {230, 1880}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 80}, {50, 1830}, {1030, 1910}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {10, 10}, {1065, 5}, {1075, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& rt = Element(root(), c.name, c.pos, c.sizeDelta);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    ExpectBox(rt, c.bl, c.tr);
    EXPECT_NEAR(rt.size().x, c.tr.x - c.bl.x, 1e-3);
    EXPECT_NEAR(rt.size().y, c.tr.y - c.bl.y, 1e-3);
  }
}

TEST_F(RectLayout, NestedElementsResolveAgainstTheirParent) {
  auto& panel = Element(root(), "panel", {30, -40}, {200, 100});
  panel.anchorMin = panel.anchorMax = panel.pivot = {0, 1};

  auto& half = Element(panel.gameObject(), "half", {0, 0}, {0, 0});
  half.anchorMin = {0, 0};
  half.anchorMax = {0.5f, 1};
  // The panel covers (30, 1780) to (230, 1880). Half of its 200 width is 100, so the right edge
  // falls at 130.
  ExpectBox(half, {30, 1780}, {130, 1880});

  auto& badge = Element(panel.gameObject(), "badge", {0, 0}, {20, 20});
  badge.anchorMin = badge.anchorMax = {1, 1};
  // Centred on the panel's upper-right corner (230, 1880), so it reaches 10 units to each side and
  // sticks out of its parent.
  ExpectBox(badge, {220, 1870}, {240, 1890});

  // Moving the parent carries the children.
  panel.anchoredPosition = {130, -40};
  ExpectBox(badge, {320, 1870}, {340, 1890});
}

TEST_F(RectLayout, ParentScaleScalesChildrenAboutThePivot) {
  auto& parent = Element(root(), "p", {0, 0}, {100, 100});
  parent.localScale = {2, 2, 1};
  auto& child = Element(parent.gameObject(), "c", {0, 0}, {10, 10});
  child.anchorMin = child.anchorMax = {1, 1};
  // The doubled parent's upper-right corner is at 540 + 100, 960 + 100. The child is centred there
  // and its 10 units become 20, giving 630 to 650 across.
  ExpectBox(child, {630, 1050}, {650, 1070});
}

TEST_F(RectLayout, HeightChangesKeepWidthAndAnchors) {
  auto& win = Element(root(), "win", {0, 0}, {300, 400});
  win.SetHeight(0);
  EXPECT_EQ(win.size().x, 300);
  EXPECT_EQ(win.size().y, 0);
  // With stretched anchors the size is the span plus sizeDelta.
  auto& bar = Element(root(), "bar", {0, 0}, {0, 0});
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0.5f};
  bar.SetHeight(100);
  EXPECT_NEAR(bar.size().y, 100, 1e-3);
  // The anchors already span half of 1920, so reaching a height of 100 takes a sizeDelta of -860.
  EXPECT_NEAR(bar.sizeDelta.y, 100 - 960, 1e-3);
  EXPECT_NEAR(bar.size().x, 1080, 1e-3);
}

TEST_F(RectLayout, RotationAnglesReadBackBetween0And360) {
  struct Case {
    float set, read;
  } cases[] = {{-45, 315},  {0, 0},     {360, 0},   {725, 5},        {-360, 0},
               {-405, 315}, {315, 315}, {-90, 270}, {359.5f, 359.5f}};
  auto& rt = Element(root(), "icon", {0, 0}, {10, 10});
  for (auto c : cases) {
    rt.SetLocalEulerAngles({0, 0, c.set});
    EXPECT_NEAR(rt.localEulerAngles().z, c.read, 1e-3) << "set " << c.set;
  }
  // A tiny negative angle must not read back as 360.
  rt.SetLocalEulerAngles({-1e-6f, -1e-6f, -1e-6f});
  Vec3 e = rt.localEulerAngles();
  for (float v : {e.x, e.y, e.z}) {
    EXPECT_GE(v, 0);
    // In float, 360 - 1e-6 rounds to exactly 360, so adding a full turn to a negative angle is not
    // enough to keep the result below the limit.
    EXPECT_LT(v, 360);
  }
}

TEST_F(RectLayout, RotationAndScaleDecideWhatAHitTestCovers) {
  auto& bar = Element(root(), "bar", {0, 0}, {400, 100});
  // The bar covers x 340 to 740 and y 910 to 1010. After the quarter turn below it covers x 490 to
  // 590 and y 760 to 1160, so both answers swap.
  EXPECT_TRUE(bar.ContainsScreenPoint(Screen(700, 960)));
  EXPECT_FALSE(bar.ContainsScreenPoint(Screen(540, 1100)));

  bar.SetLocalEulerAngles({0, 0, 90});  // now 100 wide and 400 high
  EXPECT_FALSE(bar.ContainsScreenPoint(Screen(700, 960)));
  EXPECT_TRUE(bar.ContainsScreenPoint(Screen(540, 1100)));

  auto& box = Element(root(), "box", {0, 0}, {100, 100});
  box.localScale = {3, 1, 1};
  EXPECT_TRUE(box.ContainsScreenPoint(Screen(680, 960)));
  EXPECT_FALSE(box.ContainsScreenPoint(Screen(540, 1030)));
  box.localScale = {0, 0, 1};  // shrunk away: nothing to hit, no crash
  // A zero scale has no inverse to carry the screen point into the element, so even its own centre
  // must count as a miss.
  EXPECT_FALSE(box.ContainsScreenPoint(Screen(540, 960)));
}

TEST_F(RectLayout, ScreenPointToLocalPointUnderAScaledCanvas) {
  canvas->SetScreenSize(540, 960);  // half size: 0.5 pixels per unit
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  auto& rt = Element(root(), "target", {100, 200}, {200, 200});  // centre at (640, 1160)
  Vec2 local;
  // Pixels are written out here because the fixture's Screen() assumes the full-size window. The
  // centre maps to 640 * 0.5 = 320 and (1920 - 1160) * 0.5 = 380.
  ASSERT_TRUE(rt.ScreenPointToLocalPoint({320, 380}, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // Ten pixels right and ten up are 20 canvas units each way at this scale.
  ASSERT_TRUE(rt.ScreenPointToLocalPoint({330, 370}, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 20, 1e-3);

  // A rotated, scaled element gives the point in its own axes.
  rt.SetLocalEulerAngles({0, 0, 90});
  rt.localScale = {2, 2, 1};
  ASSERT_TRUE(rt.ScreenPointToLocalPoint({330, 370}, local));
  // The canvas offset (20, 20) turned back by 90 degrees is (20, -20), and dividing by the scale
  // of 2 leaves (10, -10).
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, -10, 1e-3);

  // Outside any canvas there is no conversion.
  auto& loose = scene->CreateObject("loose").AddComponent<RectTransform>();
  EXPECT_FALSE(loose.ScreenPointToLocalPoint({0, 0}, local));
}

TEST_F(RectLayout, LetterboxedCanvasMapsBothWays) {
  canvas->SetScreenSize(1000, 1000);  // square window: bars left and right
  // Height is the tighter fit: 1000 / 1920 is smaller than 1000 / 1080. The canvas is then 562.5
  // pixels wide, which leaves a bar of 218.75 on each side.
  float s = 1000.f / 1920.f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
  Vec2 o = canvas->screenOrigin();
  EXPECT_NEAR(o.x, (1000 - 1080 * s) / 2, 1e-3);
  EXPECT_NEAR(o.y, 0, 1e-3);
  Vec2 bl = canvas->CanvasToScreen({0, 0});
  EXPECT_NEAR(bl.x, o.x, 1e-3);
  EXPECT_NEAR(bl.y, 1000, 1e-3);
  for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 777}}) {
    Vec2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
  // engine::Input positions have their origin at the bottom.
  Vec2 flipped = canvas->FromBottomLeft({10, 20});
  // Flips y against the window height, 1000 - 20, and stays in pixels: neither the canvas scale
  // nor the side bars enter into it.
  EXPECT_EQ(flipped, (Vec2{10, 980}));
}

TEST_F(RectLayout, TranslateMovesAlongTheElementsOwnAxesInCanvasUnits) {
  auto& parent = Element(root(), "layer", {0, 0}, {1000, 1000});
  parent.localScale = {2, 2, 1};
  auto& text = Element(parent.gameObject(), "text", {0, 0}, {10, 10});
  Vec2 before = text.TransformPoint({0, 0});
  text.Translate({0, 200});
  Vec2 after = text.TransformPoint({0, 0});
  EXPECT_NEAR(after.x - before.x, 0, 1e-3);
  EXPECT_NEAR(after.y - before.y, 200, 1e-3);  // on the canvas, whatever the parent's scale
  // The parent doubles distances, so 200 canvas units are stored as 100 in the parent's space.
  EXPECT_NEAR(text.anchoredPosition.y, 100, 1e-3);

  // Turned a quarter to the left, its up axis points left.
  text.SetLocalEulerAngles({0, 0, 90});
  before = text.TransformPoint({0, 0});
  text.Translate({0, 50});
  after = text.TransformPoint({0, 0});
  EXPECT_NEAR(after.x - before.x, -50, 1e-3);
  EXPECT_NEAR(after.y - before.y, 0, 1e-3);

  // A parent turned and squashed turns the axis with it but never shortens the move.
  text.SetLocalEulerAngles({0, 0, 0});
  parent.SetLocalEulerAngles({0, 0, -90});
  parent.localScale = {3, 0.5f, 1};
  // Read again because turning and scaling the parent has already moved the text, which sits away
  // from the parent's pivot.
  before = text.TransformPoint({0, 0});
  text.Translate({0, 50});
  after = text.TransformPoint({0, 0});
  // The parent's -90 degrees points the text's up axis right. Its 0.5 scale along that axis would
  // cut the move to 25 if the direction were not brought back to unit length.
  EXPECT_NEAR(after.x - before.x, 50, 1e-3);
  EXPECT_NEAR(after.y - before.y, 0, 1e-3);
}

TEST_F(RectLayout, LocalPositionIsThePivotInParentSpace) {
  auto& rt = Element(root(), "drift", {0, 0}, {50, 50});
  rt.anchorMin = rt.anchorMax = {0, 0};  // anchored at the canvas's lower-left corner
  rt.anchoredPosition = {100, 30};
  Vec3 p = rt.localPosition();
  // Measured from the parent's centre, where the lower-left anchor lies at (-540, -960).
  EXPECT_NEAR(p.x, -540 + 100, 1e-3);
  EXPECT_NEAR(p.y, -960 + 30, 1e-3);
  rt.SetLocalPosition({0, 0, 5});
  // The inverse of the reading above: to put the pivot on the parent's centre, the offset from the
  // corner anchor must be 540 and 960. The depth has no place in the two-dimensional
  // anchoredPosition, so it is checked separately.
  EXPECT_NEAR(rt.anchoredPosition.x, 540, 1e-3);
  EXPECT_NEAR(rt.anchoredPosition.y, 960, 1e-3);
  EXPECT_EQ(rt.localPosition().z, 5);
}

}  // namespace
