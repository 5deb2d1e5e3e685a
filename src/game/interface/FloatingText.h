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
// hidden by this from then on (to be set going again with Yeniden). A maker that keeps many
// copies can step them itself (SahibiAdimlar), so the frame walks pass them.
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
  // From now on moved only through Adimla, by whoever made the copy.
  void SahibiAdimlar() { sahibiAdimlar_ = true; }
  bool Basladi() const { return basladi_; }
  // The rise of a frame of `dt` along the object's own axis (what Translate takes) on a canvas
  // of scale `tuvalOlcegi` (0 for none).
  static engine::Vec2 Yukselis(float dt, float tuvalOlcegi);
  static float TuvalOlcegi(const ui::Canvas* tuval);
  // The rectangle it moves, as found at its start.
  ui::RectTransform* Yer() const { return yer_.get(); }
  // One frame of `dt` at game time `simdi`: hidden once its time is over, else its rectangle
  // is moved by `kayma` (the Translate of the rise; null for none) and its label fades.
  void Adimla(float dt, double simdi, const engine::Vec2* kayma);

 private:
  engine::Ref<ui::Label> text;
  engine::Color alpha;
  // The canvas the object lies in, found again only once the object is no longer inside it.
  engine::Ref<ui::Canvas> tuval_;
  engine::Ref<ui::RectTransform> yer_;  // the object's rectangle, as found at the start
  double bitis_ = std::numeric_limits<double>::infinity();
  bool basladi_ = false;
  bool sahibiAdimlar_ = false;
};

}  // namespace game
