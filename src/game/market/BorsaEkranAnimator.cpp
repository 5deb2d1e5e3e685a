#include "game/market/BorsaEkranAnimator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/RawImage.h"

namespace game {

namespace {

float Sar(float offset) {
  return offset - std::floor(offset);
}

}  // namespace

void BorsaEkranAnimator::Start() {
  borsaImaji = gameObject().GetRef<ui::RawImage>();
  if (!borsaImaji) {
    engine::Log::Error("BorsaEkranAnimator bir RawImage bileşeni olan objeye eklenmelidir!");
    SetEnabled(false);
  }
}

void BorsaEkranAnimator::Update() {
  ui::RawImage* img = borsaImaji.get();
  if (!img) return;
  float dt = engine::Time::deltaTime();
  // Kept within one repeat: the picture looks the same, and a float offset that grew for
  // hours would move in ever coarser steps and finally stand still.
  img->uvRect.x = Sar(img->uvRect.x + hizX * dt);
  img->uvRect.y = Sar(img->uvRect.y + hizY * dt);
}

}  // namespace game
