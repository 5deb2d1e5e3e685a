#pragma once

#include <optional>
#include <string>

namespace e2e {

// One value of the game's save file as text, read without touching the file otherwise (the
// game may hold it); nullopt when the file or the key is not there yet.
std::optional<std::string> StoredText(const std::string& db, const char* key);

}  // namespace e2e
