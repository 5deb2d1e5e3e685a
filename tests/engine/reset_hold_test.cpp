#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A manager of some subsystem that writes its key whenever it gets the chance, as the real ones
// do at the background, at quit and in their teardown.
struct Writer : Component {
  std::string key;
  void Update() override { Write("update"); }
  void OnApplicationPause(bool paused) override {
    if (paused) Write("background");
  }
  void OnApplicationQuit() override { Write("quit"); }
  void OnDestroy() override { Write("destroy"); }
  void Write(const char* when) {
    PlayerPrefs::SetString(key, when);
    PlayerPrefs::SetInt(key + "_n", PlayerPrefs::GetInt(key + "_n") + 1);
    PlayerPrefs::DeleteKey("Never");
    PlayerPrefs::Save();
  }
};

class ResetHold : public TempStoreFolder {
 protected:
  ResetHold() : TempStoreFolder("zentara-reset-") {}
};

// Every way the old scene can still write after the reset, in the same frame or the frames
// before its reload, is dropped; the reloaded scene writes again.
TEST_F(ResetHold, NothingWritesBetweenTheResetAndTheReload) {
  struct Case {
    const char* name;
    void (*after)(Engine&);  // what happens between the reset and the end of the frame
  };
  const Case cases[] = {
      {"the frame goes on", [](Engine&) {}},
      {"going to the background", [](Engine& e) { e.SetBackground(true); }},
      {"quitting", [](Engine& e) { e.Quit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    {
      Engine engine;
      engine.SetPrefs(std::make_unique<PreferenceStore>(path_));
      engine.scenes().Register(1, "Game", [](Scene& s) {
        s.CreateObject("A").AddComponent<Writer>().key = "A";
        s.CreateObject("B").AddComponent<Writer>().key = "B";
      });
      engine.scenes().LoadSceneNow(1);
      engine.Step(0.1f);
      ASSERT_TRUE(PlayerPrefs::HasKey("A"));
      // The reset runs from a control, between two frames, and asks for the reload.
      ASSERT_TRUE(PlayerPrefs::DeleteAllAndHold());
      engine.scenes().LoadScene(1);
      EXPECT_TRUE(engine.prefs().writesHeld());
      c.after(engine);
      if (!engine.quitDone()) {
        // The old scene's last frame and its teardown write nothing ...
        engine.SetBackground(false);
        engine.Step(0.1f);
        EXPECT_FALSE(engine.prefs().writesHeld());
        EXPECT_FALSE(PlayerPrefs::HasKey("A"));
        EXPECT_FALSE(PlayerPrefs::HasKey("B_n"));
        EXPECT_FALSE(PreferenceStore(path_).HasKey("A"));
        // ... and the reloaded scene writes as before.
        engine.Step(0.1f);
        EXPECT_EQ(PlayerPrefs::GetInt("A_n", -1), 1);
        EXPECT_EQ(PreferenceStore(path_).GetString("B"), "update");
      }
    }
    if (std::string(c.name) == "quitting") {
      // The quit's own flush and the teardown at exit leave the store empty.
      PreferenceStore file(path_);
      EXPECT_FALSE(file.HasKey("A"));
      EXPECT_FALSE(file.HasKey("B_n"));
    }
  }
}

TEST_F(ResetHold, PlainDeleteAllHoldsNothingAndALoadEndsTheHold) {
  Engine engine;
  engine.SetPrefs(std::make_unique<PreferenceStore>(path_));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("y", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);

  ASSERT_TRUE(PlayerPrefs::DeleteAllAndHold());
  EXPECT_FALSE(PlayerPrefs::HasKey("y"));
  PlayerPrefs::SetInt("y", 3);
  PlayerPrefs::SetFloat("f", 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("y"));
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
  EXPECT_EQ(PreferenceStore(path_).GetInt("y", -1), -1) << "the empty store was flushed";

  engine.scenes().Register(0, "Any", [](Scene&) { PlayerPrefs::SetInt("built", 1); });
  engine.scenes().LoadSceneNow(0);
  EXPECT_EQ(PlayerPrefs::GetInt("built"), 1) << "the new scene's creation may write";
  PlayerPrefs::SetInt("y", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  PreferenceStore file(path_);
  EXPECT_EQ(file.GetInt("y"), 4);
  EXPECT_EQ(file.GetInt("built"), 1);
}

}  // namespace
}  // namespace engine
