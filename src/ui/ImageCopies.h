#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

// Draws the image of its object once per copy instead of once at the object's own place: each
// copy stands where the element would with the copy's position, turn and scale (its anchors,
// pivot and size are the element's). Effects that fly hundreds of the same picture keep a list of
// places rather than an object each. The copies are drawn in list order, where the object stands
// among its siblings; the object's own position, turn and scale are not used while this is enabled.
class ImageCopies final : public engine::Component {
 public:
  struct Copy {
    engine::Vec2 anchoredPosition;
    float zDegrees = 0;  // as the element's own z angle: counter-clockwise, not wrapped
    engine::Vec2 scale{1, 1};
    bool shown = true;
  };
  std::vector<Copy> copies;
};

}  // namespace ui
