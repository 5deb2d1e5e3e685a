#pragma once

#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

namespace e2e {

// One value of the game's save file as text, read without touching the file otherwise (the
// game may hold it); nullopt when the file or the key is not there yet.
std::optional<std::string> StoredText(const std::string& db, const char* key);

// A stored amount text read back in the culture it was written in; a test failure and -1 when it
// is no number.
double StoredAmount(const engine::PreferenceStore& store, const char* key, const char* culture);

}  // namespace e2e
