#pragma once

#include <string>

#include "ui/Graphic.h"

namespace ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Simple stretches the whole picture over the rectangle. Sliced keeps the picture's border
// (its rounded corners and edges) at its own size and stretches only the middle: nine pieces.
enum class ImageType { Simple, Sliced };

// Widths of a picture's border, in picture pixels.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SliceBorder&) const = default;
};

// A picture, or a plain colour when no picture is set, tinted by the colour (alpha included).
// A fill shows only part of it: a share of its width or height, or a pie slice.
class Image final : public Graphic {
 public:
  // Picture name as the backend loads it; empty draws a plain colour.
  std::string sprite;
  // Drawn instead of sprite while not empty (a button's disabled picture).
  std::string overrideSprite;

  // Sliced needs the picture's size in pixels and a border; without them, or with a fill
  // method, the picture is drawn simple. One picture pixel is borderScale canvas units; a
  // rectangle too small for the border shrinks the border to fit.
  ImageType type = ImageType::Simple;
  SliceBorder border;
  engine::Vec2 spritePixelSize{0, 0};
  float borderScale = 1;

  // The picture that is drawn: overrideSprite when set, else sprite.
  const std::string& activeSprite() const {
    return overrideSprite.empty() ? sprite : overrideSprite;
  }

  FillMethod fillMethod = FillMethod::None;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; a value that is not a number counts as 0.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace ui
