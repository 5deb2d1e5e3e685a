#pragma once

#include <string>

#include "ui/Graphic.h"

namespace ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture, or a plain colour when no picture is set, tinted by the colour (alpha included).
// A fill shows only part of it: a share of its width or height, or a pie slice.
class Image final : public Graphic {
 public:
  // Picture name as the backend loads it; empty draws a plain colour.
  std::string sprite;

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
