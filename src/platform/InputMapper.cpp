/*
 * Turns SDL mouse, touch, text and key events into calls on three callbacks, and keeps the polled
 * mouse and touch state of engine::Input in step with them. Handle is the entry point: for a
 * pointer event it converts the position, updates the Input, then emits, so a callback sees state
 * that already includes the event. SendTo points the callbacks at an EventSystem. Window metrics
 * should be set before events are handled.
 */
#include "platform/InputMapper.h"

#include <algorithm>

#include "ui/EventSystem.h"

namespace platform {

void InputMapper::SetWindowMetrics(int pixelWidth, int pixelHeight, float pixelsPerPointX,
                                   float pixelsPerPointY) {
  width_ = pixelWidth;
  height_ = pixelHeight;
  // A zero or negative ratio falls back to 1, so neither scale is ever zero or negative.
  ppx_ = pixelsPerPointX > 0 ? pixelsPerPointX : 1;
  ppy_ = pixelsPerPointY > 0 ? pixelsPerPointY : 1;
}

// Replaces all three callbacks. They hold the EventSystem by reference, so it must outlive their
// use.
void InputMapper::SendTo(ui::EventSystem& events) {
  onPointer = [&events](const PointerEvent& e) {
    switch (e.type) {
      case PointerEvent::Type::Down:
        events.PointerDown(e.position, e.pointerId);
        break;
      case PointerEvent::Type::Move:
        events.PointerMove(e.position, e.pointerId);
        break;
      case PointerEvent::Type::Up:
        events.PointerUp(e.position, e.pointerId);
        break;
      case PointerEvent::Type::Wheel:
        events.Wheel(e.position, e.wheel);
        break;
    }
  };
  onText = [&events](std::string_view text) { events.TextInput(text); };
  onEditKey = [&events](ui::EditKey key) { events.Key(key); };
}

void InputMapper::Emit(PointerEvent::Type type, int id, engine::Vec2 position, float wheel) {
  // With no callback set the event is dropped here, but the caller has already updated the Input.
  if (!onPointer) return;
  PointerEvent e;
  e.type = type;
  e.pointerId = id;
  e.position = position;
  e.wheel = wheel;
  onPointer(e);
}

namespace {

// The touch screen's slots: the fingers on it, in the order they came down.
void CopySlots(engine::Input& input) {
  // Rebuilt whole on each change, so slots stay packed: when the first of three fingers lifts, the
  // second moves to slot 0.
  input.touchscreenSlots.clear();
  for (const engine::Touch& t : input.touches) input.touchscreenSlots.push_back(t.position);
}

}  // namespace

void InputMapper::UpdateTouch(engine::Input& input, int fingerId, engine::Vec2 position) {
  input.touchscreenPresent = true;
  auto it = std::find_if(input.touches.begin(), input.touches.end(),
                         [&](const engine::Touch& t) { return t.fingerId == fingerId; });
  // A finger not yet listed is added whatever the event was, so a motion without a preceding down
  // still gets an entry.
  if (it == input.touches.end())
    input.touches.push_back({fingerId, ToInputSpace(position)});
  else
    it->position = ToInputSpace(position);
  CopySlots(input);
}

void InputMapper::RemoveTouch(engine::Input& input, int fingerId) {
  std::erase_if(input.touches, [&](const engine::Touch& t) { return t.fingerId == fingerId; });
  CopySlots(input);
}

bool InputMapper::Handle(const SDL_Event& ev, engine::Input& input) {
  using T = PointerEvent::Type;
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      // SDL also synthesizes mouse events from touches; the finger events cover those, and
      // handling both would report one touch as two pointers.
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_ = FromPoints(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
      input.mousePosition = ToInputSpace(mouse_);
      input.mousePresent = true;
      Emit(T::Move, kMousePointer, mouse_);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID) return true;
      mouse_ = FromPoints(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      input.mousePosition = ToInputSpace(mouse_);
      input.mousePresent = true;
      // Only the primary button presses; the others would click by accident.
      if (ev.button.button == SDL_BUTTON_LEFT)
        Emit(ev.type == SDL_MOUSEBUTTONDOWN ? T::Down : T::Up, kMousePointer, mouse_);
      return true;
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float steps = ev.wheel.preciseY;
      // SDL reverses the sign for flipped scrolling, and negating undoes it: -1.5 becomes 1.5. A
      // purely horizontal scroll leaves 0 and emits nothing.
      if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0) Emit(T::Wheel, kMousePointer, mouse_, steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      engine::Vec2 p = FromTouch(ev.tfinger.x, ev.tfinger.y);
      // Finger ids are 64-bit and arbitrary; the low bits are unique enough for one screen.
      int id = kFirstTouchPointer + static_cast<int>(ev.tfinger.fingerId & 0x3fffffff);
      UpdateTouch(input, id, p);
      Emit(ev.type == SDL_FINGERDOWN ? T::Down : ev.type == SDL_FINGERUP ? T::Up : T::Move, id, p);
      // Only now that the release has been handled does the finger leave its slot.
      if (ev.type == SDL_FINGERUP) RemoveTouch(input, id);
      return true;
    }
    case SDL_TEXTINPUT:
      if (onText) onText(ev.text.text);
      return true;
    case SDL_KEYDOWN: {
      // Held keys repeat as further key-down events, and each repeat calls the callback again.
      if (!onEditKey) return true;
      switch (ev.key.keysym.sym) {
        case SDLK_BACKSPACE:
          onEditKey(ui::EditKey::Backspace);
          break;
        case SDLK_DELETE:
          onEditKey(ui::EditKey::Delete);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          onEditKey(ui::EditKey::Enter);
          break;
        case SDLK_LEFT:
          onEditKey(ui::EditKey::Left);
          break;
        case SDLK_RIGHT:
          onEditKey(ui::EditKey::Right);
          break;
        case SDLK_HOME:
          onEditKey(ui::EditKey::Home);
          break;
        case SDLK_END:
          onEditKey(ui::EditKey::End);
          break;
        default:
          break;
      }
      return true;
    }
    // Reported as handled although nothing is done with them; only event types not listed here
    // return false.
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
      return true;
    default:
      return false;
  }
}

}  // namespace platform
