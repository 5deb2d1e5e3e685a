/*
 * Sends simulated presses, moves, releases and wheel notches through the UI event system and
 * checks which buttons, sliders and scroll lists react. The Clicks fixture owns the EventSystem;
 * MakeButton builds a button whose first listener bumps a counter, and Tap presses and releases at
 * one point. Screen() takes canvas coordinates with y growing upwards, (540, 960) being the
 * centre, and gives a screen point whose y grows downwards. ScrollList extends the fixture with a
 * masked list that is laid out in its constructor, so its tests can tap rows at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectMask.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vec2;
using ui::Button;

namespace {

struct Clicks : UiTest {
  ui::EventSystem events;

  // The image gives the button a graphic to hit. The counter is kept as a raw pointer, so it has
  // to outlive every click on the button.
  Button& MakeButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, int* counter) {
    auto& rt = Element(parent, std::move(name), pos, size);
    rt.gameObject().AddComponent<ui::Image>();
    auto& b = rt.gameObject().AddComponent<Button>();
    b.onClick.AddListener([counter] { ++*counter; });
    return b;
  }
  void Tap(Vec2 screen) {
    events.PointerDown(screen);
    events.PointerUp(screen);
  }
};

// A (300 x 300) and B (200 x 200, inside a group stretched over the holder) are both centred on
// the tapped point, so only their order and flags decide who is clicked. The numbers a and b are
// the clicks expected on each after one tap; 0, 0 means that B stopped the press without clicking.
TEST_F(Clicks, OnlyTheTopmostActiveHitTargetIsClicked) {
  struct Case {
    const char* name;
    std::function<void(Button& a, Button& b, GameObject& group)> setup;
    int a, b;
  } cases[] = {
      {"later sibling is on top", [](Button&, Button&, GameObject&) {}, 0, 1},
      {"hidden object gets nothing",
       [](Button&, Button& b, GameObject&) { b.gameObject().SetActive(false); }, 1, 0},
      {"hidden parent hides it too", [](Button&, Button&, GameObject& g) { g.SetActive(false); }, 1,
       0},
      {"non-interactable button blocks without clicking",
       [](Button&, Button& b, GameObject&) { b.SetInteractable(false); }, 0, 0},
      {"graphic out of hits lets the press through",
       [](Button&, Button& b, GameObject&) {
         b.gameObject().GetComponent<ui::Image>()->raycastTarget = false;
       },
       1, 0},
      {"group that blocks no raycasts",
       [](Button&, Button&, GameObject& g) {
         g.AddComponent<ui::CanvasGroup>().blocksRaycasts = false;
       },
       1, 0},
      {"group that is not interactable",
       [](Button&, Button&, GameObject& g) {
         g.AddComponent<ui::CanvasGroup>().interactable = false;
       },
       0, 0},
      {"moved to the front",
       [](Button& a, Button&, GameObject&) { a.gameObject().SetAsLastSibling(); }, 1, 0},
      {"disabled graphic takes no hit",
       [](Button&, Button& b, GameObject&) {
         b.gameObject().GetComponent<ui::Image>()->SetEnabled(false);
       },
       1, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& holder = Element(root(), "holder", {0, 0}, {1080, 1920});
    int a = 0, b = 0;
    auto& ba = MakeButton(holder.gameObject(), "A", {0, 0}, {300, 300}, &a);
    auto& group = holder.gameObject().CreateChild("group");
    group.AddComponent<ui::RectTransform>().StretchToParent();
    auto& bb = MakeButton(group, "B", {0, 0}, {200, 200}, &b);
    c.setup(ba, bb, group);
    Tap(Screen(540, 960));
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    // Otherwise this case's buttons would still lie at the tapped point in the next one, with
    // pointers to counters that have gone out of scope.
    engine::DestroyImmediate(holder.gameObject());
  }
}

TEST_F(Clicks, APressReachesTheButtonAboveTheGraphicHit) {
  int clicks = 0;
  auto& b = MakeButton(root(), "buy", {0, 0}, {300, 100}, &clicks);
  // The caption covers the middle of the button, so the tap hits the label first and the click has
  // to be found on its parent.
  auto& caption = Element(b.gameObject(), "caption", {0, 0}, {200, 60});
  caption.gameObject().AddComponent<ui::Label>().SetText("AL");
  Tap(Screen(540, 960));
  EXPECT_EQ(clicks, 1);
  // Released somewhere else: no click.
  events.PointerDown(Screen(540, 960));
  events.PointerUp(Screen(100, 100));
  EXPECT_EQ(clicks, 1);
  // Rotated: the hit follows the turned rectangle.
  b.gameObject().GetComponent<ui::RectTransform>()->SetLocalEulerAngles({0, 0, 90});
  // The 300 x 100 button now covers x 490 to 590 and y 810 to 1110. Before the turn its top edge
  // was at 1010, so y 1090 would have missed.
  Tap(Screen(540, 1090));
  EXPECT_EQ(clicks, 2);
  // Inside the unturned button, which reached x 690, but outside the turned one.
  Tap(Screen(680, 960));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Clicks, SceneActionsStayWhenCodeRemovesItsOwn) {
  std::vector<std::string> ran;
  int dummy = 0;
  auto& b = MakeButton(root(), "row", {0, 0}, {100, 100}, &dummy);
  // Drops the counting listener that MakeButton added, leaving only the actions that write to ran.
  b.onClick.RemoveAllListeners();
  b.onClick.AddPersistentListener([&] { ran.push_back("scene"); });
  b.onClick.AddListener([&] { ran.push_back("old"); });
  int second = b.onClick.AddListener([&] { ran.push_back("second"); });
  // What a list rebuild does: drop code's actions, bind one anew.
  b.onClick.RemoveAllListeners();
  b.onClick.AddListener([&] { ran.push_back("new"); });
  // The id went with its listener and must not have passed to the one added since; otherwise this
  // call would remove "new" and the tap below would record only "scene".
  EXPECT_FALSE(b.onClick.RemoveListener(second));
  Tap(Screen(540, 960));
  EXPECT_EQ(ran, (std::vector<std::string>{"scene", "new"}));

  // An action that rebinds the button while the click runs leaves this run whole.
  ran.clear();
  // A click runs the listeners it started with, so "after" still runs although it has just been
  // removed. The removal shows at the next tap, where only the persistent action is left.
  b.onClick.AddListener([&] {
    ran.push_back("rebind");
    b.onClick.RemoveAllListeners();
  });
  b.onClick.AddListener([&] { ran.push_back("after"); });
  Tap(Screen(540, 960));
  EXPECT_EQ(ran, (std::vector<std::string>{"scene", "new", "rebind", "after"}));
  ran.clear();
  Tap(Screen(540, 960));
  EXPECT_EQ(ran, (std::vector<std::string>{"scene"}));
}

TEST_F(Clicks, AClickThatDestroysItsButtonIsSafe) {
  int clicks = 0;
  auto& b = MakeButton(root(), "close", {0, 0}, {100, 100}, &clicks);
  GameObject* obj = &b.gameObject();
  // Listeners run in the order they were added: the counter, this one, then the one that uses img.
  // After this one b and img both dangle, so the click has to stop here, which the zero in after
  // proves.
  b.onClick.AddListener([obj] { engine::DestroyImmediate(*obj); });
  // Bound to the button's own object, like a row's action; it must not run on a freed row.
  auto* img = obj->GetComponent<ui::Image>();
  int after = 0;
  b.onClick.AddListener([img, &after] {
    ++after;
    img->SetColor({1, 0, 0, 1});
  });
  Tap(Screen(540, 960));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(after, 0);
  Tap(Screen(540, 960));
  EXPECT_EQ(clicks, 1);

  // Hiding the button is not destroying it: every action still runs.
  auto& hide = MakeButton(root(), "hide", {0, 0}, {100, 100}, &clicks);
  hide.onClick.AddListener([&hide] { hide.gameObject().SetActive(false); });
  hide.onClick.AddListener([&after] { ++after; });
  Tap(Screen(540, 960));
  // The counter is shared with the destroyed button, which left it at 1.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(after, 1);
}

// The tint follows the state at once: no frame is stepped between a change and its check.
TEST_F(Clicks, ButtonStateShowsAsATint) {
  int clicks = 0;
  auto& b = MakeButton(root(), "b", {0, 0}, {100, 100}, &clicks);
  auto* img = b.gameObject().GetComponent<ui::Image>();
  EXPECT_EQ(img->tint(), b.normalColor);
  b.SetInteractable(false);
  EXPECT_EQ(img->tint(), b.disabledColor);
  b.SetInteractable(true);
  events.PointerDown(Screen(540, 960));
  EXPECT_EQ(img->tint(), b.pressedColor);
  events.PointerUp(Screen(540, 960));
  EXPECT_EQ(img->tint(), b.normalColor);
  EXPECT_EQ(img->color(), (engine::Color{1, 1, 1, 1}));  // the colour itself is untouched
}

// A viewport 400 x 300 at the centre with ten rows of 100 below its top edge.
struct ScrollList : Clicks {
  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* content = nullptr;
  // One counter per row. The row buttons hold pointers to these elements.
  int clicks[10] = {};

  ScrollList() {
    auto& view = Element(root(), "viewport", {0, 0}, {400, 300});
    view.gameObject().AddComponent<ui::Image>();
    view.gameObject().AddComponent<ui::RectMask>();
    scroll = &view.gameObject().AddComponent<ui::ScrollRect>();
    content = &Element(view.gameObject(), "content", {0, 0}, {0, 0});
    // Stretched along the viewport's top edge with the pivot at its own top, so the content grows
    // downwards and a positive anchoredPosition.y means that it has been scrolled up by that much.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    auto& layout = content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
    for (int i = 0; i < 10; ++i)
      MakeButton(content->gameObject(), "row" + std::to_string(i), {0, 0}, {0, 100}, &clicks[i]);
    // Gives the content its height of 10 x 100 = 1000 now, since no frame has been stepped that
    // could do it.
    layout.Rebuild();
    scroll->content = content->ref<ui::RectTransform>();
  }
  // Screen point of the middle of row i while the list is at offset 0 (viewport top 1110).
  static Vec2 Row(int i, float offset = 0) { return Screen(540, 1110 - 50 - 100 * i + offset); }
};

// With 1000 units of content in a viewport of 300, the offset runs from 0 to 700; the normalized
// position is 1 at the top and 0 at the bottom. A notch is worth 120 units, so the two large turns
// would overshoot and have to be clamped.
TEST_F(ScrollList, WheelScrollsWithinTheContent) {
  EXPECT_NEAR(content->size().y, 1000, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  events.Wheel(Row(1), -1);  // one notch down
  EXPECT_NEAR(content->anchoredPosition.y, 120, 1e-3);
  events.Wheel(Row(1), 10);  // far up: stops at the first row
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
  events.Wheel(Row(1), -100);  // far down: stops with the last row at the bottom
  EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// The viewport spans y 810 to 1110. The middle of row 5 is at 1110 - 50 - 500 = 560 and comes to
// 860 after scrolling by 300, while row 0 goes from 1060 to 1360.
TEST_F(ScrollList, RowsOutsideTheViewportAreClippedFromHits) {
  Tap(Row(1));
  EXPECT_EQ(clicks[1], 1);
  Tap(Row(5));  // below the viewport's bottom edge
  EXPECT_EQ(clicks[5], 0);
  scroll->ScrollBy(300);
  Tap(Row(5, 300));
  EXPECT_EQ(clicks[5], 1);
  Tap(Row(0, 300));  // now above the top edge
  EXPECT_EQ(clicks[0], 0);
}

TEST_F(ScrollList, ADragScrollsAndClicksNothing) {
  events.PointerDown(Row(2));
  Vec2 p = Row(2);
  // The content follows the finger one to one: 15 moves of 10 give 150, including the distance
  // covered before the drag was recognised.
  for (int i = 0; i < 15; ++i) {
    p.y -= 10;  // the finger moves up
    events.PointerMove(p);
  }
  events.PointerUp(p);
  EXPECT_NEAR(content->anchoredPosition.y, 150, 1e-3);
  for (int c : clicks) EXPECT_EQ(c, 0);
  // A small wobble under the threshold is still a tap.
  events.PointerDown(Row(2, 150));
  // About 4.2 units away from the press. The offset of 150 has put the middle of row 2 at y 1010.
  events.PointerMove(Row(2, 150) + Vec2{3, 3});
  events.PointerUp(Row(2, 150));
  EXPECT_EQ(clicks[2], 1);
}

TEST_F(ScrollList, RemovedRowsLeaveTheListClamped) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3);
  // Goes down from the last index so that a removal does not shift the rows still to be removed.
  // The two that stay are 200 high in a viewport of 300, which leaves nothing to scroll.
  for (int i = 9; i >= 2; --i) engine::DestroyImmediate(*content->gameObject().child(i));
  engine.Step(1 / 60.f);  // layout and clamp after the frame
  EXPECT_NEAR(content->size().y, 200, 1e-3);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
}

TEST_F(Clicks, TheCanvasWithTheHigherSortingOrderIsOnTop) {
  int under = 0, over = 0;
  // An overlay canvas made first but sorted above the main one, kept across scene loads.
  auto& overlay = engine.scenes().persistent().CreateObject("Overlay");
  overlay.AddComponent<ui::RectTransform>();
  auto& oc = overlay.AddComponent<ui::Canvas>();
  oc.SetScreenSize(1080, 1920);
  MakeButton(root(), "main", {0, 0}, {300, 300}, &under);
  MakeButton(overlay, "ad", {0, 0}, {300, 300}, &over);
  oc.sortingOrder = 1;
  Tap(Screen(540, 960));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // Nothing is rebuilt after this write, so the order has to be read when the press comes in.
  oc.sortingOrder = -1;
  Tap(Screen(540, 960));
  EXPECT_EQ(under, 1);
  // An inactive canvas takes no hits, however high its order is.
  overlay.SetActive(false);
  oc.sortingOrder = 5;
  Tap(Screen(540, 960));
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);
}

// The slider is 1000 wide around x 540, so it starts at x 40 and the value is (x - 40) / 1000 *
// 10: 540 gives 5 and 940 gives 9. At 2000 the pointer has left the slider, which still follows it
// and clamps to 10.
TEST_F(Clicks, InteractableSliderFollowsThePointer) {
  auto& rt = Element(root(), "slider", {0, 0}, {1000, 40});
  auto& s = rt.gameObject().AddComponent<ui::Slider>();
  rt.gameObject().AddComponent<ui::Image>();
  s.SetMaxValue(10);
  events.PointerDown(Screen(540, 960));
  events.PointerUp(Screen(540, 960));
  EXPECT_EQ(s.value(), 0) << "a progress bar does not move";
  s.interactable = true;
  events.PointerDown(Screen(540, 960));
  EXPECT_NEAR(s.value(), 5, 1e-3);
  events.PointerMove(Screen(940, 960));
  EXPECT_NEAR(s.value(), 9, 1e-3);
  events.PointerMove(Screen(2000, 960));
  EXPECT_NEAR(s.value(), 10, 1e-3);
  events.PointerUp(Screen(2000, 960));
}

}  // namespace
