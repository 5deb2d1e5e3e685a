/*
 * Changes of the value or a limit all end in Set, which clamps, rounds if asked, stores, resizes
 * the fill and then tells the listeners.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace ui {

void Slider::SetMinValue(float v) {
  if (!std::isfinite(v) || v == min_) return;
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (!std::isfinite(v) || v == max_) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  // The limits may be reversed, and std::clamp needs them in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  // Runs last, so a listener reads the new value and the fill already matches it; setting the same
  // value stays silent.
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return engine::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) {
  Set(min_ + (max_ - min_) * engine::Clamp01(t), true);
}

void Slider::UpdateVisuals() {
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = normalizedValue();
  }
}

void Slider::SetFromScreenPoint(engine::Vec2 screen) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  engine::Vec2 p;
  if (!rt || !rt->ScreenPointToLocalPoint(screen, p)) return;
  engine::Rect r = rt->rect();
  if (r.width <= 0) return;
  SetNormalizedValue((p.x - r.x) / r.width);
}

}  // namespace ui
