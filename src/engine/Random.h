#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/Math.h"
#include "engine/MersenneTwister64.h"

namespace engine {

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
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : gen_(seed) {}
  float Range(float min, float max) override;
  int Range(int min, int max) override;
  Vec2 InsideUnitCircle() override;

 private:
  MersenneTwister64 gen_;
};

// The game's access point, backed by the current Engine's source.
class Random {
 public:
  static float Range(float min, float max);
  static int Range(int min, int max);
  static Vec2 insideUnitCircle();
};

}  // namespace engine
