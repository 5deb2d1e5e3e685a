#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

// A component that records its lifecycle calls into a shared journal.
struct Recorder : engine::Component {
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onStart, onUpdate;
  void Note(const char* what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// An engine with a journal that its recorders of type R write to, and a game scene to fill.
template <class R>
struct JournalFixture : ::testing::Test {
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
  engine::Engine engine;

  R& Add(engine::GameObject& o, std::string tag) {
    auto& r = o.AddComponent<R>();
    r.journal = &journal;
    r.tag = std::move(tag);
    return r;
  }
  void Load(std::function<void(engine::Scene&)> build) {
    engine.scenes().Register(1, "game", std::move(build));
    engine.scenes().LoadSceneNow(1);
  }
};

// A fresh folder for one test's save file, removed afterwards: path_ names prefs.db inside it.
class TempStoreFolder : public ::testing::Test {
 protected:
  explicit TempStoreFolder(std::string prefix = "zentara-store-") : prefix_(std::move(prefix)) {}
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix_ + "XXXXXX")).string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string prefix_;
  std::filesystem::path dir_;
  std::string path_;
};
