#include "platform/DamageTracker.h"

#include <algorithm>

namespace platform {

namespace {

bool Same(const DamageTracker::Item& a, const DamageTracker::Item& b) {
  return a.look == b.look && a.box == b.box;
}

}  // namespace

const std::vector<PixelBox>& DamageTracker::Update(const std::vector<Item>& items, int width,
                                                   int height) {
  damage_.clear();
  const PixelBox screen{0, 0, width, height};
  covers_.clear();
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].cover.empty()) covers_.push_back(static_cast<uint32_t>(i));
  if (!valid_ || width != width_ || height != height_) {
    damage_.push_back(screen);
  } else {
    // Same beginning and same end, then the middle matched in order.
    size_t n = last_.size(), m = items.size(), p = 0, s = 0;
    while (p < n && p < m && Same(last_[p], items[p])) ++p;
    while (s < n - p && s < m - p && Same(last_[n - 1 - s], items[m - 1 - s])) ++s;
    if (p < n - s || p < m - s) {
      // The last frame's middle, sorted by look then position: a command of this frame takes
      // the first unused one after the one matched before it.
      middle_.clear();
      for (size_t k = p; k < n - s; ++k) middle_.push_back({last_[k].look, uint32_t(k)});
      std::sort(middle_.begin(), middle_.end());
      lastMatched_.assign(n, false);
      int64_t after = static_cast<int64_t>(p) - 1;
      for (size_t j = p; j < m - s; ++j) {
        auto it =
            std::lower_bound(middle_.begin(), middle_.end(),
                             std::pair<uint64_t, uint32_t>{items[j].look, uint32_t(after + 1)});
        bool matched = false;
        for (; it != middle_.end() && it->first == items[j].look; ++it) {
          if (last_[it->second].box == items[j].box) {
            matched = true;
            after = it->second;
            lastMatched_[it->second] = true;
            break;
          }
        }
        if (!matched) Add(Uncovered(items, covers_, j, items[j].box.Intersect(screen)));
      }
      for (size_t k = p; k < n - s; ++k)
        if (!lastMatched_[k]) Add(Uncovered(last_, lastCovers_, k, last_[k].box.Intersect(screen)));
      Merge();
      TakeWholeCommands(items, screen);
      long long total = 0;
      for (auto& b : damage_) total += b.area();
      if (total > static_cast<long long>(kWholeScreenShare * screen.area())) {
        damage_.clear();
        damage_.push_back(screen);
      }
    }
  }
  last_ = items;
  lastCovers_.swap(covers_);
  valid_ = true;
  width_ = width;
  height_ = height;
  return damage_;
}

void DamageTracker::TakeWholeCommands(const std::vector<Item>& items, const PixelBox& screen) {
  const long long small = static_cast<long long>(kWholeCommandShare * screen.area());
  for (int pass = 0; pass < 8; ++pass) {
    bool grew = false;
    for (PixelBox& d : damage_)
      for (const Item& it : items) {
        if (!it.scaled || it.box.area() > small || !it.box.Overlaps(d)) continue;
        PixelBox whole = d.Union(it.box.Intersect(screen));
        if (!(whole == d)) {
          d = whole;
          grew = true;
        }
      }
    if (!grew) return;
    Merge();
  }
  damage_.assign(1, screen);  // still growing: cheaper to paint it all
}

PixelBox DamageTracker::Uncovered(const std::vector<Item>& frame,
                                  const std::vector<uint32_t>& covers, size_t index, PixelBox box) {
  // The pixel is what the last opaque command over it and those after it draw: a change before
  // that command cannot reach it, and a change of that command or after it is damage itself.
  // A cover across the whole box hides it; one across its width or height cuts that part off.
  for (auto it = std::upper_bound(covers.begin(), covers.end(), static_cast<uint32_t>(index));
       it != covers.end() && !box.empty(); ++it) {
    const PixelBox& c = frame[*it].cover;
    if (!c.Overlaps(box)) continue;
    const bool acrossX = c.x0 <= box.x0 && c.x1 >= box.x1;
    const bool acrossY = c.y0 <= box.y0 && c.y1 >= box.y1;
    if (acrossX && acrossY) return {};
    if (acrossX && c.y0 <= box.y0)
      box.y0 = c.y1;
    else if (acrossX && c.y1 >= box.y1)
      box.y1 = c.y0;
    else if (acrossY && c.x0 <= box.x0)
      box.x0 = c.x1;
    else if (acrossY && c.x1 >= box.x1)
      box.x1 = c.x0;
  }
  return box.empty() ? PixelBox{} : box;
}

void DamageTracker::Add(const PixelBox& box) {
  if (!box.empty()) damage_.push_back(box);
}

void DamageTracker::Merge() {
  // Boxes that overlap, or whose joint box wastes little, become one; then the closest pairs
  // until few are left. A crowd of boxes (a shower of coins) is one box at once.
  if (damage_.size() > 4 * kMaxBoxes) {
    PixelBox all;
    for (auto& b : damage_) all = all.Union(b);
    damage_.assign(1, all);
    return;
  }
  auto cost = [](const PixelBox& a, const PixelBox& b) {
    return a.Union(b).area() - a.area() - b.area();
  };
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < damage_.size() && !merged; ++i)
      for (size_t j = i + 1; j < damage_.size(); ++j) {
        if (damage_[i].Overlaps(damage_[j]) ||
            cost(damage_[i], damage_[j]) <= (damage_[i].area() + damage_[j].area()) / 4) {
          damage_[i] = damage_[i].Union(damage_[j]);
          damage_.erase(damage_.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
      }
  }
  while (damage_.size() > kMaxBoxes) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < damage_.size(); ++i)
      for (size_t j = i + 1; j < damage_.size(); ++j)
        if (long long c = cost(damage_[i], damage_[j]); best < 0 || c < best) {
          best = c;
          bi = i;
          bj = j;
        }
    damage_[bi] = damage_[bi].Union(damage_[bj]);
    damage_.erase(damage_.begin() + static_cast<long>(bj));
  }
}

}  // namespace platform
