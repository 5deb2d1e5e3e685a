#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// Facts of the device and the frame-rate settings the game asks for.
struct Device {
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Safe area in screen pixels (lower-left origin).
  Rect safeArea{0, 0, 1080, 1920};
  NetworkReachability reachability = NetworkReachability::ViaLocalArea;
  int targetFrameRate = -1;
  int vSyncCount = 0;
};

// One pointer contact.
struct Touch {
  int fingerId = 0;
  Vec2 position;
};

// Pointer state in screen pixels, lower-left origin.
struct Input {
  Vec2 mousePosition;
  std::vector<Touch> touches;
  // Pointer devices, when the platform reports them: a touch screen with the last position of
  // each of its touch slots, and a mouse. Without either, mousePosition and touches stand.
  bool touchscreenPresent = false;
  std::vector<Vec2> touchscreenSlots;
  bool mousePresent = false;
  int touchCount() const { return static_cast<int>(touches.size()); }
};

}  // namespace engine
