/*
 * Holds scheduled reminders in a vector ordered by id and mirrors each change to an SQLite table.
 * Opening checks the table, moves an unsound one out of the way, creates a fresh one if needed and
 * loads the rows. From then on lookups are answered from the vector alone, and changes go to the
 * vector and, when a database is open, to the table. A null db_ marks memory-only mode, so a
 * failed open must end in Close. Failed writes are logged, not reported to the caller.
 */
#include "platform/ReminderSchedule.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/SqlStatement.h"
#include "engine/SqlTableShape.h"

namespace platform {

namespace {

// Must agree with kColumns in TableIsSound: if they differ, even a newly created table fails the
// check and the schedule stays in memory.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS reminders(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, "
    "title TEXT NOT NULL, body TEXT NOT NULL, icon TEXT NOT NULL, fire_utc INTEGER NOT NULL, "
    "shown_id INTEGER, shown_on TEXT)";

// Rows whose values do not fit their columns: SQLite keeps whatever it is given.
constexpr const char* kUnfitRows =
    "SELECT count(*) FROM reminders WHERE typeof(channel) != 'text' OR typeof(title) != 'text' "
    "OR typeof(body) != 'text' OR typeof(icon) != 'text' OR typeof(fire_utc) != 'integer' "
    "OR fire_utc < 0 OR fire_utc > ?1 OR (shown_id IS NOT NULL AND (typeof(shown_id) != "
    "'integer' OR shown_id < 0 OR shown_id > 4294967295)) OR (shown_on IS NOT NULL AND "
    "typeof(shown_on) != 'text')";

using engine::SqlStatement;

// A query that cannot be prepared also counts as no table.
bool TableExists(sqlite3* db, const char* name) {
  SqlStatement s(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  if (!s) return false;
  // SQLITE_STATIC makes no copy, so name has to outlive the statement, which ends with this call.
  sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(s.get()) == SQLITE_ROW;
}

}  // namespace

ReminderSchedule::ReminderSchedule(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  // Open can fail with a handle already allocated; Close releases it and nulls db_, which switches
  // the other methods to memory only.
  if (!Open()) Close();
}

ReminderSchedule::~ReminderSchedule() {
  Close();
}

void ReminderSchedule::Close() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Needs an open db_; what only names the step in the log.
bool ReminderSchedule::Run(const char* sql, const char* what) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  engine::Log::Error(std::string("Reminder schedule in ") + path_ + ": " + what + " failed (" +
                     sqlite3_errmsg(db_) + ")");
  return false;
}

bool ReminderSchedule::Open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite leaves the handle null when it cannot allocate one, so there is no message to ask
    // for.
    engine::Log::Error("Reminder schedule: cannot open " + path_ + " (" +
                       (db_ ? sqlite3_errmsg(db_) : "no memory") +
                       "); reminders of this run are kept in memory only");
    return false;
  }
  // A lock held by another connection is waited on for up to two seconds before a statement fails
  // as busy.
  sqlite3_busy_timeout(db_, 2000);
  if (!Run("PRAGMA synchronous=FULL", "setup")) return false;
  std::string why;
  // Checked before creating, because IF NOT EXISTS would silently keep an unsound table.
  if (TableExists(db_, "reminders") && !TableIsSound(why)) SetAside(why);
  if (!Run(kCreateTable, "creating the table")) return false;
  // The second check catches an old table that could be neither renamed nor dropped.
  if (!TableIsSound(why) || !Load()) {
    engine::Log::Error("Reminder schedule in " + path_ + " cannot be read (" + why +
                       "); reminders of this run are kept in memory only");
    // Load may have stopped halfway; a partial list is not kept.
    rows_.clear();
    return false;
  }
  return true;
}

bool ReminderSchedule::TableIsSound(std::string& why) {
  static constexpr engine::SqlColumn kColumns[] = {
      {"id", "INTEGER", false, 1},       {"channel", "TEXT", true, 0},
      {"title", "TEXT", true, 0},        {"body", "TEXT", true, 0},
      {"icon", "TEXT", true, 0},         {"fire_utc", "INTEGER", true, 0},
      {"shown_id", "INTEGER", false, 0}, {"shown_on", "TEXT", false, 0}};
  // An empty optional means the shape could not be read, as opposed to read and found different.
  std::optional<bool> shape = engine::SqlTableHasShape(db_, "reminders", kColumns);
  if (!shape || !*shape) {
    why = shape ? "a table of another shape" : sqlite3_errmsg(db_);
    return false;
  }
  SqlStatement unfit(db_, kUnfitRows);
  if (!unfit) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_bind_int64(unfit.get(), 1, engine::DateTime::kMaxTicks);
  // A count yields one row even for an empty table, so any other result is an error.
  if (sqlite3_step(unfit.get()) != SQLITE_ROW) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  // A single unfit row condemns the whole table.
  if (sqlite3_column_int64(unfit.get(), 0) != 0) {
    why = "rows that do not fit it";
    return false;
  }
  return true;
}

void ReminderSchedule::SetAside(const std::string& why) {
  // The new name is made of digits only; a name cannot be a bound parameter.
  std::string base =
      "reminders_damaged_" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string name = base;
  // If reminders_damaged_1700000000 is taken, the next try is reminders_damaged_1700000000_1, then
  // _2.
  for (int n = 1; TableExists(db_, name.c_str()); ++n) name = base + "_" + std::to_string(n);
  std::string sql = "ALTER TABLE reminders RENAME TO " + name;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    setAside_ = name;
    engine::Log::Error("Reminder schedule in " + path_ + " held " + why + "; set it aside as " +
                       name + " and started an empty one");
    return;
  }
  engine::Log::Error("Reminder schedule in " + path_ + " held " + why +
                     " and could not be set aside (" + sqlite3_errmsg(db_) + "); dropped it");
  Run("DROP TABLE reminders", "dropping the damaged table");
}

bool ReminderSchedule::Load() {
  SqlStatement all(db_,
                   "SELECT id, channel, title, body, icon, fire_utc, shown_id, shown_on "
                   "FROM reminders ORDER BY id");
  if (!all) return false;
  int rc;
  while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = all.get();
    ReminderRow row;
    row.id = sqlite3_column_int64(s, 0);
    row.channelId = SqlStatement::ColumnText(s, 1);
    row.title = SqlStatement::ColumnText(s, 2);
    row.body = SqlStatement::ColumnText(s, 3);
    row.icon = SqlStatement::ColumnText(s, 4);
    row.fireUtcTicks = sqlite3_column_int64(s, 5);
    // NULL stays an empty optional, distinct from a server id of 0. The narrowing below loses
    // nothing, since kUnfitRows has ruled out values outside 32 bits.
    if (sqlite3_column_type(s, 6) != SQLITE_NULL)
      row.shownId = static_cast<uint32_t>(sqlite3_column_int64(s, 6));
    row.shownOn = SqlStatement::ColumnText(s, 7);
    // Loaded ids 3 and 7 make the next one 8; an empty table leaves it at 1.
    nextId_ = std::max(nextId_, row.id + 1);
    rows_.push_back(std::move(row));
  }
  // Tells the end of the rows from an error partway through.
  return rc == SQLITE_DONE;
}

const ReminderRow* ReminderSchedule::Find(int64_t id) const {
  // Relies on rows_ being sorted by id. With ids 2, 5 and 9, looking for 6 lands on 9 and gives
  // null. The pointer returned is into rows_, so a later Add or Clear can invalidate it.
  auto it = std::lower_bound(rows_.begin(), rows_.end(), id,
                             [](const ReminderRow& r, int64_t v) { return r.id < v; });
  return it != rows_.end() && it->id == id ? &*it : nullptr;
}

int64_t ReminderSchedule::Add(ReminderRow row) {
  // Ids only grow, so appending keeps rows_ sorted for Find. Whatever id or shown state the caller
  // passed is discarded.
  row.id = nextId_++;
  row.shownId.reset();
  row.shownOn.clear();
  if (db_ != nullptr) {
    SqlStatement ins(db_,
                     "INSERT INTO reminders(id, channel, title, body, icon, fire_utc) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    bool ok = static_cast<bool>(ins);
    if (ok) {
      sqlite3_bind_int64(ins.get(), 1, row.id);
      ins.BindText(2, row.channelId);
      ins.BindText(3, row.title);
      ins.BindText(4, row.body);
      ins.BindText(5, row.icon);
      sqlite3_bind_int64(ins.get(), 6, row.fireUtcTicks);
      ok = sqlite3_step(ins.get()) == SQLITE_DONE;
    }
    // The reminder still counts for this run.
    if (!ok)
      engine::Log::Error("Reminder schedule in " + path_ + ": a reminder was not stored (" +
                         sqlite3_errmsg(db_) + ")");
  }
  rows_.push_back(std::move(row));
  // row has been moved from, so the id is read back from the vector.
  return rows_.back().id;
}

void ReminderSchedule::MarkShown(int64_t id, uint32_t shownId, const std::string& shownOn) {
  auto it =
      std::find_if(rows_.begin(), rows_.end(), [&](const ReminderRow& r) { return r.id == id; });
  // An unknown id changes neither memory nor the table.
  if (it == rows_.end()) return;
  it->shownId = shownId;
  it->shownOn = shownOn;
  if (db_ == nullptr) return;
  SqlStatement upd(db_, "UPDATE reminders SET shown_id = ?2, shown_on = ?3 WHERE id = ?1");
  bool ok = static_cast<bool>(upd);
  if (ok) {
    sqlite3_bind_int64(upd.get(), 1, id);
    // Bound as 64 bits: 4294967295 is stored as such, where a 32-bit bind would store -1 and make
    // the table unsound at the next open.
    sqlite3_bind_int64(upd.get(), 2, shownId);
    upd.BindText(3, shownOn);
    ok = sqlite3_step(upd.get()) == SQLITE_DONE;
  }
  if (!ok)
    engine::Log::Error("Reminder schedule in " + path_ + ": a shown reminder was not noted (" +
                       sqlite3_errmsg(db_) + ")");
}

// nextId_ is not reset, so ids handed out earlier are not reused by this object. If the delete
// fails, the rows are still in the file for the next load.
void ReminderSchedule::Clear() {
  rows_.clear();
  if (db_ != nullptr) Run("DELETE FROM reminders", "cancelling every reminder");
}

}  // namespace platform
