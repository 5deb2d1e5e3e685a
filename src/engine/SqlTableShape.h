#pragma once

#include <optional>
#include <span>

struct sqlite3;

namespace engine {

// One column of a table as SQLite reports it.
struct SqlColumn {
  const char* name;
  const char* type;
  bool notNull;
  int primaryKey;  // position in the primary key, 0 when not in it
};

// Whether the table has exactly these columns in this order; nullopt when SQLite could not say.
std::optional<bool> SqlTableHasShape(sqlite3* db, const char* table,
                                     std::span<const SqlColumn> columns);

}  // namespace engine
