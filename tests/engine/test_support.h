#pragma once

#include <gtest/gtest.h>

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
