#pragma once

#include "engine/Math.h"

namespace engine {

class SeededRandom;

// Where random numbers come from; tests replace it with a scripted one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  // Uniform in [min, max); min when max <= min.
  virtual int Range(int min, int max) = 0;
  // Uniform point inside the unit circle.
  virtual Vec2 InsideUnitCircle() = 0;

  // The seeded source this is, if it is one: its draws can be called directly and inlined.
  SeededRandom* Seeded() const { return seeded_; }

 protected:
  SeededRandom* seeded_ = nullptr;
};

}  // namespace engine
