#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 helpers: texts are walked by code point, never by byte (Turkish letters such as
// "ş" or "İ" take two bytes).
namespace ui::utf8 {

// Length in bytes of the well-formed sequence starting at s[i], or 0 when it is malformed.
size_t SequenceLength(std::string_view s, size_t i);
// Byte offset of the code point after the one at i (malformed bytes count as one each).
size_t Next(std::string_view s, size_t i);
// Byte offset of the code point before byte offset i (0 stays 0).
size_t Previous(std::string_view s, size_t i);
// Number of code points (a malformed byte counts as one).
size_t Count(std::string_view s);
// Byte offset of code point number n (clamped to the end).
size_t OffsetOf(std::string_view s, size_t n);
// Appends the well-formed code points of s to out, dropping malformed bytes and, unless
// allowControl, control characters (line breaks, tabs, escapes).
void AppendClean(std::string& out, std::string_view s, bool allowControl);

}  // namespace ui::utf8
