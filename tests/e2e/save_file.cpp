/*
 * Reads single values back out of a save so that tests can check them: one function queries the
 * SQLite file directly, the other parses a text taken from an already opened store.
 */
#include "save_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/Culture.h"
#include "engine/NumberText.h"

namespace e2e {

std::optional<std::string> StoredText(const std::string& db, const char* key) {
  sqlite3* conn = nullptr;
  std::optional<std::string> out;
  if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // Waits up to 2 s for a lock held by a running game instead of failing at once.
    sqlite3_busy_timeout(conn, 2000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(conn, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0))
          out = reinterpret_cast<const char*>(t);
      sqlite3_finalize(st);
    }
  }
  // Needed after a failed open too, since SQLite usually hands back a handle even then.
  sqlite3_close(conn);
  return out;
}

double StoredAmount(const engine::PreferenceStore& store, const char* key, const char* culture) {
  auto v = engine::text::ParseDouble(store.GetString(key, "?"), engine::Culture::FromName(culture));
  EXPECT_TRUE(v.has_value()) << key << " = " << store.GetString(key, "?");
  return v.value_or(-1);
}

}  // namespace e2e
