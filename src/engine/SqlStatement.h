#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owns one prepared SQLite statement; empty when it did not prepare.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }
  // Binds a text by copy.
  void BindText(int index, const std::string& text);

  // A column of the current row as text ("" for NULL), embedded zeros included.
  static std::string ColumnText(sqlite3_stmt* s, int col);

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
