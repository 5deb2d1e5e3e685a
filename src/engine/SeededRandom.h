#pragma once

#include <cstdint>

#include "engine/MersenneTwister64.h"
#include "engine/RandomSource.h"
#include "engine/UniformDraw.h"

namespace engine {

// The game's own source. Final, and its draws are inline, so a caller holding one (see
// RandomSource::Seeded) draws with no virtual call.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : gen_(seed) { seeded_ = this; }
  // A copy goes on with the same numbers, and is seeded itself.
  SeededRandom(const SeededRandom& o) : RandomSource(), gen_(o.gen_) { seeded_ = this; }
  SeededRandom& operator=(const SeededRandom& o) {
    gen_ = o.gen_;
    return *this;
  }

  float Range(float min, float max) override { return UniformDraw::Range(gen_, min, max); }
  int Range(int min, int max) override { return UniformDraw::Range(gen_, min, max); }
  Vec2 InsideUnitCircle() override { return UniformDraw::InsideUnitCircle(gen_); }

 private:
  MersenneTwister64 gen_;
};

}  // namespace engine
