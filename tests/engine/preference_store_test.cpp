/*
 * Checks a key-value store kept in an SQLite file, mostly by writing through one PreferenceStore,
 * letting its scope end, and opening a second one on the same path, so that the values read come
 * from disk and not from memory. A plain SQLite connection beside the store looks at the real
 * rows, plants bad ones, or holds locks against it. The failure tests separate three outcomes:
 * damage, where the file is moved aside and an empty store takes its place; trouble that may pass,
 * where the file stays put and saves fail; and single unreadable rows, where a copy is made before
 * the first save. The last test kills a writing child process again and again and expects a whole
 * flush each time.
 */
#include "engine/PreferenceStore.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The store under test and the helpers below work on the same path_. Stores and Raw connections
// are scoped tightly in the tests because an open one may still hold locks or log files next to
// the database.
class PreferenceStoreTest : public TempStoreFolder {
 protected:
  PreferenceStoreTest() : TempStoreFolder("zentara-prefs-") {}

  // A plain SQLite connection to look at the file as it is on disk.
  struct Raw {
    // SQLite creates a missing file on the first write, so Raw can also build a database from
    // nothing, as the foreign schema case does.
    explicit Raw(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~Raw() { sqlite3_close(db); }
    // Returns each cell as text, with an SQL NULL as "NULL". SQL that does not compile gives the
    // single row {"error"}, so a comparison with the expected rows fails visibly instead of
    // matching an empty result.
    std::vector<std::vector<std::string>> Query(const char* sql) const {
      std::vector<std::vector<std::string>> rows;
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return {{"error"}};
      while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
          const unsigned char* t = sqlite3_column_text(s, i);
          row.emplace_back(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
        rows.push_back(std::move(row));
      }
      sqlite3_finalize(s);
      return rows;
    }
    // ASSERT_EQ returns only from the function it stands in, so a failed statement marks the test
    // as failed but the calling test goes on.
    void Exec(const char* sql) const {
      ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3* db = nullptr;
  };

  // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end of
  // the statement and the bytes can be read back right after.
  void WriteFile(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveAReopen) {
  // The length is given because construction from a plain C string would stop at the zero byte and
  // leave just "a".
  const std::string withNul("a\0b", 3);
  {
    PreferenceStore store(path_);
    EXPECT_TRUE(store.setAsidePath().empty());
    store.SetInt("Lvl", 42);
    store.SetInt("Min", std::numeric_limits<int>::min());
    // 0.1f has no exact decimal or binary form, yet it is compared with == after the reopen. An
    // SQLite REAL is a double, which holds each float exactly, so the way to disk and back must
    // not lose a bit.
    store.SetFloat("TotalSure", 0.1f);
    store.SetFloat("Big", 3.4e38f);
    store.SetString("Nakit", "1234567,891");
    store.SetString("Ad", "Şirket İğdır ü");
    store.SetString("Nul", withNul);
    store.SetString("Bos", "");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path_);
  EXPECT_EQ(store.GetInt("Lvl"), 42);
  EXPECT_EQ(store.GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("TotalSure"), 0.1f);
  EXPECT_EQ(store.GetFloat("Big"), 3.4e38f);
  EXPECT_EQ(store.GetString("Nakit"), "1234567,891");
  EXPECT_EQ(store.GetString("Ad"), "Şirket İğdır ü");
  EXPECT_EQ(store.GetString("Nul"), withNul);
  // An empty string is a stored value and not a missing key: the default "x" must not show up.
  EXPECT_TRUE(store.HasKey("Bos"));
  EXPECT_EQ(store.GetString("Bos", "x"), "");

  // Another type, or a missing key, gives the caller's default.
  EXPECT_EQ(store.GetInt("TotalSure", -1), -1);
  // Values are not converted between types. The string "1234567,891" is not parsed to 1234567, and
  // in the next line the int 42 does not become 42.0f; both calls give their default.
  EXPECT_EQ(store.GetInt("Nakit", 7), 7);
  EXPECT_EQ(store.GetFloat("Lvl", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("Lvl", "yok"), "yok");
  EXPECT_EQ(store.GetInt("Missing", 1), 1);
  EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
  EXPECT_EQ(store.GetString("Missing", "50"), "50");
  EXPECT_FALSE(store.HasKey("Missing"));
}

TEST_F(PreferenceStoreTest, FileHoldsTheTableAndSqliteTypes) {
  {
    PreferenceStore store(path_);
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "12,5");
    ASSERT_TRUE(store.Save());
  }
  Raw raw(path_);
  // SQLite keeps the text of the CREATE statement as it was written, so even a change of spacing
  // in the store's statement fails here.
  EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            (std::vector<std::vector<std::string>>{
                {"CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                 "('int','float','string')), value)"}}));
  // The value column has no declared type, so SQLite keeps each value in the storage class it was
  // bound with. typeof shows that "12,5" stayed text and 5 stayed an integer.
  EXPECT_EQ(raw.Query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
            (std::vector<std::vector<std::string>>{{"f", "float", "real", "1.5"},
                                                   {"i", "int", "integer", "5"},
                                                   {"s", "string", "text", "12,5"}}));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsSurviveAReopen) {
  {
    PreferenceStore store(path_);
    // SQLite turns a NaN bound as a double into NULL, so a NaN needs its own care on the way to
    // the file and back.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path_);
  // The default is 1, so a store that lost the NaN and fell back to the default would fail.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1)));
  EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
}

// Such a key was saved: it reads as its default, and the first flush keeps a copy of the file
// first, so the only copy of the value is not overwritten.
TEST_F(PreferenceStoreTest, RowsThatDoNotFitTheirTypeKeepTheirKeyAndACopyBeforeTheFirstSave) {
  {
    // Saving an empty store gives the raw INSERT below a prefs table to write into.
    PreferenceStore store(path_);
    ASSERT_TRUE(store.Save());
  }
  {
    Raw raw(path_);
    // The rows pass the table's CHECK, which looks only at the type name. Four have a value that
    // does not fit it: text in an int row, 99999999999 above the int limit of 2147483647, a blob
    // and a NULL in string rows.
    raw.Exec(
        "INSERT INTO prefs VALUES('good', 'int', 4), ('text', 'int', 'abc'), "
        "('huge', 'int', 99999999999), ('blob', 'string', x'00ff'), ('null', 'string', NULL)");
  }
  LogCapture log;
  std::string copy;
  {
    PreferenceStore store(path_);
    // Bad rows are not file damage: the file stays in place and the good row beside them still
    // reads as 4.
    EXPECT_TRUE(store.setAsidePath().empty());
    EXPECT_EQ(store.GetInt("good"), 4);
    for (const char* key : {"text", "huge", "blob", "null"}) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(store.HasKey(key));
      EXPECT_EQ(store.GetInt(key, -1), -1);
      EXPECT_EQ(store.GetString(key, "def"), "def");
      // Find tells apart what Get hides: HasKey is true, but the optional is empty because no
      // usable value could be read.
      EXPECT_FALSE(store.FindInt(key).has_value());
      EXPECT_FALSE(store.FindString(key).has_value());
      EXPECT_TRUE(log.Contains(key));
    }
    EXPECT_EQ(store.FindInt("good"), 4);
    // The old 'abc' exists only in the file, and this write would replace it, so the save has to
    // copy the file first.
    store.SetString("text", "new");
    ASSERT_TRUE(store.Save());
    copy = store.copyPath();
    // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
    // with this prefix".
    ASSERT_EQ(copy.rfind(path_ + ".unreadable-", 0), 0u) << copy;
    EXPECT_TRUE(log.Contains(copy));
    // One copy per session is enough: later saves overwrite only what this session wrote.
    store.SetInt("good", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.copyPath(), copy);
  }
  Raw kept(copy);
  EXPECT_EQ(kept.Query("SELECT value FROM prefs WHERE key = 'text'"),
            (std::vector<std::vector<std::string>>{{"abc"}}));
  // The copy holds 4, the value from before the session, although the session later saved 5. It
  // was taken before the first write and not touched by the second save.
  EXPECT_EQ(kept.Query("SELECT value FROM prefs WHERE key = 'good'"),
            (std::vector<std::vector<std::string>>{{"4"}}));
  PreferenceStore reopened(path_);
  EXPECT_EQ(reopened.GetString("text"), "new");
  // The session never wrote this key, so its unreadable row has to outlive both saves.
  EXPECT_TRUE(reopened.HasKey("huge"));
}

TEST_F(PreferenceStoreTest, ACopyAskedForByTheGameIsKeptBeforeTheNextSave) {
  {
    PreferenceStore store(path_);
    store.SetString("Nakit", "bozuk");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path_);
  // The call only sets up the copy. No file is made until Save, which is why copyPath is still
  // empty in the next line.
  store.KeepCopyBeforeNextSave();
  EXPECT_TRUE(store.copyPath().empty());
  store.SetString("Nakit", "0");
  ASSERT_TRUE(store.Save());
  ASSERT_FALSE(store.copyPath().empty());
  // The copy is a complete store file and opens like any other.
  EXPECT_EQ(PreferenceStore(store.copyPath()).GetString("Nakit"), "bozuk");
  EXPECT_EQ(PreferenceStore(path_).GetString("Nakit"), "0");
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsItsChangesForTheNextOne) {
  PreferenceStore store(path_);
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("a", 2);
  // The order of the pending changes matters: the clearing must remove "a", saved as 1 above, and
  // must not remove "b", which is set after it.
  store.DeleteAll();
  store.SetInt("b", 3);
  {
    // Another writer holds the file for longer than the store waits.
    Raw other(path_);
    // Takes the write lock at once, without waiting for a first write, so the store's save runs
    // out of waiting time.
    other.Exec("BEGIN IMMEDIATE");
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(log.lines().empty());
    other.Exec("ROLLBACK");
  }
  EXPECT_EQ(store.GetInt("b"), 3);
  ASSERT_TRUE(store.Save());
  PreferenceStore reopened(path_);
  // The file still held a = 1 after the failed save. The key is gone only if the second save
  // repeats the clearing and not just the later SetInt.
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_EQ(reopened.GetInt("b"), 3);
}

TEST_F(PreferenceStoreTest, OverwritingWithAnotherTypeReplacesTheValue) {
  {
    PreferenceStore store(path_);
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    store.SetString("k", "metin");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path_);
  EXPECT_EQ(store.GetString("k"), "metin");
  EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST_F(PreferenceStoreTest, ReopenHoldsWhatWasSavedAndNothingUnsaved) {
  {
    PreferenceStore store(path_);
    store.SetInt("a", 1);
    store.SetInt("gone", 9);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    store.SetInt("b", 3);
    // Reads in the same session see unsaved changes at once; the file still has a = 1 and gone =
    // 9, and that is what the reopen must find.
    store.DeleteKey("gone");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("a"), 2);
  }  // closed without Save
  PreferenceStore store(path_);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("gone"), 9);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
  {
    PreferenceStore store(path_);
    for (const char* k : {"a", "b", "c"}) store.SetInt(k, 1);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    // Deleting a key that does not exist must not make the following save fail.
    store.DeleteKey("never-there");
    ASSERT_TRUE(store.Save());
  }
  {
    PreferenceStore store(path_);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
  }
  // Counting rows directly shows that the table itself is empty, without relying on how the store
  // reads it.
  EXPECT_EQ(Raw(path_).Query("SELECT count(*) FROM prefs"),
            (std::vector<std::vector<std::string>>{{"0"}}));
  {
    // Writes after a DeleteAll land in the same flush, after the clearing.
    PreferenceStore store(path_);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    store.SetInt("y", 2);
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path_);
  EXPECT_FALSE(store.HasKey("x"));
  EXPECT_EQ(store.GetInt("y"), 2);
}

TEST_F(PreferenceStoreTest, CreatesTheParentFolder) {
  // Neither "a" nor "b" exists yet, and SQLite does not create folders, so the store has to make
  // both levels.
  std::string nested = (dir_ / "a" / "b" / "prefs.db").string();
  {
    PreferenceStore store(nested);
    store.SetInt("k", 3);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(PreferenceStore(nested).GetInt("k"), 3);
}

TEST_F(PreferenceStoreTest, InMemoryStoreKeepsValuesUntilItEnds) {
  PreferenceStore store;
  store.SetInt("k", 3);
  // Without a path there is nothing to write, and Save still reports success. A store given an
  // unusable path keeps its values in memory as well, but its Save returns false.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("k"), 3);
  EXPECT_TRUE(store.path().empty());
}

TEST_F(PreferenceStoreTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // Two cases are broken as bytes, the second with a valid 16-byte header so that a look at the
  // header is not enough. The other two are sound SQLite databases whose tables are not the
  // store's; the last one lacks the type column.
  const Case cases[] = {
      {"garbage bytes", [&] { WriteFile(std::string(5000, '\x5a') + "not a database"); }},
      {"a header and then garbage",
       [&] { WriteFile(std::string("SQLite format 3\0", 16) + std::string(8000, '\x01')); }},
      {"a foreign schema",
       [&] {
         Raw raw(path_);
         raw.Exec("CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)");
         raw.Exec("INSERT INTO users(name) VALUES('ali')");
       }},
      {"a prefs table of another shape",
       [&] { Raw(path_).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before leaves a working store at this path. Without the removal the raw cases
    // would run their CREATE TABLE inside it instead of in a fresh file.
    fs::remove(path_);
    c.make();
    const std::string before = ReadFile(path_);
    LogCapture log;
    std::string aside;
    {
      PreferenceStore store(path_);
      aside = store.setAsidePath();
      ASSERT_FALSE(aside.empty());
      EXPECT_EQ(aside.rfind(path_ + ".damaged-", 0), 0u) << aside;
      EXPECT_FALSE(store.HasKey("id"));
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      EXPECT_TRUE(log.Contains(aside));
      store.SetInt("k", 1);
      EXPECT_TRUE(store.Save());
    }
    // Setting aside must keep the bytes exactly, so that nothing in the old file is lost.
    EXPECT_EQ(ReadFile(aside), before);
    PreferenceStore again(path_);
    EXPECT_TRUE(again.setAsidePath().empty());
    EXPECT_EQ(again.GetInt("k"), 1);
    fs::remove(aside);
  }
}

TEST_F(PreferenceStoreTest, CorruptedPagesAreFoundByTheCheck) {
  {
    PreferenceStore store(path_);
    // 2000 values of 50 characters come to at least 100000 bytes, enough for the file to reach
    // well past the range damaged below.
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'v'));
    ASSERT_TRUE(store.Save());
  }
  {
    // Fold the log into the file so that the damage hits the database itself.
    Raw raw(path_);
    raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  std::string bytes = ReadFile(path_);
  ASSERT_GT(bytes.size(), 20000u);
  // The first 8192 bytes, with the file header, stay whole, so the damage lies deeper than a
  // glance at the start would show. The cast keeps the low byte: 8192 gives 0, 8193 gives 37.
  for (size_t i = 8192; i < 16384; ++i) bytes[i] = static_cast<char>(i * 37);
  WriteFile(bytes);
  LogCapture log;
  PreferenceStore store(path_);
  EXPECT_FALSE(store.setAsidePath().empty());
  EXPECT_FALSE(store.HasKey("key0"));
  EXPECT_TRUE(log.Contains(store.setAsidePath()));
}

TEST_F(PreferenceStoreTest, AFileLockedElsewhereIsReadButLeftAlone) {
  {
    PreferenceStore store(path_);
    store.SetInt("Lvl", 7);
    ASSERT_TRUE(store.Save());
  }
  {
    // Another program holds the file locked for longer than the store waits.
    Raw other(path_);
    // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read. The exclusive locking
    // mode shuts out readers too, so the store cannot read in the ordinary way.
    other.Exec("PRAGMA locking_mode=EXCLUSIVE");
    other.Exec("BEGIN EXCLUSIVE");
    // This change is never committed, so the store must show the saved 7 and not 8.
    other.Exec("UPDATE prefs SET value = 8 WHERE key = 'Lvl'");
    LogCapture log;
    PreferenceStore store(path_);
    EXPECT_TRUE(store.setAsidePath().empty());
    EXPECT_FALSE(log.lines().empty());
    // The player sees the saved game, but nothing of this session is written.
    EXPECT_EQ(store.mode(), PreferenceStore::Mode::ReadOnly);
    EXPECT_EQ(store.GetInt("Lvl"), 7);
    store.SetInt("Lvl", 9);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.failedSaves(), 1);
    other.Exec("ROLLBACK");
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
  for (const auto& name : left) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
  // Neither the 8 that was rolled back nor the 9 of the read-only session reached the file.
  EXPECT_EQ(PreferenceStore(path_).GetInt("Lvl"), 7);
}

// A writer that holds the file only for a while: the store reads the saved state, and a save
// after the writer let go writes the session through.
TEST_F(PreferenceStoreTest, AFileHeldForAWhileIsWrittenOnceItIsFree) {
  {
    PreferenceStore store(path_);
    store.SetInt("Lvl", 7);
    store.SetInt("TikLvl", 2);
    ASSERT_TRUE(store.Save());
  }
  Raw other(path_);
  // Here only writing is blocked, and readers may go on. The store still opens read-only because
  // it cannot get the write lock.
  other.Exec("BEGIN IMMEDIATE");
  LogCapture log;
  PreferenceStore store(path_);
  EXPECT_EQ(store.mode(), PreferenceStore::Mode::ReadOnly);
  EXPECT_EQ(store.GetInt("Lvl"), 7);
  store.SetInt("Lvl", 8);
  EXPECT_FALSE(store.Save());
  other.Exec("ROLLBACK");
  // A read-only store is not stuck that way: this save gets the lock, writes the 8 set while the
  // file was held, and the mode becomes File.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.mode(), PreferenceStore::Mode::File);
  // The count covers the whole session; a save that succeeds does not set it back to 0.
  EXPECT_EQ(store.failedSaves(), 1);
  PreferenceStore reopened(path_);
  EXPECT_EQ(reopened.GetInt("Lvl"), 8);
  EXPECT_EQ(reopened.GetInt("TikLvl"), 2);
}

// Failures that may pass are no damage: the file stays where it is, whole, for the next start.
TEST_F(PreferenceStoreTest, PassingFailuresAtOpenLeaveTheFileForTheNextStart) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<void()> undo;
  };
  // A folder sits where SQLite needs a file of that name. This makes the open fail even for a user
  // whom file permissions do not stop.
  const Case cases[] = {
      {"the shared-memory file cannot be made", [&] { fs::create_directory(path_ + "-shm"); },
       [&] { fs::remove(path_ + "-shm"); }},
      {"the log file cannot be made", [&] { fs::create_directory(path_ + "-wal"); },
       [&] { fs::remove(path_ + "-wal"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path_);
    {
      PreferenceStore store(path_);
      store.SetString("Nakit", "1000");
      ASSERT_TRUE(store.Save());
    }
    // Done only after the first store has closed, because SQLite removes its -wal and -shm files
    // when the last connection closes, which frees the names.
    c.make();
    {
      LogCapture log;
      PreferenceStore store(path_);
      EXPECT_TRUE(store.setAsidePath().empty());
      // Read-only and memory-only are both accepted here; what counts is that the store does not
      // claim to be writing to the file.
      EXPECT_NE(store.mode(), PreferenceStore::Mode::File);
      EXPECT_FALSE(log.lines().empty());
      store.SetString("Nakit", "0");
      EXPECT_FALSE(store.Save());
    }
    c.undo();
    PreferenceStore again(path_);
    EXPECT_EQ(again.mode(), PreferenceStore::Mode::File);
    // The 0 set in the failed session must not appear, either from that session or from leftovers
    // picked up at this start.
    EXPECT_EQ(again.GetString("Nakit"), "1000");
    for (const auto& e : fs::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
  }
}

// Out of file handles: the store cannot open the file or its log. Children run with none, one and
// two handles to spare; none of them may take the file for damage.
TEST_F(PreferenceStoreTest, RunningOutOfFileHandlesIsNoDamage) {
  {
    PreferenceStore store(path_);
    store.SetString("Nakit", "1000");
    ASSERT_TRUE(store.Save());
  }
  bool someFailed = false;
  for (rlim_t spare = 0; spare < 3; ++spare) {
    SCOPED_TRACE(spare);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The count includes the handle that lists them, free again afterwards.
      rlim_t open = 0;
      for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it)
        ++open;
      // The limit is one above the highest handle number allowed, so it works as a count when the
      // numbers have no gaps. If the loop counted 4, 3 remain open once the listing ends, and
      // spare = 1 gives a limit of 4: one more handle, number 3.
      rlimit limit{open - 1 + spare, open - 1 + spare};
      setrlimit(RLIMIT_NOFILE, &limit);
      PreferenceStore store(path_);
      // The exit code carries the result to the parent: 2 for a file set aside, 0 for a normal
      // open, 1 for any other mode. _exit skips destructors and the test framework, so the child
      // does not clean up the parent's fixture.
      if (!store.setAsidePath().empty()) _exit(2);
      _exit(store.mode() == PreferenceStore::Mode::File ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Fails if the child crashed on a signal, which no exit code would show.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "set aside";
    someFailed = someFailed || WEXITSTATUS(status) == 1;
    PreferenceStore again(path_);
    EXPECT_EQ(again.GetString("Nakit"), "1000");
    EXPECT_TRUE(again.setAsidePath().empty());
  }
  // Guards the test itself: if each child had opened the file normally, the limits would have
  // tested nothing.
  EXPECT_TRUE(someFailed) << "no limit made the open fail";
}

TEST_F(PreferenceStoreTest, UnusablePlaceKeepsValuesInMemoryWithoutCrashing) {
  // The parent "folder" is a file, so nothing can be created there.
  std::ofstream(dir_ / "file") << "x";
  std::string path = (dir_ / "file" / "prefs.db").string();
  LogCapture log;
  PreferenceStore store(path);
  store.SetInt("k", 1);
  EXPECT_EQ(store.GetInt("k"), 1);
  // The values work for the session, but the caller must learn that they will not last.
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(PreferenceStoreTest, PlayerPrefsUsesTheEngineStore) {
  {
    Engine engine;
    // The engine takes ownership of the store, and the static PlayerPrefs calls reach it through
    // the engine. Both end with the block, so the file is closed before it is reopened below.
    engine.SetPrefs(std::make_unique<PreferenceStore>(path_));
    PlayerPrefs::SetInt("Lvl", 3);
    PlayerPrefs::SetFloat("TotalSure", 1.5f);
    PlayerPrefs::SetString("Nakit", "12,5");
    EXPECT_TRUE(PlayerPrefs::HasKey("Lvl"));
    EXPECT_EQ(PlayerPrefs::GetInt("Lvl"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalSure"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Nakit"), "12,5");
    PlayerPrefs::DeleteKey("Lvl");
    EXPECT_EQ(PlayerPrefs::GetInt("Lvl", 1), 1);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  PreferenceStore store(path_);
  EXPECT_FALSE(store.HasKey("Lvl"));
  EXPECT_EQ(store.GetString("Nakit"), "12,5");
  {
    Engine engine;
    engine.SetPrefs(std::make_unique<PreferenceStore>(path_));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_FALSE(PreferenceStore(path_).HasKey("Nakit"));
}

// A child keeps writing generation g into every key and flushing; it is killed at random
// moments. Each reopen must find one whole flush: every key at the same generation, never
// older than the last flush the child saw succeed.
TEST_F(PreferenceStoreTest, KillDuringSavesLeavesTheLastFlushWhole) {
  constexpr int kKeys = 50;
  constexpr int kRounds = 30;
  // The fixed seed repeats the same delays on each run, though the exact point of each kill still
  // depends on timing.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayMs(1, 30);
  auto key = [](int i) { return "k" + std::to_string(i); };
  int lastSeen = 0;

  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      // If an ASSERT ends the parent's test early and the process exits, the kernel kills the
      // child too, so no endless writer is left behind.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      PreferenceStore store(path_);
      // Continues from the generation on disk, or from 0 in the first round, so the numbers keep
      // rising across rounds and an old state can be told from a new one.
      int g = store.GetInt(key(0));
      for (;;) {
        ++g;
        for (int i = 0; i < kKeys; ++i) store.SetInt(key(i), g);
        store.SetString("note", "generation " + std::to_string(g));
        if (!store.Save()) _exit(3);
        // Sent only after Save has returned true, so each number in the pipe stands for a finished
        // flush. Codes 3 and 4 tell a failed save from a failed report.
        if (write(fds[1], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) _exit(4);
      }
    }
    // The parent must not keep a write end open: the loop that drains the pipe after the kill ends
    // only when no writer is left, and would otherwise block.
    close(fds[1]);
    // In the rounds that do not wait for a report, every fifth one, the state found in the round
    // before is still the lower limit.
    int confirmed = lastSeen;
    int g = 0;
    // Mostly kill a writer that is well under way; every fifth round one that may still be
    // opening the file.
    if (round % 5 != 4) {
      pollfd pfd{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&pfd, 1, 10'000), 1) << "no save within 10 s";
      ASSERT_EQ(read(fds[0], &g, sizeof g), static_cast<ssize_t>(sizeof g));
      confirmed = g;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    // Waits until the child is really gone, and with it its file locks, before the store is opened
    // again.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
    while (read(fds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g)) confirmed = g;
    close(fds[0]);

    LogCapture log;
    PreferenceStore store(path_);
    ASSERT_TRUE(store.setAsidePath().empty()) << "round " << round;
    // A killed writer is an ordinary case for the store: recovery must happen without setting the
    // file aside and without a log line.
    ASSERT_TRUE(log.lines().empty()) << log.lines()[0].text;
    const int stored = store.GetInt(key(0), 0);
    for (int i = 0; i < kKeys; ++i) {
      ASSERT_EQ(store.GetInt(key(i), 0), stored) << "round " << round << " key " << i;
    }
    if (stored > 0) {
      EXPECT_EQ(store.GetString("note"), "generation " + std::to_string(stored));
    }
    // A flush that returned is on disk; at most the one after it also made it.
    EXPECT_GE(stored, confirmed) << "round " << round;
    // The child may die after Save returned but before it reported. If 12 was the last number
    // read, 13 can be on disk, but not 14, since the child reports 13 before it starts on 14.
    EXPECT_LE(stored, confirmed + 1) << "round " << round;
    // Takes the stored number and not the confirmed one, because the next child starts from what
    // is on disk.
    lastSeen = stored;
  }
  {
    Raw raw(path_);
    // Matching values do not prove a sound file, so SQLite checks the whole structure once after
    // the 30 kills.
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
  }
}

}  // namespace
}  // namespace engine
