#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/scenes/Scenes.h"

// One logic frame of the game scene with every investment owned at the level given: 25 is a
// mid game, 1000 a late one.
static void BM_LogicFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  engine.SetCulture(engine::Culture::FromName("tr-TR"));
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::kGameScene);
  engine.Step(1.0f / 60);
  if (auto* y = game::YatirimManager::instance.get())
    for (auto& inv : y->yatirimlar) inv.seviye = static_cast<int>(state.range(0));
  if (auto* m = game::MoneyManager::instance.get()) m->toplamPasifGelirGuncelle();
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LogicFrame)->Arg(25)->Arg(1000);
