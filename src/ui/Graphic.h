#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class Button;
class RectTransform;

// Something drawn in a rectangle: an image, a raw image or a label.
class Graphic : public engine::Component {
 public:
  // False takes the graphic out of pointer hits (it is still drawn).
  bool raycastTarget = true;

  const engine::Color& color() const { return color_; }
  void SetColor(engine::Color c);
  // The state tint of a button that shows itself through this graphic; multiplied into the
  // colour when drawn, never into color().
  const engine::Color& tint() const { return tint_; }

  RectTransform* rectTransform() const;

 protected:
  // Changes whenever the red, green or blue part of the colour changes (not the alpha).
  uint64_t colorStamp() const { return colorStamp_; }

 private:
  friend class Button;
  engine::Color color_{1, 1, 1, 1};
  engine::Color tint_{1, 1, 1, 1};
  uint64_t colorStamp_ = 0;
};

}  // namespace ui
