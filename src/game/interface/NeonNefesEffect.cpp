/*
 * Turns game time into an alpha through a sine and sets it on the image found in Start, keeping
 * that image's red, green and blue.
 */
#include "game/interface/NeonNefesEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Image.h"

namespace game {

void NeonNefesEffect::Start() {
  if (auto* image = gameObject().GetComponent<ui::Image>()) {
    neonGorsel = image->ref<ui::Image>();
    baslangicRengi = image->color();
  }
}

void NeonNefesEffect::Update() {
  ui::Image* image = neonGorsel.get();
  if (!image) return;  // no glow to breathe
  const float s = static_cast<float>(engine::Time::time());
  float t = engine::Clamp01((std::sin(s * isikHizi) + 1) * 0.5f);
  // With 32 steps, t = 0.51 gives 16.32, rounded to 16: t becomes 0.5 and the default limits give
  // alpha 0.35.
  t = std::round(t * kBrightnessSteps) / kBrightnessSteps;
  engine::Color c = baslangicRengi;
  c.a = minParlaklik + (maxParlaklik - minParlaklik) * t;
  if (image->color() != c) image->SetColor(c);
}

}  // namespace game
