#include <gtest/gtest.h>

#include <vector>

#include "platform/DamageTracker.h"

using platform::DamageTracker;
using platform::PixelBox;

namespace {

using Items = std::vector<DamageTracker::Item>;

constexpr int kW = 100, kH = 200;

bool Covers(const std::vector<PixelBox>& damage, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (const PixelBox& d : damage) in = in || (x >= d.x0 && x < d.x1 && y >= d.y0 && y < d.y1);
      if (!in) return false;
    }
  return true;
}

long long Area(const std::vector<PixelBox>& damage) {
  long long a = 0;
  for (const PixelBox& d : damage) a += d.area();
  return a;
}

TEST(DamageTracker, RepaintsWhatChangedAndNoMore) {
  const Items base{{1, {0, 0, 100, 200}},    // a backdrop
                   {2, {10, 10, 30, 20}},    // a label
                   {3, {50, 50, 60, 60}},    // an icon
                   {4, {10, 55, 90, 190}}};  // a card over part of the icon
  struct Case {
    const char* name;
    Items next;
    std::vector<PixelBox> mustCover;
    long long atMost;  // repainted area
  } cases[] = {
      {"nothing changed", base, {}, 0},
      {"a label's text changed",
       {base[0], {22, {10, 10, 30, 20}}, base[2], base[3]},
       {{10, 10, 30, 20}},
       400},
      {"an icon moved",
       {base[0], base[1], {3, {52, 70, 62, 80}}, base[3]},
       {{50, 50, 60, 60}, {52, 70, 62, 80}},
       400},
      {"a command came in between",
       {base[0], base[1], {9, {0, 100, 5, 105}}, base[2], base[3]},
       {{0, 100, 5, 105}},
       25},
      {"a command went", {base[0], base[2], base[3]}, {{10, 10, 30, 20}}, 200},
      {"two overlapping commands swapped",
       {base[0], base[1], base[3], base[2]},
       {{50, 55, 60, 60}},  // where the two overlap, the other one is now on top
       10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageTracker t;
    EXPECT_EQ(t.Update(base, kW, kH), (std::vector<PixelBox>{{0, 0, kW, kH}}))
        << "a first frame is painted whole";
    const auto& damage = t.Update(c.next, kW, kH);
    for (const PixelBox& b : c.mustCover) EXPECT_TRUE(Covers(damage, b));
    EXPECT_LE(Area(damage), c.atMost);
    EXPECT_TRUE(t.Update(c.next, kW, kH).empty()) << "the same frame again";
  }
}

TEST(DamageTracker, ANewSizeOrAForgottenFrameIsPaintedWholeAndCrowdsMergeIntoFewBoxes) {
  DamageTracker t;
  Items items{{1, {0, 0, 10, 10}}};
  t.Update(items, kW, kH);
  EXPECT_EQ(t.Update(items, kW + 1, kH), (std::vector<PixelBox>{{0, 0, kW + 1, kH}}));
  t.Invalidate();
  EXPECT_EQ(t.Update(items, kW + 1, kH), (std::vector<PixelBox>{{0, 0, kW + 1, kH}}));

  // Many small changes scattered over the screen: few boxes, every change inside one.
  Items before, after;
  for (int i = 0; i < 40; ++i) {
    PixelBox b{(i * 37) % 90, (i * 53) % 190, (i * 37) % 90 + 3, (i * 53) % 190 + 3};
    before.push_back({uint64_t(i), b});
    after.push_back({uint64_t(i + 1000), b});
  }
  t.Update(before, kW, kH);
  const auto& damage = t.Update(after, kW, kH);
  EXPECT_LE(damage.size(), DamageTracker::kMaxBoxes);
  for (const auto& it : after) EXPECT_TRUE(Covers(damage, it.box));
  // Boxes outside the screen are cut to it.
  t.Update({{1, {0, 0, 10, 10}}}, kW, kH);
  const auto& cut = t.Update({{2, {-50, -50, 10, 10}}}, kW, kH);
  for (const PixelBox& b : cut) EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= kW && b.y1 <= kH);
}

}  // namespace
