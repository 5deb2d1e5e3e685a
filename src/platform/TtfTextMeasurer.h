#pragma once

#include <string>
#include <unordered_map>

#include "ui/TextMeasurer.h"

namespace platform {

class TextCache;

// Lays labels out with the real font, so the rasterized runs fit the boxes the layout gave them.
// Sizes are canvas units; the font is measured at that size taken as pixels. Widths are kept:
// the same words come back in every layout of a row, and rows are built again and again.
class TtfTextMeasurer : public ui::TextMeasurer {
 public:
  explicit TtfTextMeasurer(TextCache& fonts) : fonts_(fonts) {}
  float Width(std::string_view text, float fontSize, bool bold) const override;
  float LineHeight(float fontSize, bool bold) const override;

 private:
  // Beyond this many kept widths, start again (texts that change every frame pass through).
  static constexpr size_t kMaxKeptWidths = 8192;

  TextCache& fonts_;
  // Pixel widths by font size, weight and text.
  mutable std::unordered_map<std::string, int> widths_;
  mutable std::string key_;
};

}  // namespace platform
