#pragma once

#include "engine/Component.h"

namespace ui {

// Clips everything below its object to the object's rectangle, for drawing and for pointer
// hits (a scroll list's viewport). The clip is the rectangle's bounding box on screen.
class RectMask final : public engine::Component {};

}  // namespace ui
