/*
 * Keeps typed preferences in memory and writes the changes to an SQLite file on request. Opening
 * checks the file, then loads all rows into values_; the getters read just that map. Setters and
 * deletes change values_ and note the change in dirty_ or clearAll_, which Save writes in one
 * transaction and clears after the commit. A damaged file is moved aside and replaced by an empty
 * one, while a file that merely cannot be opened or written stays in place and is read without
 * writing if possible. A null db_ is how Save knows that it cannot write.
 */
#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "engine/SqlStatement.h"
#include "engine/SqlTableShape.h"

namespace engine {

namespace {

// How long opening waits for another holder of the file, and how long a save does: a save
// runs within a frame.
constexpr int kOpenWaitMs = 1000;
constexpr int kSaveWaitMs = 5;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with. LoadAll relies on this when it compares that class with the type column.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value)";

using Statement = SqlStatement;

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Steps a prepared statement that returns no rows, ready for its next use.
bool Run(sqlite3_stmt* st) {
  // The step's code is kept because it decides the result; the reset must follow even on failure
  // so that the statement can run again. A returned row counts as failure too.
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  return rc == SQLITE_DONE;
}

std::string ErrorOf(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "no database";
}

std::string ColumnText(sqlite3_stmt* s, int col) {
  return SqlStatement::ColumnText(s, col);
}

// Only these say something about the file itself; every other failure (busy, locked, read-only,
// disk full, out of file handles, no permission...) may pass and leaves the file as it is.
bool IsDamage(int code) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xFF is 11, SQLITE_CORRUPT.
  code &= 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Damaged lets Open move the file away; Failed must leave it where it is.
enum class Health { Ok, Damaged, Failed };

// Reads the connection's last error, so call it directly after the failing call, before other
// SQLite work on db replaces that error.
Health FailureOf(sqlite3* db, std::string& why) {
  why = ErrorOf(db);
  return db != nullptr && IsDamage(sqlite3_extended_errcode(db)) ? Health::Damaged : Health::Failed;
}

// Whether the file holds a healthy database whose tables are either none yet or a prefs table of
// our shape. Other tables beside it are left alone. Gives the reason when it does not.
Health CheckDatabase(sqlite3* db, std::string& why) {
  {
    Statement check(db, "PRAGMA quick_check");
    if (!check) return FailureOf(db, why);
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return FailureOf(db, why);
    std::string result = ColumnText(check.get(), 0);
    if (result != "ok") {
      why = "quick_check: " + result;
      return Health::Damaged;
    }
  }
  bool anyTable = false;
  bool hasPrefs = false;
  {
    Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables) return FailureOf(db, why);
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
      anyTable = true;
      if (ColumnText(tables.get(), 0) == "prefs") hasPrefs = true;
    }
    if (rc != SQLITE_DONE) return FailureOf(db, why);
  }
  // A file just created by the open has no tables yet; TryOpen adds prefs afterwards.
  if (!anyTable) return Health::Ok;
  if (!hasPrefs) {
    why = "no prefs table";
    return Health::Damaged;
  }
  // Must agree with kCreateTable. If just one of them changes, a file written by this code is
  // judged damaged at its next opening and moved aside.
  static constexpr SqlColumn kColumns[] = {
      {"key", "TEXT", false, 1}, {"type", "TEXT", true, 0}, {"value", "", false, 0}};
  std::optional<bool> shape = SqlTableHasShape(db, "prefs", kColumns);
  // No answer means that the query itself failed, which is not yet proof of a wrong shape.
  if (!shape) return FailureOf(db, why);
  if (!*shape) {
    why = "prefs table of another shape";
    return Health::Damaged;
  }
  return Health::Ok;
}

// A name beside the file that is not taken yet: path.tag-TIME, then path.tag-TIME-2 ...
std::string FreeNameBeside(const std::string& path, const char* tag) {
  namespace fs = std::filesystem;
  std::string base =
      path + "." + tag + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  std::error_code ec;
  // The -wal name is checked as well, since SQLite could take a leftover log there for the log of
  // the new file. If exists reports an error it returns false, which ends the loop and accepts the
  // name.
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
    target = base + "-" + std::to_string(n);
  }
  return target;
}

// The file as a read-only URI; "immutable" also reads a file that another program keeps locked
// (without its write-ahead log, which may hold the newest saves).
std::string ReadOnlyUri(const std::string& path, bool immutable) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // Works byte by byte, so UTF-8 names pass too. A space (0x20) becomes "%20", from 0x20 >> 4 = 2
  // and 0x20 & 15 = 0. An unescaped '?' or '#' in the path would end the file name early.
  for (unsigned char ch : path) {
    if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      uri += static_cast<char>(ch);
    } else {
      uri += '%';
      uri += kHex[ch >> 4];
      uri += kHex[ch & 15];
    }
  }
  return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

// Moves the file and its journals aside under a name that is not taken yet.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string target = FreeNameBeside(path, "damaged");
  std::error_code ec;
  fs::rename(path, target, ec);
  // An empty result tells Open that the main file did not move; its journals have not been touched
  // then either.
  if (ec) return {};
  // The journals keep their suffixes beside the new name, so the moved database still finds its
  // own log, with commits that may not be in the main file yet.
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
  // Without a path the store lives in memory alone, and Save reports success without writing.
  if (path_.empty()) return;
  if (!Open()) return;
  if (LoadAll()) {
    mode_ = Mode::File;
    return;
  }
  // Half a save read must not be written back over the whole one.
  CloseDb();
  mode_ = Mode::ReadOnly;
  Log::Error("Preference store " + path_ +
             " could not be read whole; left it as it is and this session is not saved");
}

// Does not save: changes made since the last successful Save are lost here.
PreferenceStore::~PreferenceStore() {
  CloseDb();
}

// May be called at any stage and more than once: finalizing a null statement does nothing, and the
// pointers are nulled afterwards. This also cleans up after a Prepare that stopped halfway.
void PreferenceStore::CloseDb() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &clear_, &delete_, &upsert_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Needs the prefs table to exist already, because SQLite checks table names while preparing. The
// statements stay in use until CloseDb, hence the persistent flag.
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

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& why, int busyMs) {
  auto failed = [&] {
    return FailureOf(db_, why) == Health::Damaged ? OpenResult::Damaged : OpenResult::Failed;
  };
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failed();
  // Opening may wait a little for another holder; a flush waits a few milliseconds at most.
  sqlite3_busy_timeout(db_, busyMs);
  sqlite3_extended_result_codes(db_, 1);
  if (Health h = CheckDatabase(db_, why); h != Health::Ok)
    return h == Health::Damaged ? OpenResult::Damaged : OpenResult::Failed;
  // WAL with a sync at every commit: a crash at any moment leaves the last commit whole.
  // Statement journals in memory: on a file each upsert opens a temporary pager and its cache.
  if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
      !Exec(db_, "PRAGMA temp_store=MEMORY") || !Exec(db_, kCreateTable) || !Prepare()) {
    return failed();
  }
  // SQLite may fall back to read-only access when read-write was asked for. That is no error by
  // itself, so the reason is set by hand.
  if (sqlite3_db_readonly(db_, "main") != 0) {
    why = "the file is read-only";
    return OpenResult::Failed;
  }
  // Whether a save can be written at all: some failures show only at the first write.
  if (!Run(begin_)) return failed();
  if (!Run(commit_)) {
    // The reason is read before the rollback, which would replace the connection's last error.
    OpenResult r = failed();
    Exec(db_, "ROLLBACK");
    return r;
  }
  // From here on the connection serves saves, so the longer wait allowed for opening ends.
  sqlite3_busy_timeout(db_, kSaveWaitMs);
  return OpenResult::Ok;
}

// Fills values_ without write access, first with the log included, then as an immutable file.
// consistent is false for the second way, since newer commits in the log may be missing. The
// connection is closed on success too: db_ stays null, so Save must open the file for writing
// before it can write.
bool PreferenceStore::LoadReadOnly(bool& consistent) {
  for (bool immutable : {false, true}) {
    consistent = !immutable;
    std::string uri = ReadOnlyUri(path_, immutable);
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
      sqlite3_busy_timeout(db_, 200);
      std::string why;
      if (CheckDatabase(db_, why) == Health::Ok && LoadAll()) {
        CloseDb();
        return true;
      }
    }
    CloseDb();
    // A load that broke off may have left some rows, which must not mix with those of the next
    // try.
    values_.clear();
  }
  return false;
}

// Returns true when db_ is ready for LoadAll and for saves. On false the connection is closed and
// values_ holds either what could be read read-only or nothing.
bool PreferenceStore::Open() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string why;
  OpenResult result = TryOpen(why, kOpenWaitMs);
  if (result == OpenResult::Ok) return true;
  // The handle must be gone before the file is read another way or renamed.
  CloseDb();
  if (result == OpenResult::Failed) {
    std::error_code existsEc;
    bool consistent = false;
    if (fs::exists(path_, existsEc) && LoadReadOnly(consistent)) {
      mode_ = Mode::ReadOnly;
      // Writing is tried again only if the log was included in the load. Otherwise changes based
      // on older values could later go over newer saves.
      retryWrites_ = consistent;
      Log::Error("Preference store " + path_ + " cannot be written (" + why +
                 "); loaded it read-only and left it as it is" +
                 (consistent ? "; saves try again" : "; this session is not saved"));
    } else {
      mode_ = Mode::MemoryOnly;
      Log::Error("Preference store " + path_ + " cannot be opened (" + why +
                 "); left it as it is and keeping preferences in memory only");
    }
    return false;
  }
  std::string aside = MoveAside(path_);
  if (aside.empty()) {
    Log::Error("Preference store " + path_ + " is unusable (" + why +
               ") and could not be moved aside; keeping preferences in memory only");
    return false;
  }
  // Remembered so that TakeOpenNotice reports the loss although the new file opens normally.
  setAside_ = aside;
  Log::Error("Preference store " + path_ + " was damaged (" + why + "); moved it to " + aside +
             " and started empty");
  std::string again;
  if (TryOpen(again, kOpenWaitMs) == OpenResult::Ok) return true;
  CloseDb();
  Log::Error("Preference store " + path_ + " cannot be created (" + again +
             "); keeping preferences in memory only");
  return false;
}

// Adds all rows to values_. A single value that does not fit is kept as Unreadable and loading
// goes on; false means that reading itself failed and values_ may hold just part of the rows.
bool PreferenceStore::LoadAll() {
  Statement all(db_, "SELECT key, type, value FROM prefs");
  if (!all) {
    Log::Error("Preference store " + path_ + ": cannot read (" + ErrorOf(db_) + ")");
    return false;
  }
  sqlite3_stmt* s = all.get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string key = ColumnText(s, 0);
    std::string type = ColumnText(s, 1);
    int col = sqlite3_column_type(s, 2);
    if (type == "int" && col == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      // SQLite integers have 64 bits. With a 32-bit int, 2147483648 is one too large and would
      // change its value in the cast.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Log::Warning("Preference store " + path_ + ": cannot read key " + key + ", out of range");
        // The key stays known: HasKey finds it and DeleteKey can remove it, while the getters give
        // their default. The row in the file remains until the key is set or deleted.
        values_.insert_or_assign(std::move(key), Value(Unreadable{}));
        copyBeforeSave_ = true;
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
      Log::Warning("Preference store " + path_ + ": cannot read key " + key +
                   ", its value does not fit its type " + type);
      values_.insert_or_assign(std::move(key), Value(Unreadable{}));
      // The next Save first copies the file, so the old value survives even if its key is
      // overwritten.
      copyBeforeSave_ = true;
    }
  }
  // The loop also ends on an error, so just SQLITE_DONE proves that all rows were seen.
  if (rc != SQLITE_DONE) {
    Log::Error("Preference store " + path_ + ": cannot read (" + ErrorOf(db_) + ")");
    return false;
  }
  return true;
}

// Types are not converted: a key stored as float 3.0 gives def here, as do a missing and an
// unreadable key.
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

namespace {
// Shared by the Find methods. Unlike a getter's default, nullopt cannot be mistaken for a stored
// value, but it does not tell a missing key from one of another type.
template <typename T, typename Map>
std::optional<T> FindOf(const Map& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  const T* v = std::get_if<T>(&it->second);
  return v ? std::optional<T>(*v) : std::nullopt;
}
}  // namespace

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
  return FindOf<int>(values_, key);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
  return FindOf<float>(values_, key);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
  return FindOf<std::string>(values_, key);
}

// Updates values_ for reads and dirty_ for the next Save. Setting a key several times before a
// save leaves one entry with the last value, so one row is written.
void PreferenceStore::SetInt(std::string_view key, int value) {
  if (Dropped(key)) return;
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (Dropped(key)) return;
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (Dropped(key)) return;
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (Dropped(key)) return;
  auto it = values_.find(key);
  // A key absent from values_ needs no new entry: a delete made earlier is already pending in
  // dirty_ or covered by clearAll_.
  if (it == values_.end()) return;
  values_.erase(it);
  // An empty optional stands for a delete and replaces a pending write of the same key.
  dirty_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Earlier changes no longer matter once all rows go. Values set after this call collect in
  // dirty_ again and survive, because Save clears the table before it applies them.
  dirty_.clear();
  clearAll_ = true;
}

bool PreferenceStore::DeleteAllAndHold() {
  DeleteAll();
  bool saved = Save();
  // Set after the save and whatever its result. If the save failed, clearAll_ is still set, so a
  // later Save tries the deletion again; the hold does not stop Save.
  held_ = true;
  dropLogged_ = false;
  return saved;
}

// Asked first by the setters and DeleteKey; true means the change must be ignored. Just the first
// dropped key is logged, so repeated writes do not fill the log.
bool PreferenceStore::Dropped(std::string_view key) {
  if (!held_) return false;
  if (!dropLogged_) {
    dropLogged_ = true;
    Log::Info("Preference store: \"" + std::string(key) +
              "\" and every later write dropped until the game reloads after the reset");
  }
  return true;
}

// Writes all pending changes or none. On failure dirty_ and clearAll_ stay as they are, so the
// next Save tries the same changes again together with any new ones.
bool PreferenceStore::Save() {
  if (dirty_.empty() && !clearAll_) return true;
  if (path_.empty()) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  if (db_ == nullptr && retryWrites_) {
    std::string why;
    // The short wait applies because this runs during a save. The file is not loaded again:
    // values_ stays as it is and just the pending changes are written. A file found damaged here
    // is not moved aside.
    if (TryOpen(why, kSaveWaitMs) == OpenResult::Ok) {
      mode_ = Mode::File;
      retryWrites_ = false;
      Log::Warning("Preference store " + path_ + " can be written again");
    } else {
      CloseDb();
    }
  }
  if (db_ == nullptr) {
    ++failedSaves_;
    Log::Error("Preference store " + path_ + " is not open for writing; the save was not written");
    return false;
  }
  if (copyBeforeSave_) {
    // Must come before BEGIN, as SQLite refuses VACUUM inside a transaction, and before any change
    // overwrites the unreadable rows.
    if (!MakeCopy()) {
      ++failedSaves_;
      Log::Error("Preference store " + path_ +
                 ": no copy of the unreadable values could be kept (" + ErrorOf(db_) +
                 "); the save was not written");
      return false;
    }
    copyBeforeSave_ = false;
  }

  // Logs first, while the connection still holds the error of the failed step. Then it resets the
  // statements and rolls back if a transaction is open; a failed BEGIN leaves none.
  auto fail = [this](const std::string& what) {
    ++failedSaves_;
    Log::Error("Preference store " + path_ + ": save failed at " + what + " (" + ErrorOf(db_) +
               ")");
    for (sqlite3_stmt* st : {begin_, commit_, clear_, delete_, upsert_}) sqlite3_reset(st);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  };

  if (!Run(begin_)) return fail("begin");
  // The order matters: clearing after the loop would also delete the values set since DeleteAll.
  if (clearAll_ && !Run(clear_)) return fail("delete all");
  for (const auto& [key, change] : dirty_) {
    sqlite3_stmt* st = change ? upsert_ : delete_;
    // A reset keeps old bindings, so those of the previous key are dropped here.
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC makes SQLite use the text without copying it. This holds because dirty_ is not
    // changed until after the commit.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change) {
      if (const int* i = std::get_if<int>(&*change)) {
        sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&*change)) {
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        // Each finite float fits a double exactly, so the cast back in LoadAll gives the same
        // number.
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const std::string& t = std::get<std::string>(*change);
        sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
    if (!Run(st)) return fail(change ? "write of " + key : "delete of " + key);
  }
  if (!Run(commit_)) return fail("commit");
  dirty_.clear();
  clearAll_ = false;
  return true;
}

// Returns true at most once per store, if a damaged file was set aside or the store is not in File
// mode at the time of the call. A store without a path gives no notice.
bool PreferenceStore::TakeOpenNotice() {
  if (openNoticeTaken_ || path_.empty()) return false;
  if (setAside_.empty() && mode_ == Mode::File) return false;
  openNoticeTaken_ = true;
  return true;
}

void PreferenceStore::KeepCopyBeforeNextSave() {
  // The request waits through saves that have nothing to write, since Save returns before it looks
  // at this flag.
  if (!path_.empty()) copyBeforeSave_ = true;
}

// Copies the file's committed state, not the pending changes, into a new database beside it.
// VACUUM INTO refuses a target that already has contents, hence the free name.
bool PreferenceStore::MakeCopy() {
  std::string target = FreeNameBeside(path_, "unreadable");
  Statement copy(db_, "VACUUM INTO ?1");
  if (!copy) return false;
  sqlite3_bind_text(copy.get(), 1, target.data(), static_cast<int>(target.size()), SQLITE_STATIC);
  if (sqlite3_step(copy.get()) != SQLITE_DONE) {
    std::error_code ec;
    // A copy that broke off is removed, so that it cannot be taken for a whole one.
    std::filesystem::remove(target, ec);
    return false;
  }
  copy_ = target;
  Log::Warning("Preference store " + path_ + ": kept a copy with the unreadable values as " +
               target);
  return true;
}

}  // namespace engine
