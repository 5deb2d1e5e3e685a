/*
 * Polls the game's SQLite save file for one integer, opening a fresh read-only connection for each
 * look so that nothing stays open between looks while the game writes.
 */
#include "stored_values.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "wait_until.h"

namespace e2e {

std::optional<long long> StoredInt(const std::string& dbPath, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<long long> result;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // If the game holds the lock, SQLite retries for up to 2000 ms before giving up, and giving up
    // reads as nullopt.
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND type = 'int'", -1, &st,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER)
        result = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

bool WaitForStoredInt(const std::string& dbPath, const std::string& key, long long value,
                      double seconds) {
  return WaitUntil([&] { return StoredInt(dbPath, key) == value; }, seconds);
}

}  // namespace e2e
