#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// The UTF-8 text without the white space at its two ends: blanks, tabs, line breaks and every
// other code point with Unicode's White_Space property (no-break and ideographic spaces too).
// Malformed bytes are no white space and stay.
std::string TrimWhiteSpace(std::string_view utf8);

}  // namespace engine::text
