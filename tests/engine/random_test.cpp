#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include <random>

#include "engine/Engine.h"
#include "engine/MersenneTwister64.h"
#include "engine/RandomDraws.h"
#include "engine/UniformDraw.h"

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
  } floats[] = {{-500.f, 500.f},
                {0.5f, 0.9f},
                {0.f, 100.f},
                {0.88f, 1.15f},
                {1.15f, 0.88f},
                {-0.f, 0.f},
                {7.f, 7.f},
                {-3.4e38f, 3.4e38f},
                {1e-30f, 2e-30f},
                {-1e-45f, 1e-45f},
                {-16777216.f, 16777216.f}};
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

namespace {

// Hands out the given numbers in turn, so a draw can be fed the rare ones: those the multiply
// must draw again for, and those that round up to 1 as a float.
struct ScriptedBits {
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  std::vector<uint64_t> bits;
  size_t next = 0;
  result_type operator()() { return bits[next++ % bits.size()]; }
};

}  // namespace

TEST(Random, TheDrawsMatchTheStandardOnesOnRareNumbers) {
  const uint64_t kTop = ~uint64_t{0};
  std::vector<uint64_t> rare = {0,
                                1,
                                2,
                                3,
                                (1ULL << 24) - 1,
                                1ULL << 24,
                                (1ULL << 24) + 1,
                                (1ULL << 25) + 1,
                                (1ULL << 39) + 1,
                                (1ULL << 40) - 1,
                                (1ULL << 40) + 3,
                                (1ULL << 63) - 1,
                                1ULL << 63,
                                (1ULL << 63) + 1,
                                (1ULL << 63) + (1ULL << 39),
                                (1ULL << 63) + (1ULL << 39) + 1,
                                kTop - (1ULL << 39),
                                kTop - (1ULL << 39) + 1,
                                kTop - (1ULL << 40),
                                kTop - 1,
                                kTop};
  // Numbers whose product with the float steps' count leaves a low word under 2^64 mod that
  // count (2^16), which a standard draw throws away for another; 2^16 itself is kept.
  const uint64_t steps = (1ULL << 24) + 1;
  uint64_t inverse = steps;  // of the odd count, mod 2^64: each step doubles the right bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - steps * inverse;
  for (uint64_t low : {1ULL, 2ULL, 0xFFFFULL, 0x10000ULL}) rare.push_back(low * inverse);
  for (size_t start = 0; start < rare.size(); ++start) {
    SCOPED_TRACE(start);
    ScriptedBits a{rare, start}, b{rare, start};
    std::uniform_real_distribution<float> circle(-1.f, 1.f);
    for (size_t i = 0; i < rare.size(); ++i) {
      ASSERT_TRUE(SameBits(UniformDraw::Canonical(a), std::generate_canonical<float, 24>(b)));
      ASSERT_TRUE(SameBits(UniformDraw::Canonical(a) * 2.f + -1.f, circle(b)));
      ASSERT_EQ(UniformDraw::Below(a, (1ULL << 24) + 1),
                std::uniform_int_distribution<uint32_t>(0, 1u << 24)(b));
      ASSERT_EQ(UniformDraw::Range(a, 0, 3), std::uniform_int_distribution<int>(0, 2)(b));
      ASSERT_EQ(UniformDraw::Range(a, -2147483647 - 1, 2147483647),
                std::uniform_int_distribution<int>(-2147483647 - 1, 2147483646)(b));
      ASSERT_EQ(a.next, b.next) << "both took as many numbers";
    }
  }
}

// The access point and a run of draws follow the current engine's source: a test's own is called
// for every draw, a seeded one gives its numbers, and a nested engine's source is used only
// while that engine lives.
TEST(Random, DrawsComeFromTheCurrentEnginesSource) {
  struct Counting : RandomSource {
    int calls = 0;
    float Range(float min, float) override { return ++calls, min; }
    int Range(int, int max) override { return ++calls, max; }
    Vec2 InsideUnitCircle() override { return ++calls, Vec2{0.5f, -0.5f}; }
  };
  Engine engine;
  auto counting = std::make_unique<Counting>();
  Counting& c = *counting;
  engine.SetRandom(std::move(counting));
  RandomDraws own;
  EXPECT_EQ(own.Range(2.f, 3.f), 2.f);
  EXPECT_EQ(own.Range(2, 9), 9);
  EXPECT_EQ(own.InsideUnitCircle(), (Vec2{0.5f, -0.5f}));
  EXPECT_EQ(Random::Range(4.f, 5.f), 4.f);
  EXPECT_EQ(Random::Range(4, 7), 7);
  EXPECT_EQ(Random::insideUnitCircle(), (Vec2{0.5f, -0.5f}));
  EXPECT_EQ(c.calls, 6) << "a source of a test's own is called for every draw";
  {
    Engine nested;  // seeded with 1, as every new engine
    SeededRandom one(1);
    for (int i = 0; i < 400; ++i)
      ASSERT_TRUE(SameBits(Random::Range(0.f, 1.f), one.Range(0.f, 1.f)));
  }
  EXPECT_EQ(Random::Range(4, 7), 7) << "the outer engine's source is back";
  EXPECT_EQ(c.calls, 7);

  engine.SetRandom(std::make_unique<SeededRandom>(77));
  SeededRandom same(77);
  RandomDraws seeded;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(SameBits(seeded.Range(-500.f, 500.f), same.Range(-500.f, 500.f)));
    ASSERT_TRUE(SameBits(Random::Range(0.5f, 0.9f), same.Range(0.5f, 0.9f)));
    ASSERT_EQ(seeded.Range(0, 100), same.Range(0, 100));
    ASSERT_EQ(Random::Range(-3, 4), same.Range(-3, 4));
    Vec2 p = seeded.InsideUnitCircle(), q = same.InsideUnitCircle();
    ASSERT_TRUE(SameBits(p.x, q.x) && SameBits(p.y, q.y));
    ASSERT_EQ(Random::insideUnitCircle(), same.InsideUnitCircle());
  }
}

// Engines need not go in the reverse of the order they were made in (a fixture replaced by a new
// one made first): the current engine and its source are always one still alive.
TEST(Random, EnginesGoneOutOfOrderLeaveALivingEnginesSource) {
  auto outer = std::make_unique<Engine>();
  outer->SetRandom(std::make_unique<SeededRandom>(5));
  auto older = std::make_unique<Engine>();
  older->SetRandom(std::make_unique<SeededRandom>(7));
  auto newer = std::make_unique<Engine>();
  newer->SetRandom(std::make_unique<SeededRandom>(9));
  SeededRandom newers(9), outers(5);

  older.reset();
  ASSERT_TRUE(Engine::exists());
  EXPECT_EQ(&Engine::current(), newer.get()) << "an engine that was not current went";
  for (int i = 0; i < 50; ++i)
    ASSERT_TRUE(SameBits(Random::Range(0.f, 1.f), newers.Range(0.f, 1.f))) << "draw " << i;

  newer.reset();
  ASSERT_TRUE(Engine::exists());
  EXPECT_EQ(&Engine::current(), outer.get()) << "back to an engine already gone";
  for (int i = 0; i < 50; ++i)
    ASSERT_TRUE(SameBits(Random::Range(0.f, 1.f), outers.Range(0.f, 1.f))) << "draw " << i;

  outer.reset();
  EXPECT_FALSE(Engine::exists());
}
