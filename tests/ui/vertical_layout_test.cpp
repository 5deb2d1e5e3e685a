#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "ui/ScrollRect.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

using engine::GameObject;

namespace {

// A list of three rows 100, 50 and 30 high between paddings of 10 (top), 20 (bottom), 4
// (left) and 6 (right), 5 apart; placed once before each change. Each case makes its own.
struct ListScene : UiTest {
  void TestBody() override {}

  ui::RectTransform* content = nullptr;
  ui::VerticalLayoutGroup* layout = nullptr;
  std::map<std::string, ui::RectTransform*> rows;

  ListScene() {
    content = &Element(root(), "content", {0, 0}, {600, 0});
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    layout = &content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout->paddingTop = 10;
    layout->paddingBottom = 20;
    layout->paddingLeft = 4;
    layout->paddingRight = 6;
    layout->spacing = 5;
    for (auto [name, h] : {std::pair{"a", 100.f}, {"b", 50.f}, {"c", 30.f}}) AddRow(name, h);
    Frames();
  }
  void AddRow(const std::string& name, float h) {
    rows[name] = &Element(content->gameObject(), name, {0, 0}, {0, h});
  }
  // The change, then a frame for removals that wait for the frame's end.
  void Frames() {
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
  }
};

TEST(VerticalLayout, FollowsEveryChangeThatDecidesThePlaces) {
  struct Case {
    const char* name;
    std::function<void(ListScene&)> change;
    // Vertical positions of the rows still placed, and the list's height.
    std::map<std::string, float> y;
    float height;
    float x = -1, width = -10;  // rows' horizontal position and sizeDelta.x
  } cases[] = {
      {"unchanged", [](ListScene&) {}, {{"a", -60}, {"b", -140}, {"c", -185}}, 220},
      {"a row grows",
       [](ListScene& t) { t.rows["b"]->sizeDelta.y = 80; },
       {{"a", -60}, {"b", -155}, {"c", -215}},
       250},
      {"a row switched off",
       [](ListScene& t) { t.rows["b"]->gameObject().SetActive(false); },
       {{"a", -60}, {"c", -130}},
       165},
      {"a row removed",
       [](ListScene& t) { engine::Scene::DestroyNow(t.rows["b"]->gameObject()); },
       {{"a", -60}, {"c", -130}},
       165},
      {"a row loses its rectangle",
       [](ListScene& t) { t.engine.ScheduleDestroy(*t.rows["b"]); },
       {{"a", -60}, {"c", -130}},
       165},
      {"a row added",
       [](ListScene& t) { t.AddRow("d", 40); },
       {{"a", -60}, {"b", -140}, {"c", -185}, {"d", -225}},
       265},
      {"rows reordered",
       [](ListScene& t) { t.rows["c"]->gameObject().SetAsFirstSibling(); },
       {{"c", -25}, {"a", -95}, {"b", -175}},
       220},
      {"a row moved last",
       [](ListScene& t) { t.rows["a"]->gameObject().SetAsLastSibling(); },
       {{"b", -35}, {"c", -80}, {"a", -150}},
       220},
      {"spacing",
       [](ListScene& t) { t.layout->spacing = 0; },
       {{"a", -60}, {"b", -135}, {"c", -175}},
       210},
      {"top padding",
       [](ListScene& t) { t.layout->paddingTop = 0; },
       {{"a", -50}, {"b", -130}, {"c", -175}},
       210},
      {"bottom padding",
       [](ListScene& t) { t.layout->paddingBottom = 0; },
       {{"a", -60}, {"b", -140}, {"c", -185}},
       200},
      {"side paddings",
       [](ListScene& t) { t.layout->paddingLeft = 20; },
       {{"a", -60}, {"b", -140}, {"c", -185}},
       220,
       7,
       -26},
      {"a row's pivot",
       [](ListScene& t) { t.rows["c"]->pivot.y = 1; },
       {{"a", -60}, {"b", -140}, {"c", -170}},
       220},
      {"a row moved by someone else",
       [](ListScene& t) {
         t.rows["a"]->anchoredPosition = {300, 999};
       },
       {{"a", -60}, {"b", -140}, {"c", -185}},
       220},
      {"a row stretched by someone else",
       [](ListScene& t) {
         t.rows["a"]->anchorMin = {0.5f, 0};
       },
       {{"a", -60}, {"b", -140}, {"c", -185}},
       220},
      {"the list resized by someone else",
       [](ListScene& t) { t.content->sizeDelta.y = 5; },
       {{"a", -60}, {"b", -140}, {"c", -185}},
       220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene t;
    c.change(t);
    t.Frames();
    for (const auto& [name, y] : c.y) {
      SCOPED_TRACE(name);
      const ui::RectTransform& rt = *t.rows[name];
      EXPECT_FLOAT_EQ(rt.anchoredPosition.y, y);
      EXPECT_FLOAT_EQ(rt.anchoredPosition.x, c.x);
      EXPECT_FLOAT_EQ(rt.sizeDelta.x, c.width);
      EXPECT_FLOAT_EQ(rt.anchorMin.y, 1);
      EXPECT_FLOAT_EQ(rt.anchorMax.y, 1);
    }
    EXPECT_FLOAT_EQ(t.content->sizeDelta.y, c.height);
  }
}

// A component that makes a row taller in its LateUpdate.
struct GrowRowLate : engine::Component {
  ui::RectTransform* row = nullptr;
  void LateUpdate() override { row->sizeDelta.y = 80; }
};

// The scroll list places its content's rows before clamping; a row changed by another
// LateUpdate after that, in the same frame, is still followed by the list's own one.
TEST(VerticalLayout, ScrollContentFollowsAChangeMadeAfterTheScrollListPlacedIt) {
  for (bool grow : {false, true}) {
    SCOPED_TRACE(grow ? "row grows after the scroll list" : "nothing changes");
    ListScene t;
    auto& viewport = UiTest::Element(t.root(), "viewport", {0, 0}, {600, 400});
    t.content->gameObject().SetParent(viewport.gameObject());
    auto& scroll = viewport.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = t.content->ref<ui::RectTransform>();
    scroll.viewport = viewport.ref<ui::RectTransform>();
    auto& late = viewport.gameObject().AddComponent<GrowRowLate>();
    late.row = t.rows["b"];
    late.SetEnabled(grow);
    t.Frames();  // the list has placed its rows; one more frame makes the row grow again
    t.rows["b"]->sizeDelta.y = 50;
    t.engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(t.rows["c"]->anchoredPosition.y, grow ? -215 : -185);
    EXPECT_FLOAT_EQ(t.content->sizeDelta.y, grow ? 250 : 220);
  }
}

}  // namespace
