#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/InputMapper.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace {

// The real game scene on a 540 x 960 window, its input coming as SDL events through the
// backend's input mapping, as the desktop app wires it.
struct TouchTap : ::testing::Test {
  engine::Engine engine;
  ui::EventSystem events{&engine.scenes()};
  platform::InputMapper mapper;

  TouchTap() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("en-US"));
    engine.SetRandom(std::make_unique<engine::SeededRandom>(5));
    engine.device().screenWidth = 540;
    engine.device().screenHeight = 960;
    mapper.SetWindowMetrics(540, 960, 1, 1);
    mapper.SendTo(events);
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
    engine.Step(1.0f / 60);
  }

  void Send(const SDL_Event& e) { mapper.Handle(e, engine.input()); }
  void Mouse(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Send(e);
  }
  void Finger(Uint32 type, SDL_FingerID id, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 540.0f;
    e.tfinger.y = y / 960.0f;
    Send(e);
  }
  // A finger tap as SDL reports it: the mouse events it makes up from the touch come first.
  void FingerTap(int x, int y) {
    Mouse(SDL_MOUSEMOTION, x, y, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 42, x, y);
    Mouse(SDL_MOUSEBUTTONUP, x, y, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 42, x, y);
  }
  void MouseClick(int x, int y) {
    Mouse(SDL_MOUSEMOTION, x, y, 0);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y, 0);
    Mouse(SDL_MOUSEBUTTONUP, x, y, 0);
  }

  // The newest tap text's place on the effect layer.
  engine::Vec2 LastTapText() {
    const engine::GameObject& layer = game::UIManager::instance->canvasParent->gameObject();
    EXPECT_GT(layer.childCount(), 0u);
    if (layer.childCount() == 0) return {};
    return layer.children().back()->GetComponent<ui::RectTransform>()->anchoredPosition;
  }
  // A window pixel (top-left origin) on the effect layer, whose middle is the canvas middle:
  // the canvas is 1080 x 1920 units over 540 x 960 pixels.
  static engine::Vec2 OnLayer(int x, int y) { return {2.0f * x - 540, 960 - 2.0f * y}; }
};

// The main button's middle, in window pixels.
engine::Vec2 MainButton(engine::Engine& engine) {
  auto* rt = engine.scenes().active()->Find("Canvas/AnaButon")->GetComponent<ui::RectTransform>();
  engine::Vec2 c[4];
  rt->GetWorldCorners(c);
  return rt->canvas()->CanvasToScreen((c[0] + c[2]) * 0.5f);
}

// A finger tap on the main button earns once (the made-up mouse events are not a second tap)
// and shows its text where the finger was, whether or not a mouse was used before; the finger
// leaves its slot once its release is handled, and a mouse click then shows at the mouse.
TEST_F(TouchTap, FingerTapShowsItsTextAtTheFinger) {
  const engine::Vec2 button = MainButton(engine);
  const int bx = int(button.x), by = int(button.y);
  struct Case {
    const char* what;
    bool mouseFirst;
  };
  for (const Case& c : {Case{"no mouse used", false}, Case{"the mouse clicked elsewhere", true}}) {
    SCOPED_TRACE(c.what);
    engine.scenes().LoadSceneNow(game::kGameScene);
    engine.Step(1.0f / 60);
    engine.input() = {};
    if (c.mouseFirst) MouseClick(30, 900);
    auto& money = *game::MoneyManager::instance;
    const int tapsBefore = money.toplamTiklamaSayisi;

    FingerTap(bx + 40, by - 30);
    EXPECT_EQ(money.toplamTiklamaSayisi, tapsBefore + 1);
    const engine::Vec2 at = LastTapText();
    const engine::Vec2 want = OnLayer(bx + 40, by - 30);
    EXPECT_NEAR(at.x, want.x, 2.5f);
    EXPECT_NEAR(at.y, want.y, 2.5f);
    EXPECT_TRUE(engine.input().touchscreenPresent);
    EXPECT_TRUE(engine.input().touchscreenSlots.empty());
    EXPECT_EQ(engine.input().touchCount(), 0);

    MouseClick(bx - 50, by + 20);
    EXPECT_EQ(money.toplamTiklamaSayisi, tapsBefore + 2);
    const engine::Vec2 atMouse = LastTapText();
    const engine::Vec2 wantMouse = OnLayer(bx - 50, by + 20);
    EXPECT_NEAR(atMouse.x, wantMouse.x, 2.5f);
    EXPECT_NEAR(atMouse.y, wantMouse.y, 2.5f);
  }
}

// With two fingers down, the text follows the first touch slot: the finger that came first.
TEST_F(TouchTap, ASecondFingerShowsItsTextAtTheFirstSlot) {
  const engine::Vec2 button = MainButton(engine);
  const int bx = int(button.x), by = int(button.y);
  Finger(SDL_FINGERDOWN, 7, 100, 100);  // resting on the top strip
  Finger(SDL_FINGERDOWN, 8, bx, by);
  Finger(SDL_FINGERUP, 8, bx, by);
  const engine::Vec2 at = LastTapText();
  const engine::Vec2 want = OnLayer(100, 100);
  EXPECT_NEAR(at.x, want.x, 2.5f);
  EXPECT_NEAR(at.y, want.y, 2.5f);
  ASSERT_EQ(engine.input().touchscreenSlots.size(), 1u);
}

}  // namespace
