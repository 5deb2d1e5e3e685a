#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Integer, float and text values under text keys. Writes go to memory; Save() writes every
// change in one SQLite transaction, so a crash leaves the last saved state whole.
// Table: prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')),
// value).
class PreferenceStore {
 public:
  // How the file is used for this session.
  enum class Mode {
    File,        // read and written
    ReadOnly,    // read, but it cannot be written now (locked, read-only, disk full...)
    MemoryOnly,  // neither: the session plays in memory
  };

  // In memory only when path is empty. Only a file that SQLite finds corrupt, or that is no
  // database of ours, is damage: it is moved aside (the log names where) and the store starts
  // empty. Any other failure leaves the file where it is for the next start; what can be read
  // of it is loaded, and the session is written to it only if a later save finds it writable
  // and the values read were its latest state.
  explicit PreferenceStore(std::string path = "");
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Reading a missing key, or a key stored with another type, gives def.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  // The value when the key holds one of that type; nullopt when missing or of another type.
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<float> FindFloat(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // True also for a key whose stored value could not be read: the key was saved.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Flushes every change since the last flush; false (and logged) when the write failed. Waits
  // a few milliseconds at most for another holder of the file, so a frame is never held up.
  bool Save();
  // Before the next flush, a copy of the file is kept beside it: the session read values it
  // could not use, and the flush would overwrite the only copy of them. Set by the store itself
  // for rows it cannot read.
  void KeepCopyBeforeNextSave();
  // The full reset: deletes every key and flushes, then drops every write (and delete) until
  // ReleaseWrites, which the next scene load calls. So whatever the old scene still does before
  // it goes (a save at the background, at quit or in its teardown) cannot bring a key back.
  // False when the flush failed; the clearing is still retried by the next Save.
  bool DeleteAllAndHold();
  void ReleaseWrites() { held_ = false; }
  bool writesHeld() const { return held_; }

  const std::string& path() const { return path_; }
  Mode mode() const { return mode_; }
  // Where a damaged file was moved at open; empty when nothing was moved.
  const std::string& setAsidePath() const { return setAside_; }
  // Where the last copy before a flush went; empty when none was made.
  const std::string& copyPath() const { return copy_; }
  // Flushes that failed so far, for telling the player.
  int failedSaves() const { return failedSaves_; }
  // True once for a store whose file was set aside or cannot be written: the player is told
  // once however often the game scene loads again.
  bool TakeOpenNotice();

 private:
  // A row whose value does not fit its type: the key exists, its value reads as the default.
  struct Unreadable {};
  using Value = std::variant<int, float, std::string, Unreadable>;
  enum class OpenResult { Ok, Damaged, Failed };
  bool Open();
  OpenResult TryOpen(std::string& why, int busyMs);
  // consistent: read through SQLite's locks, so the values are the file's latest state.
  bool LoadReadOnly(bool& consistent);
  bool LoadAll();
  bool Prepare();
  bool MakeCopy();
  void CloseDb();
  std::string path_;
  std::string setAside_;
  std::string copy_;
  Mode mode_ = Mode::MemoryOnly;
  bool copyBeforeSave_ = false;
  bool openNoticeTaken_ = false;
  // A read-only session whose values are the file's latest state tries to open it for writing
  // again at each save: the failure (a lock, a full disk) may have passed.
  bool retryWrites_ = false;
  int failedSaves_ = 0;
  sqlite3* db_ = nullptr;
  // Prepared once per connection; a flush only binds and steps them.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> dirty_;  // nullopt: deleted
  bool clearAll_ = false;
  bool held_ = false;
  bool dropLogged_ = false;
  // True (and logged once per hold) when writes are held.
  bool Dropped(std::string_view key);
};

// The game's access point, backed by the current Engine's store.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::optional<int> FindInt(std::string_view key);
  static std::optional<float> FindFloat(std::string_view key);
  static std::optional<std::string> FindString(std::string_view key);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static void KeepCopyBeforeNextSave();
  static bool DeleteAllAndHold();
};

}  // namespace engine
