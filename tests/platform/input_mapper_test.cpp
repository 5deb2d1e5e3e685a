/*
 * Feeds hand-built SDL events to the mapper and checks both places its results go: the callbacks,
 * which the fixture records in vectors, and the engine::Input passed to each call. The two count
 * height differently, pointer events from the top of the window and engine::Input from the bottom,
 * so the same touch is expected at two different y values. The tests depend on the order of the
 * events, because later ones build on the position and fingers left by earlier ones.
 */
#include "platform/InputMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::InputMapper;
using platform::PointerEvent;
using Type = PointerEvent::Type;

// A window of 540 x 960 points drawn at twice the pixels (high DPI).
class InputMapperTest : public testing::Test {
 protected:
  InputMapper mapper;
  engine::Input input;
  std::vector<PointerEvent> events;
  std::vector<std::string> texts;
  std::vector<ui::EditKey> keys;

  InputMapperTest() {
    mapper.SetWindowMetrics(1080, 1920, 2, 2);
    mapper.onPointer = [this](const PointerEvent& e) { events.push_back(e); };
    // Copies the characters into a string, because the view may point into an SDL_Event that is
    // gone by the time the test compares.
    mapper.onText = [this](std::string_view t) { texts.emplace_back(t); };
    mapper.onEditKey = [this](ui::EditKey k) { keys.push_back(k); };
  }

  // Mouse coordinates are in window points, so the mapper has to double them. The default `which`
  // of 0 stands for a real mouse, as it differs from SDL_TOUCH_MOUSEID.
  SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
  }
  // Finger coordinates are fractions of the window from 0 to 1, so they scale by the pixel size
  // and not by the factor 2: 0.25 of 1920 is 480.
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
  }
};

TEST_F(InputMapperTest, MouseBecomesPointerZeroInPixels) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 50;
  EXPECT_TRUE(mapper.Handle(move, input));
  EXPECT_TRUE(mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 480), input));
  EXPECT_TRUE(mapper.Handle(Button(SDL_MOUSEBUTTONUP, 271, 482), input));
  // Other buttons move the pointer but press nothing.
  EXPECT_TRUE(mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), input));

  // Four events were handled but three reached the callback: the right press adds none.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, Type::Move);
  EXPECT_EQ(events[0].position, engine::Vec2(200, 100));
  EXPECT_EQ(events[1].type, Type::Down);
  EXPECT_EQ(events[1].position, engine::Vec2(540, 960));
  EXPECT_EQ(events[2].type, Type::Up);
  EXPECT_EQ(events[2].position, engine::Vec2(542, 964));
  for (auto& e : events) EXPECT_EQ(e.pointerId, InputMapper::kMousePointer);
  // engine::Input counts from the lower-left corner.
  EXPECT_EQ(input.mousePosition, engine::Vec2(20, 1920 - 20));
}

TEST_F(InputMapperTest, TouchesAreTheirOwnPointersAndNotAlsoMouse) {
  EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), input));
  EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.9f), input));
  // The mouse events SDL makes up from touches are dropped.
  EXPECT_TRUE(mapper.Handle(
      Button(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input));
  ASSERT_EQ(input.touchCount(), 2);
  // A quarter of the way down is 480 pixels from the top, which is 1440 from the bottom.
  EXPECT_EQ(input.touches[0].position, engine::Vec2(540, 1920 - 480));
  EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), input));
  EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), input));
  ASSERT_EQ(input.touchCount(), 1);
  // With finger 7 gone, finger 9 moves to index 0. A touch must therefore be followed by its id,
  // which matches the pointer id, and not by its index.
  EXPECT_EQ(input.touches[0].fingerId, events[1].pointerId);

  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, Type::Down);
  EXPECT_EQ(events[0].position, engine::Vec2(540, 480));
  EXPECT_NE(events[0].pointerId, InputMapper::kMousePointer);
  EXPECT_NE(events[0].pointerId, events[1].pointerId);
  EXPECT_EQ(events[2].type, Type::Move);
  EXPECT_EQ(events[3].type, Type::Up);
  EXPECT_EQ(events[3].pointerId, events[0].pointerId);
  EXPECT_EQ(events[3].position, engine::Vec2(540, 960));
}

// The device facts: a finger marks the touch screen present and holds its slot while its
// release is handled; only a real mouse, not the one SDL makes up from touches, marks a mouse.
TEST_F(InputMapperTest, AFingerKeepsItsSlotUntilItsReleaseIsHandled) {
  std::vector<size_t> slotsAtRelease;
  engine::Vec2 seenAtRelease;
  // Replaces the recording callback, so `events` stays empty here. It looks at `input` while
  // Handle is still running, the only moment when the released finger's slot can be seen.
  mapper.onPointer = [&](const PointerEvent& e) {
    if (e.type != Type::Up) return;
    slotsAtRelease.push_back(input.touchscreenSlots.size());
    if (!input.touchscreenSlots.empty()) seenAtRelease = input.touchscreenSlots.front();
  };
  mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input);
  mapper.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), input);
  EXPECT_TRUE(input.touchscreenPresent);
  EXPECT_FALSE(input.mousePresent);
  mapper.Handle(Button(SDL_MOUSEBUTTONUP, 270, 250, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input);
  mapper.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), input);
  // One entry holding 1: the real release reported once with its slot filled, and the made-up
  // button release not at all.
  EXPECT_EQ(slotsAtRelease, std::vector<size_t>{1});
  // The slot already has the place of the release, 960 from the bottom, and not the 1440 of the
  // press.
  EXPECT_EQ(seenAtRelease, engine::Vec2(540, 1920 - 960));
  EXPECT_TRUE(input.touchscreenSlots.empty());
  EXPECT_TRUE(input.touchscreenPresent);

  mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20), input);
  EXPECT_TRUE(input.mousePresent);
  EXPECT_EQ(input.mousePosition, engine::Vec2(20, 1920 - 40));
}

TEST_F(InputMapperTest, WheelScrollsAtThePointerWhicheverWayTheSystemFlipsIt) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 30;
  move.motion.y = 40;
  mapper.Handle(move, input);
  // Drops the Move event, so that index 0 is the first wheel event.
  events.clear();
  for (Uint32 direction : {Uint32(SDL_MOUSEWHEEL_NORMAL), Uint32(SDL_MOUSEWHEEL_FLIPPED)}) {
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 2;
    // Both the whole and the precise amount are set to 2, so the expected result is the same
    // whichever is read.
    w.wheel.preciseY = 2;
    w.wheel.direction = direction;
    mapper.Handle(w, input);
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::Wheel);
  EXPECT_FLOAT_EQ(events[0].wheel, 2);
  EXPECT_FLOAT_EQ(events[1].wheel, -2);
  // The wheel events set no position; this is the earlier motion to (30, 40), doubled.
  EXPECT_EQ(events[0].position, engine::Vec2(60, 80));
}

TEST_F(InputMapperTest, TypedTextAndEditingKeysReachTheField) {
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "İş");
  EXPECT_TRUE(mapper.Handle(t, input));
  // Five keys give four edit keys: both Enter keys map to the same one, and the letter is handled
  // without a callback, since typed letters arrive as SDL_TEXTINPUT.
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_LEFT, SDLK_a}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = k;
    EXPECT_TRUE(mapper.Handle(key, input));
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "İş");
  EXPECT_EQ(keys, (std::vector<ui::EditKey>{ui::EditKey::Backspace, ui::EditKey::Enter,
                                            ui::EditKey::Enter, ui::EditKey::Left}));
  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(mapper.Handle(other, input));
}

}  // namespace
