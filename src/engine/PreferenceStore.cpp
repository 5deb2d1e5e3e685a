#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value)";

// Owns one prepared statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ErrorOf(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "no database";
}

std::string ColumnText(sqlite3_stmt* s, int col) {
  const unsigned char* p = sqlite3_column_text(s, col);
  int n = sqlite3_column_bytes(s, col);
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

// Whether the file holds a healthy database whose tables are either none yet or a prefs table of
// our shape. Other tables beside it are left alone. Gives the reason when it does not.
bool CheckDatabase(sqlite3* db, std::string& why) {
  {
    Statement check(db, "PRAGMA quick_check");
    if (!check) {
      why = ErrorOf(db);
      return false;
    }
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
      why = ErrorOf(db);
      return false;
    }
    std::string result = ColumnText(check.get(), 0);
    if (result != "ok") {
      why = "quick_check: " + result;
      return false;
    }
  }
  bool anyTable = false;
  bool hasPrefs = false;
  {
    Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables) {
      why = ErrorOf(db);
      return false;
    }
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
      anyTable = true;
      if (ColumnText(tables.get(), 0) == "prefs") hasPrefs = true;
    }
    if (rc != SQLITE_DONE) {
      why = ErrorOf(db);
      return false;
    }
  }
  if (!anyTable) return true;
  if (!hasPrefs) {
    why = "no prefs table";
    return false;
  }
  struct Column {
    const char* name;
    const char* type;
    bool notNull;
    int pk;
  };
  static constexpr Column kColumns[] = {
      {"key", "TEXT", false, 1}, {"type", "TEXT", true, 0}, {"value", "", false, 0}};
  Statement info(db, "PRAGMA table_info(prefs)");
  if (!info) {
    why = ErrorOf(db);
    return false;
  }
  size_t i = 0;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    if (i >= std::size(kColumns) || ColumnText(info.get(), 1) != kColumns[i].name ||
        ColumnText(info.get(), 2) != kColumns[i].type ||
        (sqlite3_column_int(info.get(), 3) != 0) != kColumns[i].notNull ||
        sqlite3_column_int(info.get(), 5) != kColumns[i].pk) {
      why = "prefs table of another shape";
      return false;
    }
    ++i;
  }
  if (i != std::size(kColumns)) {
    why = "prefs table of another shape";
    return false;
  }
  return true;
}

// Moves the file and its journals aside under a name that is not taken yet.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string base =
      path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
    target = base + "-" + std::to_string(n);
  }
  fs::rename(path, target, ec);
  if (ec) return {};
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    std::error_code sideEc;
    if (fs::exists(path + side, sideEc)) fs::rename(path + side, target + side, sideEc);
    // A journal that cannot be moved must not be applied to the new file.
    if (sideEc) fs::remove(path + side, sideEc);
  }
  return target;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  if (!Open()) return;
  LoadAll();
}

PreferenceStore::~PreferenceStore() {
  CloseDb();
}

void PreferenceStore::CloseDb() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &clear_, &delete_, &upsert_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool PreferenceStore::Prepare() {
  struct Item {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Item items[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&clear_, "DELETE FROM prefs"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
  };
  for (const Item& item : items) {
    if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr) !=
        SQLITE_OK) {
      return false;
    }
  }
  return true;
}

bool PreferenceStore::Open() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  // busy: another connection holds the file, which says nothing about its health.
  auto tryOpen = [this](std::string& why, bool& busy) {
    busy = false;
    auto failed = [&] {
      int code = db_ != nullptr ? sqlite3_extended_errcode(db_) & 0xFF : SQLITE_CANTOPEN;
      busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
      return false;
    };
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      why = ErrorOf(db_);
      return failed();
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    if (!CheckDatabase(db_, why)) return failed();
    // WAL with a sync at every commit: a crash at any moment leaves the last commit whole.
    // Statement journals in memory: on a file each upsert opens a temporary pager and its cache.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
        !Exec(db_, "PRAGMA temp_store=MEMORY") || !Exec(db_, kCreateTable) || !Prepare()) {
      why = ErrorOf(db_);
      return failed();
    }
    return true;
  };

  std::string why;
  bool busy = false;
  if (tryOpen(why, busy)) return true;
  CloseDb();
  if (busy) {
    Log::Error("Preference store " + path_ + " is in use elsewhere (" + why +
               "); left it as it is and keeping preferences in memory only");
    return false;
  }
  std::string aside = MoveAside(path_);
  if (aside.empty()) {
    Log::Error("Preference store " + path_ + " is unusable (" + why +
               ") and could not be moved aside; keeping preferences in memory only");
    return false;
  }
  setAside_ = aside;
  Log::Error("Preference store " + path_ + " was damaged (" + why + "); moved it to " + aside +
             " and started empty");
  std::string again;
  if (tryOpen(again, busy)) return true;
  CloseDb();
  Log::Error("Preference store " + path_ + " cannot be created (" + again +
             "); keeping preferences in memory only");
  return false;
}

void PreferenceStore::LoadAll() {
  Statement all(db_, "SELECT key, type, value FROM prefs");
  if (!all) {
    Log::Error("Preference store " + path_ + ": cannot read (" + ErrorOf(db_) + ")");
    return;
  }
  sqlite3_stmt* s = all.get();
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string key = ColumnText(s, 0);
    std::string type = ColumnText(s, 1);
    int col = sqlite3_column_type(s, 2);
    if (type == "int" && col == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Log::Warning("Preference store " + path_ + ": skipped key " + key + ", out of range");
        continue;
      }
      values_.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
    } else if (type == "float" && (col == SQLITE_FLOAT || col == SQLITE_INTEGER)) {
      values_.insert_or_assign(std::move(key),
                               Value(static_cast<float>(sqlite3_column_double(s, 2))));
    } else if (type == "float" && col == SQLITE_NULL) {
      // SQLite keeps a NaN as NULL.
      values_.insert_or_assign(std::move(key), Value(std::numeric_limits<float>::quiet_NaN()));
    } else if (type == "string" && col == SQLITE_TEXT) {
      values_.insert_or_assign(std::move(key), Value(ColumnText(s, 2)));
    } else {
      Log::Warning("Preference store " + path_ + ": skipped key " + key +
                   ", its value does not fit its type " + type);
    }
  }
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool PreferenceStore::Save() {
  if (dirty_.empty() && !clearAll_) return true;
  if (path_.empty()) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  if (db_ == nullptr) {
    Log::Error("Preference store " + path_ + " is not open; the save was not written");
    return false;
  }

  auto fail = [this](const std::string& what) {
    Log::Error("Preference store " + path_ + ": save failed at " + what + " (" + ErrorOf(db_) +
               ")");
    for (sqlite3_stmt* st : {begin_, commit_, clear_, delete_, upsert_}) sqlite3_reset(st);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  };
  auto run = [](sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  };

  if (!run(begin_)) return fail("begin");
  if (clearAll_ && !run(clear_)) return fail("delete all");
  for (const auto& [key, change] : dirty_) {
    sqlite3_stmt* st = change ? upsert_ : delete_;
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change) {
      if (const int* i = std::get_if<int>(&*change)) {
        sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&*change)) {
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const std::string& t = std::get<std::string>(*change);
        sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
    if (!run(st)) return fail(change ? "write of " + key : "delete of " + key);
  }
  if (!run(commit_)) return fail("commit");
  dirty_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace engine
