/*
 * Draws that find no seeded source ask the current Engine for its source each time, so none is
 * cached here.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

float Random::OtherRange(float min, float max) {
  return Engine::current().random().Range(min, max);
}
int Random::OtherRange(int min, int max) {
  return Engine::current().random().Range(min, max);
}
Vec2 Random::OtherInsideUnitCircle() {
  return Engine::current().random().InsideUnitCircle();
}

}  // namespace engine
