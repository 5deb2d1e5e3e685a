#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace game {

// Keeps the top panel clear of the display cut-out: moves it down by the part of the screen
// above the device's safe area, and again whenever the safe area changes. The inset is taken in
// canvas units, so it is right on every screen size.
class UstSafeAreaKaydirici : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  void GuncelleSafeArea();
  float OlcekFaktoru() const;

  engine::Ref<ui::RectTransform> panel;
  engine::Rect sonSafeArea;
  engine::Vec2 baslangicPozisyonu;
  // The canvas scale the last shift was worked out with.
  float sonOlcek = 1;
};

}  // namespace game
