#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class RawImage;
}

namespace game {

// Scrolls the texture of the market backdrop; the picture repeats, so the scroll is seamless.
class BorsaEkranAnimator : public engine::Component {
 public:
  // Texture widths and heights per second.
  float hizX = 0.5f;
  float hizY = 0;
  // Taken from the same object before the first frame.
  engine::Ref<ui::RawImage> borsaImaji;

  void Start() override;
  void Update() override;
};

}  // namespace game
