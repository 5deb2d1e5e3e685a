#pragma once

#include "engine/Math.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"

namespace engine {

// Draws from one source, the same numbers in the same order as engine::Random gives from it:
// from the seeded source inline, from any other (a test's) through its calls. Made bare, it
// takes the current Engine's source; do not keep it past the step it was made in, as the
// engine's source can be replaced between steps.
class RandomDraws {
 public:
  RandomDraws();
  explicit RandomDraws(RandomSource& s) : source_(&s), seeded_(s.Seeded()) {}

  float Range(float min, float max) {
    if (seeded_) [[likely]]
      return seeded_->Range(min, max);
    return Other(*source_, min, max);
  }
  int Range(int min, int max) {
    if (seeded_) [[likely]]
      return seeded_->Range(min, max);
    return Other(*source_, min, max);
  }
  Vec2 InsideUnitCircle() {
    if (seeded_) [[likely]]
      return seeded_->InsideUnitCircle();
    return Other(*source_);
  }

 private:
  // Another source is called out of line and cold, so a caller's loop over seeded draws keeps
  // its floats in registers.
  [[gnu::cold, gnu::noinline]] static float Other(RandomSource& s, float min, float max) {
    return s.Range(min, max);
  }
  [[gnu::cold, gnu::noinline]] static int Other(RandomSource& s, int min, int max) {
    return s.Range(min, max);
  }
  [[gnu::cold, gnu::noinline]] static Vec2 Other(RandomSource& s) { return s.InsideUnitCircle(); }

  RandomSource* source_;
  SeededRandom* seeded_;
};

}  // namespace engine
