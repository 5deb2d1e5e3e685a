#pragma once

#include "engine/Math.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"

namespace engine {

// The game's access point, backed by the current Engine's source. For many draws in a row (a
// frame's coins), RandomDraws looks the source up once.
class Random {
 public:
  static float Range(float min, float max);
  static int Range(int min, int max);
  static Vec2 insideUnitCircle();
};

}  // namespace engine
