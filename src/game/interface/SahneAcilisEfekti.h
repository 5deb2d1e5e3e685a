#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Image;
}

namespace game {

// Opens the scene: a black curtain over the whole screen fades from opaque to clear, then hides.
class SahneAcilisEfekti : public engine::Component {
 public:
  engine::Ref<ui::Image> siyahPerde;
  // Seconds.
  float aydinlanmaSuresi = 1.2f;

  void Start() override;

 private:
  engine::Routine AydinligaGecis();
};

}  // namespace game
