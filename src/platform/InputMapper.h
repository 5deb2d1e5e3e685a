#pragma once

#include <functional>
#include <string_view>

#include <SDL.h>

#include "engine/Device.h"
#include "engine/Math.h"
#include "ui/InputField.h"

namespace ui {
class EventSystem;
}

namespace platform {

// A pointer event in screen pixels, origin at the top-left of the window (as the toolkit takes
// it). Mouse and touch both arrive as these; the mouse is pointer 0.
struct PointerEvent {
  enum class Type { Down, Move, Up, Wheel };
  Type type = Type::Move;
  int pointerId = 0;
  engine::Vec2 position;
  // Wheel steps, positive up (away from the player).
  float wheel = 0;
};

// Turns SDL input events into pointer, text and edit-key events and keeps engine::Input
// (lower-left origin, pixels) current. Mouse events that SDL makes up from touches are dropped,
// so a touch is not seen twice. A finger keeps its touch slot until its release has been
// handled, so whatever the release does (a tap text) still finds it there.
class InputMapper {
 public:
  std::function<void(const PointerEvent&)> onPointer;
  std::function<void(std::string_view)> onText;
  std::function<void(ui::EditKey)> onEditKey;

  // Sends every pointer, text and edit-key event to the toolkit's event system.
  void SendTo(ui::EventSystem& events);

  // Window size in pixels and the pixels per window point (high DPI).
  void SetWindowMetrics(int pixelWidth, int pixelHeight, float pixelsPerPointX,
                        float pixelsPerPointY);
  // Handles one event; false when it was not an input event.
  bool Handle(const SDL_Event& event, engine::Input& input);

  static constexpr int kMousePointer = 0;
  // Touch pointer ids start here, so they never clash with the mouse.
  static constexpr int kFirstTouchPointer = 1;

 private:
  engine::Vec2 FromPoints(float x, float y) const { return {x * ppx_, y * ppy_}; }
  engine::Vec2 FromTouch(float nx, float ny) const { return {nx * width_, ny * height_}; }
  void Emit(PointerEvent::Type type, int id, engine::Vec2 position, float wheel = 0);
  void UpdateTouch(engine::Input& input, int fingerId, engine::Vec2 position);
  void RemoveTouch(engine::Input& input, int fingerId);
  engine::Vec2 ToInputSpace(engine::Vec2 p) const { return {p.x, height_ - p.y}; }

  int width_ = 0, height_ = 0;
  float ppx_ = 1, ppy_ = 1;
  engine::Vec2 mouse_;
};

}  // namespace platform
