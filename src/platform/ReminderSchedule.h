#pragma once

#include <string>
#include <vector>

#include "platform/ReminderRow.h"

struct sqlite3;

namespace platform {

// The reminders scheduled on the desktop, kept in a table of their own in the save file, beside
// the preferences:
// reminders(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT NULL,
//           body TEXT NOT NULL, icon TEXT NOT NULL, fire_utc INTEGER NOT NULL,
//           shown_id INTEGER, shown_on TEXT).
// A table of another shape or with rows that do not fit it is renamed aside and a fresh one is
// made; a file that cannot be opened leaves the schedule in memory for this run.
class ReminderSchedule {
 public:
  // In memory only when path is empty.
  explicit ReminderSchedule(std::string path = "");
  ~ReminderSchedule();
  ReminderSchedule(const ReminderSchedule&) = delete;
  ReminderSchedule& operator=(const ReminderSchedule&) = delete;

  // In order of their ids.
  const std::vector<ReminderRow>& rows() const { return rows_; }
  const ReminderRow* Find(int64_t id) const;
  // Keeps the row; returns its new id.
  int64_t Add(ReminderRow row);
  void MarkShown(int64_t id, uint32_t shownId, const std::string& shownOn);
  void Clear();

  // Whether the rows reach the file.
  bool persistent() const { return db_ != nullptr; }
  // The name a damaged table was given when it was set aside; empty when none was.
  const std::string& setAsideTable() const { return setAside_; }

 private:
  bool Open();
  bool TableIsSound(std::string& why);
  void SetAside(const std::string& why);
  bool Load();
  bool Run(const char* sql, const char* what);
  void Close();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<ReminderRow> rows_;
  int64_t nextId_ = 1;
  std::string setAside_;
};

}  // namespace platform
