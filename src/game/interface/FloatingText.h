#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class Canvas;
class Label;
}  // namespace ui

namespace game {

// The rising, fading tap text: moves its object up along its own axis and lowers the alpha of
// its label every frame. The copy is removed by whoever made it.
class FloatingText : public engine::Component {
 public:
  static constexpr float kYukselmeHizi = 400;  // screen pixels per second
  static constexpr float kSolmaHizi = 1.2f;    // alpha per second

  void Start() override;
  void Update() override;

 private:
  engine::Ref<ui::Label> text;
  engine::Color alpha;
  // The canvas the object lies in, found again only once the object is no longer inside it.
  engine::Ref<ui::Canvas> tuval_;
};

}  // namespace game
