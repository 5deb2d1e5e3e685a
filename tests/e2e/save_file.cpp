#include "save_file.h"

#include <sqlite3.h>

namespace e2e {

std::optional<std::string> StoredText(const std::string& db, const char* key) {
  sqlite3* conn = nullptr;
  std::optional<std::string> out;
  if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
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
  sqlite3_close(conn);
  return out;
}

}  // namespace e2e
