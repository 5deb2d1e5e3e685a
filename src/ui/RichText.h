#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace ui {

// Style of a stretch of text.
struct TextStyle {
  float size = 36;
  bool bold = false;
  engine::Color color{1, 1, 1, 1};
  // False while the colour is the label's own (so that a later change of the label colour
  // shows); true inside a <color> tag.
  bool ownColor = false;
};

// A stretch of source text with one style, or a line break.
struct TextSpan {
  uint32_t begin = 0, end = 0;  // byte range of the source
  TextStyle style;
  bool lineBreak = false;
};

// Splits a label's text into styled spans. Tags: <b>...</b>, <color=#RRGGBB> or
// <color=#RRGGBBAA> ... </color>, <size=N> or <size=N%> ... </size> (N in canvas units, or a
// share of the label's size), nested in any order, each closing the innermost open tag of its
// kind. A tag that is unknown, malformed or closes nothing stays in the text as typed; a tag
// left open runs to the end. Line breaks ("\n") end lines. With rich false, only line breaks
// are taken apart.
void ParseRichText(std::string_view source, const TextStyle& base, bool rich,
                   std::vector<TextSpan>& out);

}  // namespace ui
