#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <random>

#include "engine/Engine.h"
#include "engine/MersenneTwister64.h"

using namespace engine;

TEST(Random, RangesKeepTheirBoundsAndTheSeedRepeats) {
  SeededRandom a(42), b(42);
  bool sawLow = false;
  for (int i = 0; i < 20000; ++i) {
    float f = a.Range(0.88f, 1.15f);
    ASSERT_GE(f, 0.88f);
    ASSERT_LE(f, 1.15f);
    EXPECT_EQ(f, b.Range(0.88f, 1.15f));
    int n = a.Range(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    sawLow |= n == -3;
    b.Range(-3, 4);
    Vec2 p = a.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
    b.InsideUnitCircle();
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, FloatRangesStayClosedAndUsableAtEveryScale) {
  struct Case {
    float min, max;
  } cases[] = {{-0.1f, 0.3f}, {5, 5}, {1.15f, 0.88f}, {-3.4e38f, 3.4e38f}, {1e-30f, 2e-30f}};
  for (auto c : cases) {
    SeededRandom r(7);
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    bool below = false, above = false;
    const float mid = lo / 2 + hi / 2;
    for (int i = 0; i < 2000; ++i) {
      float v = r.Range(c.min, c.max);
      ASSERT_TRUE(std::isfinite(v)) << c.min << ".." << c.max;
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      below |= v < mid;
      above |= v > mid;
    }
    if (lo != hi) {
      EXPECT_TRUE(below && above) << c.min << ".." << c.max << " draws one side only";
    }
  }
}

TEST(Random, IntegerRangesReachTheirLastValueButNeverTheirEnd) {
  SeededRandom r(3);
  bool sawLast = false;
  for (int i = 0; i < 2000; ++i) {
    int n = r.Range(0, 3);
    ASSERT_LT(n, 3);
    sawLast |= n == 2;
  }
  EXPECT_TRUE(sawLast);
  EXPECT_EQ(r.Range(9, 2), 9) << "an empty range gives its start";
}

// The game's generator gives the standard engine's numbers for any seed, past several refills,
// so seeded draws stay the ones they always were.
TEST(Random, TheGeneratorGivesTheStandardSequence) {
  for (uint64_t seed : {0ULL, 1ULL, 42ULL, 5489ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    SCOPED_TRACE(seed);
    std::mt19937_64 standard(seed);
    MersenneTwister64 ours(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "number " << i;
  }
}
