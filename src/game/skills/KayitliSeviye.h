#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// A level from the preference store, read soundly: a missing key reads as 0; a value that is
// negative, above the maximum or not stored as an integer loads as the nearest sound level (a
// fraction cut off, an unreadable text as 0) with one warning in the development log.
int32_t KayitliSeviyeOku(std::string_view anahtar, int32_t maxSeviye);

}  // namespace game
