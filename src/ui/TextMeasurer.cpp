/*
 * Holds the one measurer shared by all callers, falling back to the approximate one while none is
 * set, and a counter that shows when it was replaced.
 */
#include "ui/TextMeasurer.h"

#include "ui/Utf8.h"

namespace ui {

namespace {
const ApproximateTextMeasurer kApproximate;
const TextMeasurer* gCurrent = nullptr;
uint64_t gGeneration = 1;
}  // namespace

const TextMeasurer& TextMeasurer::current() {
  return gCurrent ? *gCurrent : kApproximate;
}

void TextMeasurer::SetCurrent(const TextMeasurer* measurer) {
  gCurrent = measurer;
  ++gGeneration;
}

uint64_t TextMeasurer::generation() {
  return gGeneration;
}

float ApproximateTextMeasurer::Width(std::string_view text, float fontSize, bool bold) const {
  // Four code points at size 36 are 72 wide, or 79.2 in bold.
  return float(utf8::Count(text)) * fontSize * (bold ? 0.55f : 0.5f);
}

float ApproximateTextMeasurer::LineHeight(float fontSize, bool) const {
  return fontSize * 1.2f;
}

}  // namespace ui
