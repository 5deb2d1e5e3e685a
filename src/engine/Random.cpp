#include "engine/Random.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"

namespace engine {

float SeededRandom::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 2^24 + 1 evenly spaced steps, so both ends can come up.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  uint32_t k = d(gen_);
  if (k == 0) return min;
  if (k == 1u << 24) return max;  // the top step is max itself, whatever the rounding
  float u = static_cast<float>(k) / static_cast<float>(1u << 24);
  float span = max - min;
  // A span past the largest float (a range around zero of huge values) is taken in two parts.
  float v = std::isfinite(span) ? min + span * u : min * (1 - u) + max * u;
  return v > max ? max : (v < min ? min : v);
}

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gen_);
}

Vec2 SeededRandom::InsideUnitCircle() {
  std::uniform_real_distribution<float> d(-1.f, 1.f);
  for (;;) {
    Vec2 p{d(gen_), d(gen_)};
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

float Random::Range(float min, float max) {
  return Engine::current().random().Range(min, max);
}
int Random::Range(int min, int max) {
  return Engine::current().random().Range(min, max);
}
Vec2 Random::insideUnitCircle() {
  return Engine::current().random().InsideUnitCircle();
}

}  // namespace engine
