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
    return seeded_ ? seeded_->Range(min, max) : source_->Range(min, max);
  }
  int Range(int min, int max) {
    return seeded_ ? seeded_->Range(min, max) : source_->Range(min, max);
  }
  Vec2 InsideUnitCircle() {
    return seeded_ ? seeded_->InsideUnitCircle() : source_->InsideUnitCircle();
  }

 private:
  RandomSource* source_;
  SeededRandom* seeded_;
};

}  // namespace engine
