#pragma once

#include "engine/Ref.h"
#include "ui/RectTransform.h"
#include "ui/UIEvent.h"

namespace ui {

// A bar from minValue to maxValue, filling left to right: the fill rectangle's right anchor
// follows the value. Here sliders are mostly progress bars, so the player may drag one only
// when it is made interactable.
class Slider : public engine::Component {
 public:
  engine::Ref<RectTransform> fillRect;
  bool interactable = false;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // The value is kept inside [min, max]; changing a limit clamps it. Values that are not
  // finite are ignored.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetValue(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // Sets the value from a screen point over the slider (dragging).
  void SetFromScreenPoint(engine::Vec2 screen);

  void Awake() override { UpdateVisuals(); }
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace ui
