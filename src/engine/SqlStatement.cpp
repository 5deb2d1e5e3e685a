/*
 * Ties one SQLite statement's lifetime to an object and moves text in and out of it by explicit
 * length.
 */
#include "engine/SqlStatement.h"

#include <sqlite3.h>

namespace engine {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
}

SqlStatement::~SqlStatement() {
  // Finalizing null does nothing, so a failed prepare needs no check here.
  sqlite3_finalize(stmt_);
}

void SqlStatement::BindText(int index, const std::string& text) {
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string SqlStatement::ColumnText(sqlite3_stmt* s, int col) {
  const unsigned char* p = sqlite3_column_text(s, col);
  // Asked after the text call, which may convert the value and so change its byte count.
  int n = sqlite3_column_bytes(s, col);
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

}  // namespace engine
