/*
 * Walks UTF-8 text by code point, with SequenceLength as the single judge of what is well formed.
 * The other functions build on its answer and pass a rejected byte as a unit of its own, so
 * malformed input cannot stall a loop. No state is kept between calls.
 */
#include "ui/Utf8.h"

namespace ui::utf8 {

size_t SequenceLength(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // For "ş", bytes C5 9F, the lead gives 5; shifted by six bits and joined with 1F it becomes
    // U+015F.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, so they are refused.
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

size_t Next(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  size_t n = SequenceLength(s, i);
  return i + (n ? n : 1);
}

size_t Previous(std::string_view s, size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  // Step back over at most three continuation bytes to a lead byte that spans up to i.
  for (size_t back = 1; back <= 4 && back <= i; ++back) {
    size_t start = i - back;
    unsigned char c = static_cast<unsigned char>(s[start]);
    if ((c & 0xC0) != 0x80) {
      size_t n = SequenceLength(s, start);
      // When the sequence does not end exactly at i, only the last byte is stepped over: for "a"
      // followed by a stray 0x80, offset 2 gives 1.
      return n == back ? start : i - 1;
    }
  }
  return i - 1;
}

size_t Count(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
  return n;
}

size_t OffsetOf(std::string_view s, size_t n) {
  size_t i = 0;
  while (n > 0 && i < s.size()) {
    i = Next(s, i);
    --n;
  }
  return i;
}

void AppendClean(std::string& out, std::string_view s, bool allowControl) {
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(s, i);
    if (n == 0) {
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Only single bytes count as control here; U+0080 to U+009F take two bytes and are kept.
    bool control = n == 1 && (c < 0x20 || c == 0x7F);
    if (!control || allowControl) out.append(s.substr(i, n));
    i += n;
  }
}

}  // namespace ui::utf8
