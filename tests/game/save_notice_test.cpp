/*
 * Checks the message on the screen's status line when the save file is damaged, cannot be written,
 * or fails in a later save. A test first puts the file at `path` into the state it needs, then
 * calls OpenStore and LoadGame in that order, and reads the line back through Status. A message
 * caused by SaveData is read one frame or more later.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "economy_fixture.h"
#include "game/interface/KayitUyarisi.h"
#include "game/interface/UIManager.h"
#include "ui/Label.h"

namespace {

namespace fs = std::filesystem;
using game::KayitUyarisi;

// The whole game scene on a save file in a fresh folder.
struct SaveNotice : EconomyFixture {
  SaveNotice() {
    wholeGameScene = true;
    dir = (fs::temp_directory_path() / "zentara-notice-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside dir's own buffer, so dir holds the real folder name
    // afterwards.
    if (!mkdtemp(dir.data())) dir.clear();
    path = dir + "/prefs.db";
  }
  ~SaveNotice() override {
    // Swapping in a store without a file releases the database before its folder is removed.
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void SaveAGame() {
    engine::PreferenceStore store(path);
    store.SetString("Nakit", "1000");
    ASSERT_TRUE(store.Save());
  }
  void OpenStore() { engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path)); }
  std::string Status() {
    auto* ui = game::UIManager::instance.get();
    return ui && ui->durumYazisi ? ui->durumYazisi->text() : "<no status line>";
  }
  std::string dir, path;
};

TEST_F(SaveNotice, ADamagedSaveIsToldOnceAtTheStart) {
  std::ofstream(path, std::ios::binary) << std::string(5000, 'z');
  OpenStore();
  LoadGame();
  EXPECT_EQ(Status(), KayitUyarisi::kKayitAyrildi);
  // A later load of the scene (a public offering) does not tell it again.
  LoadGame();
  EXPECT_EQ(Status(), "");
}

TEST_F(SaveNotice, ASaveThatCannotBeWrittenIsToldAtTheStartAndAtEachSave) {
  SaveAGame();
  fs::create_directory(path + "-shm");  // so the file can be read but not written
  OpenStore();
  LoadGame();
  EXPECT_EQ(Status(), KayitUyarisi::kKayitYazilamiyor);
  EXPECT_EQ(mm().nakit, 1000) << "the player sees their game";
  Frames(200);  // the message is gone
  mm().SaveData();
  Frames(1);
  EXPECT_EQ(Status(), KayitUyarisi::kKayitBasarisiz);
}

TEST_F(SaveNotice, AHealthySaveSaysNothingUntilASaveFails) {
  SaveAGame();
  OpenStore();
  LoadGame();
  Frames(2);
  EXPECT_EQ(Status(), "");
  mm().SaveData();
  Frames(1);
  EXPECT_EQ(Status(), "");
  {
    // Another program holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once instead of at the first write, so SaveData below
    // meets a locked file. The lock is dropped only after that save has failed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    mm().nakit += 1;
    mm().SaveData();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  Frames(1);
  EXPECT_EQ(Status(), KayitUyarisi::kKayitBasarisiz);
}

}  // namespace
