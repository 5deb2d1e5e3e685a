#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/MainScreenLayout.h"
#include "ui/Label.h"

// The main screen with the economy's two managers on a fresh engine: in-memory store, seeded
// random numbers, a chosen culture. `sceneData` may change the screen before anything wakes.
struct ScreenFixture : ::testing::Test {
  engine::Engine engine;
  std::function<void(game::UIManager&)> sceneData;
  bool withInvestments = true;

  explicit ScreenFixture(const char* culture = "en-US") {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName(culture));
    engine.SetRandom(std::make_unique<engine::SeededRandom>(7));
    engine.scenes().Register(1, "Game", [this](engine::Scene& s) {
      engine::GameObject& managers = s.CreateObject("Managers");
      managers.AddComponent<game::MoneyManager>();
      if (withInvestments) managers.AddComponent<game::YatirimManager>();
      game::UIManager& ui = game::BuildMainScreen(s);
      if (sceneData) sceneData(ui);
    });
  }

  // Loads the scene and runs its first frame.
  void Load(float dt = 1.0f / 60) {
    engine.scenes().LoadSceneNow(1);
    engine.Step(dt);
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // One refresh of the whole screen, as the 0.1 s timer would run it.
  void Refresh() { ui().EkraniGuncelle(); }

  game::UIManager& ui() { return *game::UIManager::instance; }
  game::MoneyManager& mm() { return *game::MoneyManager::instance; }
  game::YatirimManager& ym() { return *game::YatirimManager::instance; }
  static std::string Text(const engine::Ref<ui::Label>& l) { return l ? l->text() : "<missing>"; }
};

struct TurkishScreenFixture : ScreenFixture {
  TurkishScreenFixture() : ScreenFixture("tr-TR") {}
};
