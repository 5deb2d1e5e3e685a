/*
 * Limits the fill amount, testing for NaN first because comparisons cannot clamp it.
 */
#include "ui/Image.h"

#include <cmath>

namespace ui {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.f : engine::Clamp01(amount);
}

}  // namespace ui
