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
  // In memory only when path is empty. A file that cannot be opened or is damaged is moved
  // aside (the log names where) and the store starts empty.
  explicit PreferenceStore(std::string path = "");
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Reading a missing key, or a key stored with another type, gives def.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Flushes every change since the last flush; false (and logged) when the write failed.
  bool Save();

  const std::string& path() const { return path_; }
  // Where a damaged file was moved at open; empty when nothing was moved.
  const std::string& setAsidePath() const { return setAside_; }

 private:
  using Value = std::variant<int, float, std::string>;
  bool Open();
  void LoadAll();
  bool Prepare();
  void CloseDb();
  std::string path_;
  std::string setAside_;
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
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace engine
