#pragma once

#include "ui/TextMeasurer.h"

namespace platform {

class TextCache;

// Lays labels out with the real font, so the rasterized runs fit the boxes the layout gave them.
// Sizes are canvas units; the font is measured at that size taken as pixels.
class TtfTextMeasurer : public ui::TextMeasurer {
 public:
  explicit TtfTextMeasurer(TextCache& fonts) : fonts_(fonts) {}
  float Width(std::string_view text, float fontSize, bool bold) const override;
  float LineHeight(float fontSize, bool bold) const override;

 private:
  TextCache& fonts_;
};

}  // namespace platform
