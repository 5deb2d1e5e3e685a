/*
 * Stores a graphic's colour, comparing it with the old one first so that an alpha-only change
 * leaves colorStamp_ alone.
 */
#include "ui/Graphic.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

void Graphic::SetColor(engine::Color c) {
  if (c.r != color_.r || c.g != color_.g || c.b != color_.b) ++colorStamp_;
  color_ = c;
}

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

}  // namespace ui
