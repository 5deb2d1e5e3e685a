#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

float Random::Range(float min, float max) {
  RandomSource& s = Engine::current().random();
  if (SeededRandom* f = s.Seeded()) return f->Range(min, max);
  return s.Range(min, max);
}
int Random::Range(int min, int max) {
  RandomSource& s = Engine::current().random();
  if (SeededRandom* f = s.Seeded()) return f->Range(min, max);
  return s.Range(min, max);
}
Vec2 Random::insideUnitCircle() {
  RandomSource& s = Engine::current().random();
  if (SeededRandom* f = s.Seeded()) return f->InsideUnitCircle();
  return s.InsideUnitCircle();
}

}  // namespace engine
