/*
 * Checks that GameSettings gives typed values from JSON and falls back to the caller's default
 * when a key or the whole source is unusable. A LogCapture in scope shows which fallbacks warn and
 * which are silent. The current settings are shared by the whole process, so the test that
 * replaces them sets empty ones again before it ends.
 */
#include "engine/GameSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

using engine::GameSettings;

TEST(GameSettings, TypedValuesAndDefaults) {
  engine::LogCapture log;
  GameSettings s = GameSettings::FromJsonText(
      R"({"text": "abc", "number": 2.5, "flag": true, "wrong": "7", "list": [1, 2]})");
  EXPECT_EQ(s.String("text", "x"), "abc");
  EXPECT_EQ(s.Number("number", 1), 2.5);
  EXPECT_TRUE(s.Flag("flag", false));
  EXPECT_TRUE(log.lines().empty());

  // Missing keys give the default without a word; a key of another type gives it with a warning.
  EXPECT_EQ(s.String("missing", "def"), "def");
  EXPECT_EQ(s.Number("missing", 9), 9);
  EXPECT_TRUE(log.lines().empty());
  // The text "7" is not turned into a number: the default 3 comes back.
  EXPECT_EQ(s.Number("wrong", 3), 3);
  EXPECT_TRUE(log.Contains("\"wrong\""));

  ASSERT_NE(s.Find("list"), nullptr);
  EXPECT_EQ(s.Find("list")->size(), 2u);
  EXPECT_EQ(s.Find("nothing"), nullptr);
}

TEST(GameSettings, BrokenOrMissingSourcesFallBackToDefaultsWithAWarning) {
  for (const char* text : {"", "{", "[1, 2]", "\"text\"", "{\"a\": 1} trailing"}) {
    engine::LogCapture log;
    GameSettings s = GameSettings::FromJsonText(text);
    EXPECT_EQ(s.Number("a", 5), 5) << text;
    // Counted after the read: the one warning is for the source, and asking the empty settings for
    // "a" adds none.
    EXPECT_EQ(log.lines().size(), 1u) << text;
  }
  engine::LogCapture log;
  GameSettings s = GameSettings::FromFile("/nonexistent/folder/settings.json");
  EXPECT_EQ(s.String("a", "d"), "d");
  EXPECT_TRUE(log.Contains("/nonexistent/folder/settings.json"));
}

TEST(GameSettings, FileIsReadAndCurrentCanBeReplaced) {
  auto path = std::filesystem::temp_directory_path() / "zentara_settings_test.json";
  {
    // The inner block closes the stream, so the text has reached the file before FromFile opens
    // it.
    std::ofstream out(path);
    out << R"({"adUnitId": "unit-1"})";
  }
  GameSettings::SetCurrent(GameSettings::FromFile(path.string()));
  EXPECT_EQ(GameSettings::Current().String("adUnitId", ""), "unit-1");
  GameSettings::SetCurrent(GameSettings());
  EXPECT_EQ(GameSettings::Current().String("adUnitId", "default"), "default");
  std::filesystem::remove(path);
}

TEST(GameSettings, ShippedFileIsAnObject) {
  engine::LogCapture log;
  // The result is dropped because only the log matters: a source that is not an object would warn.
  GameSettings::FromFile(std::string(ZENTARA_SOURCE_DIR) + "/assets/settings.json");
  EXPECT_TRUE(log.lines().empty());
}
