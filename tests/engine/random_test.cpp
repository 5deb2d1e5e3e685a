#include <gtest/gtest.h>

#include "engine/Engine.h"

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
