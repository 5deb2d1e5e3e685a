#pragma once

#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class Canvas;
class Label;
class RectTransform;
}  // namespace ui

namespace game {

// The rising, fading tap text: moves its object up along its own axis and lowers the alpha of
// its label every frame. The copy is removed by whoever made it, or, once given an end time,
// hidden by this from then on (to be set going again with Yeniden).
class FloatingText : public engine::Component {
 public:
  static constexpr float kYukselmeHizi = 400;  // screen pixels per second
  static constexpr float kSolmaHizi = 1.2f;    // alpha per second

  void Start() override;
  void Update() override;

  // Hides the object from game time `zaman` on.
  void Bitis(double zaman) { bitis_ = zaman; }
  // Starts again as a fresh copy would, from the label's colour now, and goes at `zaman`.
  void Yeniden(double zaman);

 private:
  engine::Ref<ui::Label> text;
  engine::Color alpha;
  // The canvas the object lies in, found again only once the object is no longer inside it.
  engine::Ref<ui::Canvas> tuval_;
  engine::Ref<ui::RectTransform> yer_;  // the object's rectangle, as found at the start
  double bitis_ = std::numeric_limits<double>::infinity();
};

}  // namespace game
