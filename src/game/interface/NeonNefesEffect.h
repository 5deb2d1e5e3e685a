#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class Image;
}

namespace game {

// A glow that breathes: the image on the same object swings its alpha between two limits.
// Its colour is set only when the alpha reaches another step, so frames in between are still.
class NeonNefesEffect : public engine::Component {
 public:
  // Radians per second.
  float isikHizi = 1.5f;
  // Alpha limits, 0 .. 1.
  float minParlaklik = 0.1f;
  float maxParlaklik = 0.6f;
  // The swing between the limits in this many even steps: each step repaints the glow and all
  // under and over it, and steps this fine cannot be told from a smooth swing.
  static constexpr int kBrightnessSteps = 32;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<ui::Image> neonGorsel;
  engine::Color baslangicRengi;
};

}  // namespace game
