#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// Measures text for label layout. The SDL backend measures with its real font; without one,
// an approximate measure stands in so that headless layout is deterministic.
// Sizes are font sizes in canvas units; results are in the same units.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of a piece of UTF-8 text on one line.
  virtual float Width(std::string_view text, float fontSize, bool bold) const = 0;
  // Height of one line of text.
  virtual float LineHeight(float fontSize, bool bold) const = 0;

  // The measurer labels use. Setting one (or null for the approximate one) makes every label
  // lay itself out again. The measurer must outlive its use.
  static const TextMeasurer& current();
  static void SetCurrent(const TextMeasurer* measurer);
  // Changes with every SetCurrent.
  static uint64_t generation();
};

// Every code point is 0.5 of the font size wide (0.55 in bold) and a line is 1.2 font sizes high.
class ApproximateTextMeasurer : public TextMeasurer {
 public:
  float Width(std::string_view text, float fontSize, bool bold) const override;
  float LineHeight(float fontSize, bool bold) const override;
};

}  // namespace ui
