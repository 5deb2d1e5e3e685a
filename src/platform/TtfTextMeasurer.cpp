/*
 * Measures text at a whole pixel size with fonts from TextCache and scales the result back to the
 * asked size, falling back to ApproximateTextMeasurer when no font opens.
 */
#include "platform/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/TextCache.h"

namespace platform {

float TtfTextMeasurer::Width(std::string_view text, float fontSize, bool bold) const {
  if (text.empty() || !(fontSize > 0)) return 0;
  int size = TextCache::PixelSizeOf(fontSize);
  TextCache::RunKey(key_, text, size, bold);
  auto it = widths_.find(key_);
  if (it == widths_.end()) {
    TTF_Font* font = fonts_.Font(size, bold);
    if (!font) return ui::ApproximateTextMeasurer().Width(text, fontSize, bold);
    int w = 0, h = 0;
    // The key ends with the text and a NUL, so its tail serves as the C string without another
    // copy. A failed measure is kept as 0.
    if (TTF_SizeUTF8(font, key_.c_str() + key_.size() - text.size(), &w, &h) != 0) w = 0;
    if (widths_.size() >= kMaxKeptWidths) widths_.clear();
    it = widths_.emplace(key_, w).first;
  }
  // At 12.5 the font is measured at 13, so 130 pixels become 130 * 12.5 / 13 = 125.
  return static_cast<float>(it->second) * fontSize / static_cast<float>(size);
}

float TtfTextMeasurer::LineHeight(float fontSize, bool bold) const {
  if (!(fontSize > 0)) return 0;
  int size = TextCache::PixelSizeOf(fontSize);
  TTF_Font* font = fonts_.Font(size, bold);
  if (!font) return ui::ApproximateTextMeasurer().LineHeight(fontSize, bold);
  return static_cast<float>(TTF_FontHeight(font)) * fontSize / static_cast<float>(size);
}

}  // namespace platform
