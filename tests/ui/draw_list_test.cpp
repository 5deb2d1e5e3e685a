/*
 * Builds small element trees on a test canvas, turns them into draw lists and checks order,
 * colours, corners, clips and text runs. In a list the commands give the drawing order and point
 * by index into quads or labels, and a label points on to a range of runs. BuildDrawList yields
 * what a frame shows, BuildShownPictures its pictures alone, and the two hidden builders what
 * should be prepared in advance. The tests clear the list before each build. Canvas positions
 * count upwards from the centre, while the resulting pixels count downwards from the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/DrawList.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/ImageCopies.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/RawImage.h"
#include "ui/RectMask.h"
#include "ui_fixture.h"

using engine::Vec2;
using ui::DrawCommand;
using ui::DrawList;

namespace {

struct Drawing : UiTest {
  DrawList list;

  // The name doubles as the sprite, which is how Order can report pictures by name. With the
  // defaults a picture on the root covers x 490 to 590 and y 910 to 1010 of the canvas.
  ui::Image& Picture(engine::GameObject& parent, std::string name, Vec2 pos = {0, 0},
                     Vec2 size = {100, 100}) {
    auto& rt = Element(parent, name, pos, size);
    auto& img = rt.gameObject().AddComponent<ui::Image>();
    img.sprite = name;
    return img;
  }
  // By default the window is as large as the canvas, so one canvas unit is one pixel. Tests that
  // pass 540 x 960 get everything at half size.
  void Build(int w = 1080, int h = 1920) {
    list.Clear();
    ui::BuildDrawList(*canvas, w, h, list);
  }
  // Picture names and label texts in drawing order.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (auto& c : list.commands) {
      // The index counts within the array for the command's kind, so quad 0 and label 0 can both
      // occur in one list.
      if (c.kind == DrawCommand::Kind::Quad) {
        out.emplace_back(list.quads[c.index].texture);
      } else {
        auto& l = list.labels[c.index];
        std::string t;
        // A label split by colour tags comes out whole: the runs "a " and "b" read as "a b".
        for (uint32_t i = 0; i < l.runCount; ++i) t += list.runs[l.firstRun + i].text;
        out.push_back(t);
      }
    }
    return out;
  }
};

TEST_F(Drawing, OrderFollowsSiblingOrder) {
  auto& panel = Picture(root(), "panel");
  Picture(panel.gameObject(), "a");
  auto& b = Picture(panel.gameObject(), "b");
  Picture(b.gameObject(), "b-child");
  auto& caption = Element(panel.gameObject(), "caption", {0, 0}, {200, 50});
  caption.gameObject().AddComponent<ui::Label>().SetText("YATIRIMLAR");
  Build();
  // A parent comes before its children, and a child's whole subtree before the next sibling:
  // "b-child" precedes the caption although the caption is higher up the tree.
  EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "a", "b", "b-child", "YATIRIMLAR"}));

  panel.gameObject().child(0)->SetAsLastSibling();  // "a" to the front
  // Switching off an element drops its subtree as well, so "b-child" disappears with "b".
  b.gameObject().SetActive(false);
  Build();
  EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "YATIRIMLAR", "a"}));
}

TEST_F(Drawing, GroupAlphaMultipliesDownTheTree) {
  auto& outer = Picture(root(), "outer");
  outer.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
  auto& inner = Picture(outer.gameObject(), "inner");
  inner.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
  auto& leaf = Picture(inner.gameObject(), "leaf");
  leaf.SetColor({1, 0, 0, 0.8f});
  auto& text = Element(inner.gameObject(), "text", {0, 0}, {100, 50});
  auto& label = text.gameObject().AddComponent<ui::Label>();
  label.SetText("x");
  label.SetColor({1, 1, 1, 0.5f});
  Picture(root(), "outside");
  Build();
  // A group also fades the picture on its own element. The products are 0.5 for outer, 0.5 * 0.5 =
  // 0.25 for inner and 0.25 * 0.8 = 0.2 for leaf, while "outside" has no group above it and stays
  // at 1.
  ASSERT_EQ(list.quads.size(), 4u);
  EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list.quads[2].color.r, 1);
  EXPECT_FLOAT_EQ(list.quads[3].color.a, 1);
  ASSERT_EQ(list.labels.size(), 1u);
  // The groups' 0.25 times the label's own 0.5. The product is kept on the label and not in its
  // runs, so a fade needs no new rasterized text.
  EXPECT_FLOAT_EQ(list.labels[0].alpha, 0.125f);
  // The rasterized text does not change with the alpha.
  EXPECT_FLOAT_EQ(list.runs[0].color.a, 1);

  // At zero the group's whole subtree leaves the list instead of being listed as invisible.
  outer.gameObject().GetComponent<ui::CanvasGroup>()->alpha = 0;
  Build();
  EXPECT_EQ(Order(), (std::vector<std::string>{"outside"}));
}

TEST_F(Drawing, ColoursLeavingTheirRangeAreClampedOrHidden) {
  auto& bright = Picture(root(), "bright");
  bright.SetColor({2, -1, 0.5f, 3});
  auto& fading = Element(root(), "fading", {0, 0}, {100, 50});
  auto& label = fading.gameObject().AddComponent<ui::Label>();
  label.SetText("+12 $");
  label.SetColor({1, 1, 1, -0.2f});  // a fade that ran past zero
  Build();
  // Each channel is clamped to the range 0 to 1, so 2 becomes 1 and -1 becomes 0. The label's
  // alpha of -0.2 counts as zero, and it gets no entry at all.
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_EQ(list.quads[0].color, (engine::Color{1, 0, 0.5f, 1}));
  EXPECT_TRUE(list.labels.empty());
}

TEST_F(Drawing, CornersAreScreenPixelsInsideTheLetterbox) {
  auto& bg = Picture(root(), "bg");
  bg.rectTransform()->StretchToParent();
  Build(1000, 1000);
  // The height is the tighter side: 1000 / 1920 is about 0.5208, which makes the canvas 562.5
  // pixels wide and leaves a bar of 218.75 on either side.
  float s = 1000.f / 1920.f, left = (1000 - 1080 * s) / 2;
  EXPECT_FLOAT_EQ(list.scaleFactor, s);
  EXPECT_NEAR(list.canvasArea.x, left, 1e-3);
  EXPECT_NEAR(list.canvasArea.width, 1080 * s, 1e-3);
  const auto& q = list.quads[0];
  // Corners run from the bottom left to the top left, top right and bottom right. Screen y grows
  // downwards, so the bottom has y 1000, whereas texture coordinates start at the bottom with 0.
  Vec2 want[4] = {{left, 1000}, {left, 0}, {1000 - left, 0}, {1000 - left, 1000}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.corners[i].x, want[i].x, 1e-2) << i;
    EXPECT_NEAR(q.corners[i].y, want[i].y, 1e-2) << i;
  }
  ASSERT_EQ(q.vertexCount, 4);
  EXPECT_EQ(q.vertices[0].uv, (Vec2{0, 0}));
  EXPECT_EQ(q.vertices[2].uv, (Vec2{1, 1}));

  // Rotation is baked into the corners.
  auto& icon = Picture(root(), "icon", {0, 0}, {100, 100});
  // A quarter turn counter-clockwise about the centre (540, 960) takes the corner at (-50, -50) to
  // (50, -50), which is the pixel (590, 1010).
  icon.rectTransform()->SetLocalEulerAngles({0, 0, 90});
  Build();
  const auto& r = list.quads[1];
  EXPECT_NEAR(r.corners[0].x, 590, 1e-2);  // bottom-left turned to the bottom-right
  EXPECT_NEAR(r.corners[0].y, 1010, 1e-2);
}

TEST_F(Drawing, FillsArriveAlreadyCut) {
  auto& bar = Picture(root(), "bar", {0, 0}, {200, 100});  // x 440..640, screen y 910..1010
  bar.fillMethod = ui::FillMethod::Horizontal;
  bar.SetFillAmount(0.25f);
  Build();
  auto& q = list.quads[0];
  ASSERT_EQ(q.vertexCount, 4);
  // A quarter of the 200 pixels is 50, so the cut lies at 440 + 50 = 490, and the texture is cut
  // at 0.25 to match instead of being squeezed.
  EXPECT_NEAR(q.vertices[2].position.x, 490, 1e-3);
  EXPECT_NEAR(q.vertices[2].uv.x, 0.25f, 1e-6);
  EXPECT_NEAR(q.corners[2].x, 640, 1e-3);  // the full rectangle stays known

  bar.fillMethod = ui::FillMethod::Radial360;  // from the bottom, clockwise, half a turn
  bar.SetFillAmount(0.5f);
  Build();
  auto& r = list.quads[0];
  ASSERT_EQ(r.vertexCount, 5);
  // The polygon starts at the centre and goes on to the bottom middle, the two left corners and
  // the top middle. Clockwise from the bottom means passing the left side first.
  Vec2 uv[5] = {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(r.vertices[i].uv.x, uv[i].x, 1e-5) << i;
    EXPECT_NEAR(r.vertices[i].uv.y, uv[i].y, 1e-5) << i;
  }
  bar.SetFillAmount(0.9f);
  Build();
  // At nine tenths the sweep has passed all four corners: centre, start, four corners and end make
  // seven vertices.
  EXPECT_EQ(list.quads[0].vertexCount, 7);

  // An empty fill adds no quad, not one without area.
  bar.SetFillAmount(0);
  Build();
  EXPECT_TRUE(list.quads.empty());
  bar.SetFillAmount(7);  // clamped
  EXPECT_EQ(bar.fillAmount(), 1);
}

TEST_F(Drawing, RawImageScrollsItsTextureRectangle) {
  auto& rt = Element(root(), "backdrop", {0, 0}, {1080, 1920});
  auto& raw = rt.gameObject().AddComponent<ui::RawImage>();
  raw.texture = "borsa_arka";
  raw.uvRect = {1.25f, 0, 1, 1};
  Build();
  auto& q = list.quads[0];
  EXPECT_EQ(q.texture, "borsa_arka");
  // The rectangle is handed on as it is, from 1.25 to 1.25 + 1 = 2.25, without being wrapped into
  // 0 to 1. Repeating the picture is left to whoever samples the texture.
  EXPECT_NEAR(q.vertices[0].uv.x, 1.25f, 1e-6);
  EXPECT_NEAR(q.vertices[2].uv.x, 2.25f, 1e-6);
}

TEST_F(Drawing, MasksClipTheirSubtree) {
  auto& view = Picture(root(), "view", {0, 0}, {400, 300});
  view.gameObject().AddComponent<ui::RectMask>();
  Picture(view.gameObject(), "row", {0, 0}, {400, 1000});
  Picture(root(), "free");
  Build(540, 960);
  ASSERT_EQ(list.quads.size(), 3u);
  EXPECT_FALSE(list.quads[0].clip.enabled);  // the mask's own picture is not clipped
  const auto& clip = list.quads[1].clip;
  EXPECT_TRUE(clip.enabled);
  // The view covers x 340 to 740 and y 810 to 1110 on the canvas. Halved for this window that is x
  // 170 to 370 and y 405 to 555.
  EXPECT_NEAR(clip.x, 170, 1e-3);
  EXPECT_NEAR(clip.y, 405, 1e-3);
  EXPECT_NEAR(clip.width, 200, 1e-3);
  EXPECT_NEAR(clip.height, 150, 1e-3);
  EXPECT_FALSE(list.quads[2].clip.enabled);

  // A mask inside a mask clips to both.
  auto& inner = Picture(view.gameObject(), "inner", {150, 0}, {200, 100});
  inner.gameObject().AddComponent<ui::RectMask>();
  Picture(inner.gameObject(), "deep", {0, 0}, {1000, 1000});
  Build(540, 960);
  ASSERT_EQ(list.quads.size(), 5u);
  // The order is now view, row, inner, deep, free, so index 3 is the picture under both masks.
  // Across, 370 - 295 leaves 75. Down, inner's 455 to 505 lies wholly inside the viewport, so its
  // height of 50 stays.
  const auto& both = list.quads[3].clip;
  // inner spans 295..395 on screen, the viewport 170..370.
  EXPECT_NEAR(both.x, 295, 1e-3);
  EXPECT_NEAR(both.width, 75, 1e-3);
  EXPECT_NEAR(both.y, 455, 1e-3);
  EXPECT_NEAR(both.height, 50, 1e-3);
}

TEST_F(Drawing, LabelRunsCarryTheirPlaceAndVersion) {
  auto& rt = Element(root(), "cash", {0, 0}, {200, 100});  // top-left at (440, 1010)
  rt.localScale = {2, 2, 1};                               // a text pop
  auto& label = rt.gameObject().AddComponent<ui::Label>();
  label.SetFontSize(10);
  label.SetText("a <color=#00FF00>b</color>");
  Build(540, 960);
  ASSERT_EQ(list.labels.size(), 1u);
  const auto& d = list.labels[0];
  // Id and version together tell a backend whether it has seen this text before. The second build
  // at the end of the test must therefore repeat the version.
  EXPECT_EQ(d.labelId, label.id());
  EXPECT_EQ(d.version, label.version());
  EXPECT_FLOAT_EQ(d.scaleY, 1);  // scale 2 on a half-size window
  // The colour change splits the text into two runs, and the tags themselves are not part of
  // either.
  ASSERT_EQ(d.runCount, 2u);
  const auto& a = list.runs[d.firstRun];
  const auto& b = list.runs[d.firstRun + 1];
  EXPECT_EQ(a.text, "a ");
  EXPECT_EQ(b.text, "b");
  EXPECT_EQ(b.color, (engine::Color{0, 1, 0, 1}));
  // Font size 10, doubled by the element's scale and halved by the window.
  EXPECT_FLOAT_EQ(a.pixelSize, 10);
  // The rectangle's top-left corner is (340, 1060) on the canvas with the scale: (170, 430).
  EXPECT_NEAR(a.position.x, 170, 1e-3);
  EXPECT_NEAR(a.position.y, 430, 1e-3);
  // The second run starts where the first ends: two characters of 5 units, at a total scale of 1,
  // are 10 pixels, so 170 + 10.
  EXPECT_NEAR(b.position.x, 180, 1e-3);
  uint64_t v = d.version;
  Build(540, 960);
  EXPECT_EQ(list.labels[0].version, v) << "nothing changed";
}

TEST_F(Drawing, DisabledButtonsShowTheirTint) {
  auto& img = Picture(root(), "button");
  auto& b = img.gameObject().AddComponent<ui::Button>();
  img.SetColor({1, 0.5f, 1, 1});
  b.SetInteractable(false);
  Build();
  // The tint multiplies the image's own colour. The image's alpha is 1, so the alpha checked next
  // is that of the tint alone.
  EXPECT_FLOAT_EQ(list.quads[0].color.g, 0.5f * b.disabledColor.g);
  EXPECT_FLOAT_EQ(list.quads[0].color.a, b.disabledColor.a);
}

TEST_F(Drawing, AFocusedFieldDrawsItsCaret) {
  ui::EventSystem events;
  auto& rt = Element(root(), "field", {0, 0}, {600, 100});
  Picture(rt.gameObject(), "bg", {0, 0}, {600, 100});
  auto& text = Element(rt.gameObject(), "Text", {0, 0}, {600, 100});
  auto& label = text.gameObject().AddComponent<ui::Label>();
  label.SetFontSize(10);
  auto& field = rt.gameObject().AddComponent<ui::InputField>();
  field.textComponent = label.ref<ui::Label>();
  Build();
  // Without focus there is no caret, and the empty label adds no quad either.
  EXPECT_EQ(list.quads.size(), 1u);
  // Pressing and releasing at the centre of the field gives it the focus, which the typed text
  // needs to reach it.
  events.PointerDown(Screen(540, 960));
  events.PointerUp(Screen(540, 960));
  events.TextInput("şu");
  Build();
  ASSERT_EQ(list.quads.size(), 2u);
  // The caret is the last command, so it is drawn over both the background and the text.
  EXPECT_EQ(list.commands.back().kind, DrawCommand::Kind::Quad);
  // The field's left edge is 540 - 300 = 240. The caret counts letters and not bytes: the first
  // letter takes two bytes in UTF-8 but moves it by a single 5.
  EXPECT_NEAR(list.quads[1].corners[0].x, 240 + 10, 1e-3);  // after two letters of 5
}

}  // namespace

TEST_F(Drawing, HiddenLabelsAreTheOnesNotDrawnNowLaidOutAsIfShown) {
  auto text = [&](engine::GameObject& parent, const std::string& name) -> ui::Label& {
    auto& label = Element(parent, name, {0, 0}, {400, 60}).gameObject().AddComponent<ui::Label>();
    label.SetFontSize(20);
    label.SetText(name);
    return label;
  };
  text(root(), "shown");
  auto& closed = Element(root(), "closedPanel", {0, 0}, {500, 500}).gameObject();
  closed.SetActive(false);
  auto& inner = Element(closed, "inner", {0, 0}, {500, 500}).gameObject();
  text(inner, "inClosedPanel");
  auto& faded = Element(root(), "fadedPanel", {0, 0}, {500, 500}).gameObject();
  faded.AddComponent<ui::CanvasGroup>().alpha = 0;
  text(faded, "inFadedPanel");
  text(root(), "clearText").SetColor({1, 1, 1, 0});

  list.Clear();
  // A budget passed by reference: the walk takes one off for each label it has to lay out. A
  // result of true means that no label was left waiting for its layout.
  int layouts = 100;
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  // Three ways to be hidden: a switched-off ancestor, a group at alpha zero and the label's own
  // clear colour. The text that is shown is not listed.
  EXPECT_EQ(Order(), (std::vector<std::string>{"inClosedPanel", "inFadedPanel", "clearText"}));
  EXPECT_EQ(layouts, 97) << "one layout for each of them";
  // Listed as fully opaque, although two of the three are at alpha zero now, so the text can be
  // prepared as it will look once shown.
  for (const auto& l : list.labels) EXPECT_EQ(l.alpha, 1);
  EXPECT_FLOAT_EQ(list.runs[0].pixelSize, 10) << "at the size it would be drawn";
  EXPECT_TRUE(list.quads.empty());

  // Nothing to lay out again: none counts.
  list.Clear();
  layouts = 100;
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  EXPECT_EQ(layouts, 100);

  // Past its share of layouts, a walk leaves the rest for the next one.
  text(inner, "newRow1");
  text(inner, "newRow2");
  list.Clear();
  // The one layout goes to "newRow1". "newRow2" is passed over, yet the walk goes on and still
  // lists the later labels, which are laid out already.
  layouts = 1;
  EXPECT_FALSE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"inClosedPanel", "newRow1", "inFadedPanel", "clearText"}));
  list.Clear();
  layouts = 1;
  // The layout done by the previous walk was kept, so this time the single one is free for
  // "newRow2" and the list is complete.
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  EXPECT_EQ(list.labels.size(), 5u);

  // Past its time likewise, whatever layouts are left; those laid out before are still listed.
  text(inner, "newRow3");
  list.Clear();
  layouts = 100;
  // The last argument is asked whether time is up. Here it says so at once, so "newRow3" is not
  // laid out and the budget stays untouched.
  EXPECT_FALSE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts, [] { return true; }));
  EXPECT_EQ(layouts, 100);
  EXPECT_EQ(list.labels.size(), 5u);
}

TEST_F(Drawing, LabelsOutOfSightAreLeftOutOfTheFrameAndListedAsHidden) {
  // Element positions are from the canvas centre; the window is the whole 1080 x 1920 canvas.
  auto text = [&](engine::GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto& label = Element(parent, name, pos, size).gameObject().AddComponent<ui::Label>();
    label.SetFontSize(40);
    // With wrapping on, the long text below would break at its spaces and stay near its narrow box
    // instead of running into the window.
    label.SetWordWrap(false);
    label.SetText(name);
  };
  text(root(), "inside", {0, 0}, {400, 60});
  // Centred on the right edge at x 1080, its box spans 880 to 1280, so part of it is in view and
  // the label is kept.
  text(root(), "acrossTheEdge", {540, 0}, {400, 60});
  text(root(), "belowTheScreen", {0, -3000}, {400, 60});
  // A narrow box left of the window whose text runs on into it.
  text(root(), "runsIntoTheWindow from far off", {-560, 300}, {10, 60});
  auto& view = Element(root(), "list", {0, 600}, {400, 100});
  view.gameObject().AddComponent<ui::RectMask>();
  text(view.gameObject(), "inTheList", {0, 0}, {400, 60});
  // This one lies within the window, 100 above the centre, but outside the list's mask, which
  // spans 550 to 650. The mask alone hides it.
  text(view.gameObject(), "scrolledAway", {0, -500}, {400, 60});

  Build();
  EXPECT_EQ(Order(), (std::vector<std::string>{"inside", "acrossTheEdge",
                                               "runsIntoTheWindow from far off", "inTheList"}));
  list.Clear();
  int layouts = 100;
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 1080, 1920, list, layouts));
  EXPECT_EQ(Order(), (std::vector<std::string>{"belowTheScreen", "scrolledAway"}));
}

TEST_F(Drawing, PicturesOutOfSightAreLeftOutOfTheFrameButNotOutOfTheHiddenOnes) {
  // Element positions are from the canvas centre; the window is the whole 1080 x 1920 canvas.
  Picture(root(), "inside");
  Picture(root(), "acrossTheEdge", {540, 0});
  // Its right edge a pixel short of the window: filtering may still reach into it.
  Picture(root(), "aPixelOff", {-591, 0});
  // Its top edge is 1050 below the centre, past the window's bottom at 960.
  Picture(root(), "belowTheScreen", {0, -1100});
  Picture(root(), "rightOfTheScreen", {700, 0});
  // Off the window as laid out, turned back into it by its parent.
  auto& arm = Element(root(), "arm", {0, 0}, {10, 10});
  arm.SetLocalEulerAngles({0, 0, 90});
  // The parent's quarter turn carries (-700, 0) to (0, -700), which is inside the window. Sight
  // must be tested on the turned corners.
  Picture(arm.gameObject(), "turnedIntoSight", {-700, 0});
  auto& view = Element(root(), "list", {0, 600}, {400, 100});
  view.gameObject().AddComponent<ui::RectMask>();
  Picture(view.gameObject(), "inTheList");
  Picture(view.gameObject(), "scrolledAway", {0, -500});
  // A list pushed off the window hides all of its rows, even one reaching back into it.
  auto& away = Element(root(), "awayList", {0, 1500}, {400, 100});
  away.gameObject().AddComponent<ui::RectMask>();
  // Its own place is the centre of the window, since 1500 - 1500 = 0, but the mask above it spans
  // 1450 to 1550, beyond the top at 960.
  Picture(away.gameObject(), "underAMaskOutOfSight", {0, -1500});

  Build();
  EXPECT_EQ(Order(), (std::vector<std::string>{"inside", "acrossTheEdge", "aPixelOff",
                                               "turnedIntoSight", "inTheList"}));
  list.Clear();
  // Unlike the hidden labels, this list also holds the pictures the frame draws, and it takes no
  // budget because pictures need no layout.
  ui::BuildHiddenPictures(*canvas, 1080, 1920, list);
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"inside", "acrossTheEdge", "aPixelOff", "belowTheScreen",
                                      "rightOfTheScreen", "turnedIntoSight", "inTheList",
                                      "scrolledAway", "underAMaskOutOfSight"}));
}

TEST_F(Drawing, ALabelUnderAMaskOffTheWindowIsNotLaidOutByAFrameButIsPreparedAsHidden) {
  // A closed panel: its list's mask lies wholly below the window.
  auto& view = Element(root(), "viewport", {0, -2000}, {400, 300});
  view.gameObject().AddComponent<ui::RectMask>();
  auto& row = Element(view.gameObject(), "rowText", {0, 0}, {400, 60});
  auto& label = row.gameObject().AddComponent<ui::Label>();
  label.SetFontSize(40);
  label.SetText("row text");

  Build();
  EXPECT_TRUE(list.labels.empty());
  // An empty list alone would not prove that the work was saved. This shows that the frame did not
  // lay out the text for its box.
  EXPECT_FALSE(label.LaidOutFor({400, 60}));

  list.Clear();
  int layouts = 100;
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 1080, 1920, list, layouts));
  EXPECT_EQ(Order(), (std::vector<std::string>{"row text"}));

  // Slid into the window, the list is drawn again.
  view.anchoredPosition = {0, 0};
  Build();
  EXPECT_EQ(Order(), (std::vector<std::string>{"row text"}));
}

TEST_F(Drawing, TextsALabelShowsLaterAreListedWithItsLook) {
  auto& label = Element(root(), "title", {0, 0}, {900, 60}).gameObject().AddComponent<ui::Label>();
  label.SetFontSize(50);
  label.SetBold(true);
  label.SetText("YATIRIMLAR");
  // These are texts the label will show later. They take no part in a frame, which draws the
  // current text alone.
  label.SetTextsAhead({"YETENEKLER", "BORSA <b>VE</b> MARKET"});
  Build(540, 960);
  EXPECT_EQ(Order(), (std::vector<std::string>{"YATIRIMLAR"}));

  list.Clear();
  int layouts = 100;
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  // The current text is missing because the frame draws it already. Markup in the later texts is
  // parsed as usual, so the tags are gone.
  EXPECT_EQ(Order(), (std::vector<std::string>{"YETENEKLER", "BORSA VE MARKET"}));
  // Each later text costs one layout from the same budget as a hidden label.
  EXPECT_EQ(layouts, 98);
  for (const auto& run : list.runs) {
    EXPECT_TRUE(run.bold) << run.text;
    // Size 50 halved by the window. After the change to 40 below, the same texts must come out at
    // 20, so they cannot be kept from the first walk.
    EXPECT_FLOAT_EQ(run.pixelSize, 25) << run.text;
  }
  // They follow the label's look.
  label.SetFontSize(40);
  list.Clear();
  EXPECT_TRUE(ui::BuildHiddenLabels(*canvas, 540, 960, list, layouts));
  ASSERT_FALSE(list.runs.empty());
  EXPECT_FLOAT_EQ(list.runs[0].pixelSize, 20);
}

// The pictures a backend starts decoding before the labels are laid out are exactly those the
// frame then draws, at the same places: none decodes twice, none is missed.
TEST_F(Drawing, ShownPicturesAreTheFramesPicturesWithoutItsLabels) {
  auto& panel = Picture(root(), "panel", {0, 0}, {600, 600});
  panel.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
  Picture(panel.gameObject(), "icon", {-100, 50});
  // A scrolling backdrop is a picture too.
  auto& backdrop = Element(panel.gameObject(), "backdrop", {0, 0}, {500, 500})
                       .gameObject()
                       .AddComponent<ui::RawImage>();
  backdrop.texture = "backdrop";
  backdrop.uvRect = {0.3f, 0, 1.04f, 1};
  Element(panel.gameObject(), "caption", {0, -200}, {400, 60})
      .gameObject()
      .AddComponent<ui::Label>()
      .SetText("YATIRIMLAR");
  auto& masked = Element(root(), "list", {0, 500}, {200, 100}).gameObject();
  masked.AddComponent<ui::RectMask>();
  // Wider than its mask and partly above it, so the comparison below also covers a quad with a
  // clip. Its corners remain those of the full picture.
  Picture(masked, "row", {0, 40}, {300, 100});
  Picture(root(), "closed").gameObject().SetActive(false);
  Build(540, 960);
  ASSERT_EQ(Order(), (std::vector<std::string>{"panel", "icon", "backdrop", "YATIRIMLAR", "row"}));
  // A copy, because the list is cleared and filled again before the two are compared.
  const std::vector<ui::DrawQuad> drawn = list.quads;

  list.Clear();
  ui::BuildShownPictures(*canvas, 540, 960, list);
  EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "icon", "backdrop", "row"}));
  EXPECT_TRUE(list.labels.empty());
  ASSERT_EQ(list.quads.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    const ui::DrawQuad &q = list.quads[i], &d = drawn[i];
    SCOPED_TRACE(std::string(d.texture));
    // Compared exactly, without a tolerance: both builders must arrive at identical values for a
    // picture to count as the same one.
    EXPECT_EQ(q.color, d.color);
    EXPECT_EQ(q.clip, d.clip);
    ASSERT_EQ(q.vertexCount, d.vertexCount);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(q.corners[k], d.corners[k]);
    // The corners are four in each quad, but the number of vertices depends on the fill, hence the
    // separate loop.
    for (int k = 0; k < d.vertexCount; ++k) {
      EXPECT_EQ(q.vertices[k].position, d.vertices[k].position);
      EXPECT_EQ(q.vertices[k].uv, d.vertices[k].uv);
    }
  }
}

TEST_F(Drawing, HiddenPicturesIncludeThoseAnImageMayShowInstead) {
  auto& panel = Element(root(), "panel", {0, 0}, {500, 500}).gameObject();
  panel.SetActive(false);
  auto& buy = Picture(panel, "button_gold");
  // The button is enabled, so this sprite is not in use now. It has to be listed because disabling
  // the button would show it.
  buy.gameObject().AddComponent<ui::Button>().disabledSprite = "button_disabled";
  auto& icon = Picture(panel, "inv_0", {0, 200});
  icon.overrideSprite = "inv_locked";
  auto& backdrop =
      Element(panel, "backdrop", {0, 0}, {500, 500}).gameObject().AddComponent<ui::RawImage>();
  backdrop.texture = "borsa_arkaplan";
  backdrop.SetColor({1, 1, 1, 0});  // faded out: prepared all the same
  list.Clear();
  ui::BuildHiddenPictures(*canvas, 1080, 1920, list);
  // For the button the current sprite comes first and the disabled one after it. For the icon the
  // override comes first, as the one on show, followed by the sprite it covers.
  EXPECT_EQ(Order(), (std::vector<std::string>{"button_gold", "button_disabled", "inv_locked",
                                               "inv_0", "borsa_arkaplan"}));
  // The same place and size: decoded for where they would be drawn.
  ASSERT_EQ(list.quads.size(), 5u);
  // Both sprites belong to the same image, so their quads must coincide.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(list.quads[0].corners[k], list.quads[1].corners[k]);
}

// Copies stand where the element would with their own place, turn and size, in list order at the
// element's place among its siblings; hidden ones are not drawn, and the element itself is drawn
// at its own place only once the copies are switched off.
TEST_F(Drawing, ImageCopiesDrawThePictureOncePerShownCopyWhereTheElementWouldStand) {
  Picture(root(), "back");
  ui::Image& coin = Picture(root(), "coin", {-400, -400});
  auto& copies = coin.gameObject().AddComponent<ui::ImageCopies>();
  // Each copy gives its place, turn in degrees, size factor and whether it is shown. The second is
  // hidden, so three entries lead to two pictures.
  copies.copies = {{{100, 0}, 0, {1, 1}, true},
                   {{0, 0}, 0, {1, 1}, false},
                   {{-200, 300}, 90, {0.5f, 0.5f}, true}};
  Picture(root(), "front");
  Build();
  // Both copies take the coin's turn in the order, between "back" and "front".
  ASSERT_EQ(Order(), (std::vector<std::string>{"back", "coin", "coin", "front"}));
  auto near = [](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
  };
  const ui::DrawQuad& first = list.quads[1];
  // The copy's place replaces the coin's (-400, -400) and is not added to it: the centre is at 540
  // + 100, and the corners lie 50 to either side.
  EXPECT_TRUE(near(first.corners[0], Screen(540 + 100 - 50, 960 - 50)));
  EXPECT_TRUE(near(first.corners[2], Screen(540 + 100 + 50, 960 + 50)));
  // Turned a quarter counter-clockwise and halved: its lower-left corner comes to the lower right.
  const ui::DrawQuad& turned = list.quads[2];
  // The centre is (340, 1260). Half of 100 leaves 25 to each side, and the turn takes the corner
  // (-25, -25) to (25, -25), giving (365, 1235).
  EXPECT_TRUE(near(turned.corners[0], Screen(540 - 200 + 25, 960 + 300 - 25)));
  EXPECT_TRUE(near(turned.corners[2], Screen(540 - 200 - 25, 960 + 300 + 25)));

  // With the component off, the coin falls back to a single picture at its own position, around
  // (140, 560).
  copies.SetEnabled(false);
  Build();
  ASSERT_EQ(Order(), (std::vector<std::string>{"back", "coin", "front"}));
  EXPECT_TRUE(near(list.quads[1].corners[0], Screen(540 - 400 - 50, 960 - 400 - 50)));
}
