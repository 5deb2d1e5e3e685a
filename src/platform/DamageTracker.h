#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/PixelBox.h"

namespace platform {

// Which parts of the screen a frame must repaint, from what each drawing command of it looks like
// (a hash of everything that decides its pixels) and where it lands. Commands of the last frame
// and of this one are matched in drawing order; a pixel that only matched commands cover, in the
// same order, is the same as last frame, so only the boxes of unmatched commands are damage,
// and of those only the ones no later opaque command of their frame covers.
class DamageTracker {
 public:
  struct Item {
    uint64_t look = 0;
    PixelBox box;
    // Drawn scaled or turned: a copy cut by a box would sample differently from the whole one.
    bool scaled = false;
    // Pixels the command paints fully opaque: nothing drawn before it shows there.
    PixelBox cover{};
  };

  // This frame's commands in drawing order, on a screen of the given size; returns the boxes to
  // repaint (few, merged; the whole screen when that is cheaper or nothing is known yet).
  const std::vector<PixelBox>& Update(const std::vector<Item>& items, int width, int height);
  // Boxes that cut through a small command drawn scaled grow to take all of it, so it is always
  // repainted whole: the software renderer's scaled copies sample differently when cut, and
  // would leave a seam where a repaint ended. Straight copies are cut freely, and so are large
  // commands (backdrops).
  static constexpr double kWholeCommandShare = 1.0 / 8;
  // Forgets the last frame: the next one repaints everything.
  void Invalidate() { valid_ = false; }

  // Damage over this share of the screen repaints it whole.
  static constexpr double kWholeScreenShare = 0.6;
  static constexpr size_t kMaxBoxes = 12;

 private:
  void Add(const PixelBox& box);
  // The part of the box that no opaque cover of a command drawn later in the same frame hides,
  // so a change there can show. `covers`: the indices of that frame's commands with a cover.
  static PixelBox Uncovered(const std::vector<Item>& frame, const std::vector<uint32_t>& covers,
                            size_t index, PixelBox box);
  void Merge();
  void TakeWholeCommands(const std::vector<Item>& items, const PixelBox& screen);

  std::vector<Item> last_;
  bool valid_ = false;
  int width_ = 0, height_ = 0;
  std::vector<PixelBox> damage_;
  std::vector<std::pair<uint64_t, uint32_t>> middle_;  // reused, so a frame does not allocate
  std::vector<bool> lastMatched_;
  std::vector<uint32_t> covers_, lastCovers_;
};

}  // namespace platform
