/*
 * Narrows a byte range from both ends, one whole code point at a time, and copies what is left.
 */
#include "engine/TextTrim.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {

namespace {
bool IsSpace(UChar32 c) {
  // Malformed bytes decode to a negative value, which ends the trimming there.
  return c >= 0 && u_isUWhiteSpace(c);
}
}  // namespace

std::string TrimWhiteSpace(std::string_view utf8) {
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  const int32_t length = static_cast<int32_t>(utf8.size());
  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(s, next, length, c);
    if (!IsSpace(c)) break;
    begin = next;
  }
  // For text of white space only, begin already equals length, so the second loop is skipped and
  // the result is empty.
  int32_t end = length;
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(s, begin, previous, c);
    if (!IsSpace(c)) break;
    end = previous;
  }
  return std::string(utf8.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

}  // namespace engine::text
