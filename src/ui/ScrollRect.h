#pragma once

#include "engine/Ref.h"
#include "ui/RectTransform.h"

namespace ui {

// A vertical scroll list: `content` (usually a child of the viewport, anchored at its top)
// moves up and down inside `viewport` by dragging and by the mouse wheel, clamped so that it
// never leaves a gap at the top or, when it is taller than the viewport, at the bottom.
// Put a RectMask on the viewport to clip the rows that lie outside.
class ScrollRect : public engine::Component {
 public:
  engine::Ref<RectTransform> content;
  // When unset, the ScrollRect's own rectangle.
  engine::Ref<RectTransform> viewport;
  // Canvas units per wheel notch.
  float scrollSensitivity = 120;

  // Moves the content up by dy canvas units (showing later rows), clamped.
  void ScrollBy(float dy);
  // Follows a drag by a distance in canvas space.
  void DragBy(engine::Vec2 canvasDelta);
  // Keeps the content inside its limits (after rows were added or removed).
  void Clamp();
  // 1 at the top, 0 at the bottom (1 when everything fits).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);

  void LateUpdate() override;

 private:
  RectTransform* view() const;
  // Content top and bottom, and viewport top and bottom, in viewport space.
  bool Measure(float& cTop, float& cBottom, float& vTop, float& vBottom) const;
  // Moves the content by dy in viewport space.
  void Shift(float dy);
};

}  // namespace ui
