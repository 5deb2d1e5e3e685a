#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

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

namespace {

// The draws as the standard engine and distributions give them; the seeded source has always
// given exactly these, and seeded games must keep playing as they did.
struct StandardDraws {
  std::mt19937_64 g;
  explicit StandardDraws(uint64_t seed) : g(seed) {}

  float Range(float min, float max) {
    if (max < min) std::swap(min, max);
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(g);
    if (k == 0) return min;
    if (k == 1u << 24) return max;
    float u = static_cast<float>(k) / static_cast<float>(1u << 24);
    float span = max - min;
    float v = std::isfinite(span) ? min + span * u : min * (1 - u) + max * u;
    return v > max ? max : (v < min ? min : v);
  }
  int Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(g);
  }
  Vec2 InsideUnitCircle() {
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    for (;;) {
      Vec2 p{d(g), d(g)};
      if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
  }
};

template <class T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Every kind of draw, over ranges the game uses and ranges at the edges, mixed in one stream so
// a draw that takes one number too many or too few shows in all the draws after it.
TEST(Random, EveryDrawKindGivesTheStandardNumbersBitForBit) {
  struct FloatCase {
    float min, max;
  } floats[] = {{-500.f, 500.f}, {0.5f, 0.9f},  {0.f, 100.f},        {0.88f, 1.15f},
                {1.15f, 0.88f},  {-0.f, 0.f},   {7.f, 7.f},          {-3.4e38f, 3.4e38f},
                {1e-30f, 2e-30f}, {-1e-45f, 1e-45f}, {-16777216.f, 16777216.f}};
  struct IntCase {
    int min, max;
  } ints[] = {{0, 100},
              {0, 3},
              {-3, 4},
              {0, 1},
              {9, 2},
              {5, 5},
              {-2147483647 - 1, 2147483647},
              {-2147483647 - 1, -2147483647},
              {1, 2147483647},
              {0, 1 << 30}};
  for (uint64_t seed : {0ULL, 1ULL, 5ULL, 42ULL, 20240611ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    SCOPED_TRACE(seed);
    SeededRandom ours(seed);
    StandardDraws standard(seed);
    for (int i = 0; i < 3000; ++i) {
      const FloatCase& f = floats[i % std::size(floats)];
      const IntCase& n = ints[i % std::size(ints)];
      ASSERT_TRUE(SameBits(ours.Range(f.min, f.max), standard.Range(f.min, f.max)))
          << "float draw " << i << " in " << f.min << ".." << f.max;
      ASSERT_EQ(ours.Range(n.min, n.max), standard.Range(n.min, n.max))
          << "int draw " << i << " in " << n.min << ".." << n.max;
      Vec2 p = ours.InsideUnitCircle(), q = standard.InsideUnitCircle();
      ASSERT_TRUE(SameBits(p.x, q.x) && SameBits(p.y, q.y)) << "circle draw " << i;
    }
    // Long runs of one kind, as a frame of coins draws them.
    for (int i = 0; i < 5000; ++i)
      ASSERT_TRUE(SameBits(ours.Range(-500.f, 500.f), standard.Range(-500.f, 500.f)))
          << "turn draw " << i;
    for (int i = 0; i < 2000; ++i) {
      Vec2 p = ours.InsideUnitCircle(), q = standard.InsideUnitCircle();
      ASSERT_TRUE(SameBits(p.x, q.x) && SameBits(p.y, q.y)) << "circle run " << i;
    }
  }
}
