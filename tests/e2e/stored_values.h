#pragma once

#include <optional>
#include <string>

namespace e2e {

// An integer under key in the save file of a game that may still be running, read through a
// read-only connection; nullopt when the file, the key or an integer value is not there.
std::optional<long long> StoredInt(const std::string& dbPath, const std::string& key);

// Waits until StoredInt(dbPath, key) equals value, up to `seconds`.
bool WaitForStoredInt(const std::string& dbPath, const std::string& key, long long value,
                      double seconds);

}  // namespace e2e
