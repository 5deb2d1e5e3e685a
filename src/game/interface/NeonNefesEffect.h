#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class Image;
}

namespace game {

// A glow that breathes: the image on the same object swings its alpha between two limits.
class NeonNefesEffect : public engine::Component {
 public:
  // Radians per second.
  float isikHizi = 1.5f;
  // Alpha limits, 0 .. 1.
  float minParlaklik = 0.1f;
  float maxParlaklik = 0.6f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<ui::Image> neonGorsel;
  engine::Color baslangicRengi;
};

}  // namespace game
