/*
 * Passes successive lists of draw commands to DamageTracker::Update and checks which pixel boxes
 * it asks to have repainted. Each table row starts a fresh tracker, gives it a base frame and then
 * a changed one. The result is bounded from both sides: the boxes must cover the pixels that
 * changed, and their total area must stay under a limit. Sending the same frame once more must
 * give no damage, which shows that the tracker has taken it as the new reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/DamageTracker.h"

using platform::DamageTracker;
using platform::PixelBox;

namespace {

using Items = std::vector<DamageTracker::Item>;

// The screen has 100 x 200 = 20000 pixels, so 60 % of it is 12000.
constexpr int kW = 100, kH = 200;

// Tests pixel by pixel, so several damage boxes may cover the box together. Boxes are half-open:
// x1 and y1 lie just outside.
bool Covers(const std::vector<PixelBox>& damage, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (const PixelBox& d : damage) in = in || (x >= d.x0 && x < d.x1 && y >= d.y0 && y < d.y1);
      if (!in) return false;
    }
  return true;
}

// Adds up the boxes one by one, so pixels where two of them overlap count twice against the limit.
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
  // Some limits leave room for merging: the icon's old and new boxes hold 100 pixels each, and one
  // box around both is 12 x 30 = 360, still within 400. The inserted command allows exactly its
  // own 25, so the items moved along the list must not count as changed. For the swap, 10000 is
  // less than the card's 80 x 135 = 10800, so repainting the whole card would fail.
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

// A change under the opaque part of a command drawn after it cannot show, in either frame.
TEST(DamageTracker, ChangesHiddenUnderAnOpaqueCommandAreNotRepainted) {
  // The cover is the part of the box that is fully opaque. An item given none hides nothing
  // beneath it.
  auto item = [](uint64_t look, PixelBox box, PixelBox cover = {}) {
    DamageTracker::Item i{look, box};
    i.cover = cover;
    return i;
  };
  // The solid part starts three rows below the top of the box, so whatever lies under rows 5 to 7
  // can still show through.
  const PixelBox panelBox{0, 5, 100, 150}, panelSolid{0, 8, 100, 150};
  const Items base{item(1, {0, 0, 100, 200}, {0, 0, 100, 200}),  // an opaque backdrop
                   item(2, {10, 10, 40, 40}),                    // a glow
                   item(3, panelBox, panelSolid),                // a panel, round corners
                   item(4, {20, 20, 30, 30})};                   // a label on the panel
  // When the glow moves up to rows 1 to 30, its old place was wholly under the solid part and only
  // rows 1 to 7 come into view, which gives 30 x 7 = 210 pixels. Removing the panel exposes 100 x
  // 145 = 14500 pixels, more than 60 % of the screen, so that row has to allow a full repaint.
  struct Case {
    const char* name;
    Items next;
    std::vector<PixelBox> mustCover;
    long long atMost;
  } cases[] = {
      // (Damage over 60 % of the screen repaints all of it.)
      {"the glow breathes under the panel",
       {base[0], item(22, {10, 10, 40, 40}), base[2], base[3]},
       {},
       0},
      // Only the part above the panel's opaque rows shows.
      {"the glow moves out past the panel's top",
       {base[0], item(2, {10, 1, 40, 31}), base[2], base[3]},
       {{10, 1, 40, 8}},
       30 * 7},
      {"the label on the panel changes",
       {base[0], base[1], base[2], item(44, {20, 20, 30, 30})},
       {{20, 20, 30, 30}},
       100},
      {"the panel goes", {base[0], base[1], base[3]}, {panelBox}, kW * kH},
      {"the panel turns see-through",
       {base[0], item(22, {10, 10, 40, 40}), item(33, panelBox), base[3]},
       {panelBox},
       kW * kH},
      {"the panel slides down off the glow",
       {base[0], base[1], item(3, {0, 50, 100, 195}, {0, 53, 100, 195}), base[3]},
       {{10, 10, 40, 40}, {0, 50, 100, 195}},
       kW * kH},
      {"the backdrop changes under everything",
       {item(11, {0, 0, 100, 200}, {0, 0, 100, 200}), base[1], base[2], base[3]},
       {{0, 0, 100, 8}, {0, 150, 100, 200}},
       kW * kH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageTracker t;
    t.Update(base, kW, kH);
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
  // Size and items stay the same from here to the next Update, so the full repaint can come only
  // from Invalidate.
  t.Invalidate();
  EXPECT_EQ(t.Update(items, kW + 1, kH), (std::vector<PixelBox>{{0, 0, kW + 1, kH}}));

  // Many small changes scattered over the screen: few boxes, every change inside one.
  Items before, after;
  for (int i = 0; i < 40; ++i) {
    // The multipliers scatter the 3 x 3 boxes while the remainders keep them on screen: i = 3
    // gives x = 111 % 90 = 21 and y = 159.
    PixelBox b{(i * 37) % 90, (i * 53) % 190, (i * 37) % 90 + 3, (i * 53) % 190 + 3};
    before.push_back({uint64_t(i), b});
    // Same box but another look, so all 40 items count as changed.
    after.push_back({uint64_t(i + 1000), b});
  }
  // Going back to the old width repaints everything; this call just sets the reference for the
  // next one.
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
