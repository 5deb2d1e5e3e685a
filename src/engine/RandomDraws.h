#pragma once

#include "engine/Math.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"

namespace engine {

// The current Engine's source, looked up once for a run of draws (a frame's coins). The draws
// are engine::Random's, the same numbers in the same order: from the seeded source they are
// inlined, any other source (a test's) is called as usual. Make one where the run starts and do
// not keep it: the engine's source can be replaced between steps.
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
