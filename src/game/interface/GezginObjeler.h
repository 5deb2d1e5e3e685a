#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

// A decoration that drifts sideways across the screen and comes back in from the other side,
// at a new random height near where it started.
class GezginObjeler : public engine::Component {
 public:
  // Units per second along the object's own horizontal axis; negative drifts left.
  float hiz = 50;
  // Beyond this x (in the parent's space) it re-enters from the other side.
  float ekranSiniri = 1500;
  bool rastgeleYukseklik = true;
  float yukseklikAraligi = 50;

  void Start() override;
  void Update() override;

 private:
  void BasaIsinla(float yeniX);
  engine::Vec3 baslangicPozisyonu;
};

}  // namespace game
