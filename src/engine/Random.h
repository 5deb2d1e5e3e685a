#pragma once

#include "engine/Math.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"

namespace engine {

// The game's access point, backed by the current Engine's source. Draws from the seeded source
// are inlined into the caller, with no call; any other source (a test's) is called out of line.
class Random {
 public:
  static float Range(float min, float max) {
    if (SeededRandom* s = seeded_) [[likely]]
      return s->Range(min, max);
    return OtherRange(min, max);
  }
  static int Range(int min, int max) {
    if (SeededRandom* s = seeded_) [[likely]]
      return s->Range(min, max);
    return OtherRange(min, max);
  }
  static Vec2 insideUnitCircle() {
    if (SeededRandom* s = seeded_) [[likely]]
      return s->InsideUnitCircle();
    return OtherInsideUnitCircle();
  }

  // The Engine tells which source is now the current one (null: none).
  static void Follow(RandomSource* current) { seeded_ = current ? current->Seeded() : nullptr; }

 private:
  // Cold and out of line, so a caller's loop over seeded draws keeps its floats in registers.
  [[gnu::cold, gnu::noinline]] static float OtherRange(float min, float max);
  [[gnu::cold, gnu::noinline]] static int OtherRange(int min, int max);
  [[gnu::cold, gnu::noinline]] static Vec2 OtherInsideUnitCircle();

  static inline SeededRandom* seeded_ = nullptr;  // the current source, when it is seeded
};

}  // namespace engine
