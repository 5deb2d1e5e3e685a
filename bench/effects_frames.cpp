// Logic frames of the game scene while two coin showers and twenty tap texts are on screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "ui/RectTransform.h"

namespace {

constexpr float kDt = 1.0f / 60;

void BM_EffectsFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::kGameScene);
  engine.Step(kDt);
  game::UIManager* ekran = game::UIManager::instance.get();
  if (!ekran || !ekran->canvasParent) {
    state.SkipWithError("the game scene has no main screen with an effect layer");
    return;
  }
  engine.input().mousePresent = true;
  engine.input().mousePosition = {540, 700};

  // Showers spawn for 40 frames and their coins live up to about 70; tap texts live 48 frames.
  // Restarting them on those periods keeps two showers and twenty texts running all the time.
  int64_t kare = 0;
  size_t enCokNesne = 0;
  for (auto _ : state) {
    if (kare % 70 == 0) {
      ekran->JackpotEfektiniTetikleDisaridan();
      ekran->JackpotEfektiniTetikleDisaridan();
    }
    if (kare % 48 == 0)
      for (int i = 0; i < 20; ++i) ekran->EfektOlustur(1234.5 * (i + 1));
    engine.Step(kDt);
    ++kare;
    if (auto* katman = ekran->canvasParent.get())
      enCokNesne = std::max(enCokNesne, katman->gameObject().childCount());
  }
  state.counters["effect_objects_peak"] = static_cast<double>(enCokNesne);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(kare), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EffectsFrame);

}  // namespace
