#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ManagersBuilder.h"

// Draws in [0, 100] come from a script (50 when it runs dry: no mega tap, no lucky bonus);
// the crypto factor is fixed; the market's steps (ranges below 0) come from their own script
// (0, no move, when it runs dry), with the range each step was drawn from.
struct ScriptedRandom : engine::RandomSource {
  std::deque<float> draws;
  float cryptoFactor = 1.0f;
  int cryptoDraws = 0;
  std::deque<float> marketSteps;
  std::vector<std::pair<float, float>> marketRanges;
  float Range(float min, float max) override {
    if (min == 0.88f && max == 1.15f) {
      ++cryptoDraws;
      return cryptoFactor;
    }
    if (min < 0) {
      marketRanges.emplace_back(min, max);
      if (marketSteps.empty()) return 0.f;
      float v = marketSteps.front();
      marketSteps.pop_front();
      return v;
    }
    if (draws.empty()) return 50.f;
    float v = draws.front();
    draws.pop_front();
    return v;
  }
  int Range(int min, int) override { return min; }
  engine::Vec2 InsideUnitCircle() override { return {}; }
};

// Takes the rewarded-ad manager out of a scene being built, for the paths without one.
inline void RemoveAdManager(engine::Scene& s) {
  if (engine::GameObject* o = s.Find("Managers/AdMobManager")) engine::DestroyImmediate(*o);
}

// The game scene's managers on a fresh engine with an in-memory store, a Turkish culture, a
// scripted random source and a clock that stands still.
struct EconomyFixture : ::testing::Test {
  // 2026-06-01 12:00 UTC.
  static constexpr int64_t kNow = engine::kUnixEpochTicks + 1780315200LL * engine::kTicksPerSecond;

  engine::Engine engine;
  ScriptedRandom* random = nullptr;
  engine::FixedClock* clock = nullptr;
  // Extra scene data, run after the managers are placed and before they wake.
  std::function<void(engine::Scene&)> extraSceneData;
  // The whole game scene (the main screen included) instead of the managers alone.
  bool wholeGameScene = false;
  // False: the scene has no rewarded-ad manager.
  bool withAdManager = true;

  EconomyFixture() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    auto r = std::make_unique<ScriptedRandom>();
    random = r.get();
    engine.SetRandom(std::move(r));
    auto c = std::make_unique<engine::FixedClock>(kNow, 0);
    clock = c.get();
    engine.SetClock(std::move(c));
    engine.scenes().Register(1, "Game", [this](engine::Scene& s) {
      if (wholeGameScene)
        game::BuildGameScene(s);
      else
        game::BuildManagers(s);
      if (!withAdManager) RemoveAdManager(s);
      if (extraSceneData) extraSceneData(s);
    });
  }

  engine::PreferenceStore& prefs() { return engine.prefs(); }
  // Loads the scene and runs its first frame (the managers' first-frame steps).
  void LoadGame(float dt = 1.0f / 60) {
    engine.scenes().LoadSceneNow(1);
    engine.Step(dt);
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Steps frames of dt until the game time has reached t seconds (0.25 s adds up exactly).
  void RunUntil(double t, float dt = 0.25f) {
    while (engine::Time::time() + 1e-9 < t) engine.Step(dt);
  }
  game::MoneyManager& mm() { return *game::MoneyManager::instance; }
  game::YatirimManager& ym() { return *game::YatirimManager::instance; }
  game::StatisticsManager& sm() { return *game::StatisticsManager::instance; }
};
