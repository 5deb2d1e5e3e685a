/*
 * Compares a table's columns, read row by row from SQLite, with an expected list and stops at the
 * first difference.
 */
#include "engine/SqlTableShape.h"

#include <sqlite3.h>

#include <string>

#include "engine/SqlStatement.h"

namespace engine {

std::optional<bool> SqlTableHasShape(sqlite3* db, const char* table,
                                     std::span<const SqlColumn> columns) {
  SqlStatement info(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)");
  if (!info) return std::nullopt;
  // SQLITE_STATIC makes no copy, so the name must stay valid while the statement is stepped.
  sqlite3_bind_text(info.get(), 1, table, -1, SQLITE_STATIC);
  size_t i = 0;
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = info.get();
    if (i >= columns.size() || SqlStatement::ColumnText(s, 0) != columns[i].name ||
        SqlStatement::ColumnText(s, 1) != columns[i].type ||
        (sqlite3_column_int(s, 2) != 0) != columns[i].notNull ||
        sqlite3_column_int(s, 3) != columns[i].primaryKey)
      return false;
    ++i;
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  // Catches missing columns: two matching rows against three expected ones give false.
  return i == columns.size();
}

}  // namespace engine
