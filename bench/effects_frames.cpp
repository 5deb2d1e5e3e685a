// Logic frames of the game scene while coin showers and tap texts are on screen, against frames
// of the same scene once every effect has ended: effects should cost little over a quiet screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "PairedFrames.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "ui/ImageCopies.h"
#include "ui/RectTransform.h"

namespace {

constexpr float kDt = 1.0f / 60;
// Showers spawn for 40 frames and their coins live up to about 70; tap texts live 48 frames.
constexpr int kShowerPeriod = 70;
constexpr int kTextPeriod = 48;
constexpr int kBlock = 2 * kShowerPeriod;
constexpr int kDrain = 120;  // frames after the last trigger until every effect is gone

// Each round: a block of frames with `showers` showers and twenty tap texts kept running, the
// effects left to end untimed, then a block of the same screen quiet.
void BM_EffectsFrame(benchmark::State& state) {
  const int showers = static_cast<int>(state.range(0));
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
  auto trigger = [&](int kare) {
    if (kare % kShowerPeriod == 0)
      for (int i = 0; i < showers; ++i) ekran->JackpotEfektiniTetikleDisaridan();
    if (kare % kTextPeriod == 0)
      for (int i = 0; i < 20; ++i) ekran->EfektOlustur(1234.5 * (i + 1));
  };
  // On screen: tap texts, and coins whether objects of their own or copies drawn by one.
  auto effects = [&] {
    size_t n = 0;
    if (auto* katman = ekran->canvasParent.get())
      for (auto& c : katman->gameObject().children()) {
        if (!c->activeSelf()) continue;
        if (auto* kopyalar = c->GetComponent<ui::ImageCopies>()) {
          for (auto& k : kopyalar->copies) n += k.shown ? 1 : 0;
        } else {
          ++n;
        }
      }
    return n;
  };
  auto objects = [&] {
    auto* katman = ekran->canvasParent.get();
    return katman ? katman->gameObject().childCount() : 0;
  };
  // One untimed round counts what is on screen, so the timed ones only run frames.
  size_t busyPeak = 0, quietPeak = 0, busyObjects = 0;
  for (int kare = 0; kare < kBlock; ++kare) {
    trigger(kare);
    engine.Step(kDt);
    busyPeak = std::max(busyPeak, effects());
    busyObjects = std::max(busyObjects, objects());
  }
  for (int kare = 0; kare < kDrain; ++kare) engine.Step(kDt);
  for (int kare = 0; kare < kBlock; ++kare) {
    engine.Step(kDt);
    quietPeak = std::max(quietPeak, effects());
  }
  const size_t quietObjects = objects();
  double busySeconds = 0, quietSeconds = 0;
  for (auto _ : state) {
    double t0 = bench::ProcessCpuSeconds();
    for (int kare = 0; kare < kBlock; ++kare) {
      trigger(kare);
      engine.Step(kDt);
    }
    double t1 = bench::ProcessCpuSeconds();
    for (int kare = 0; kare < kDrain; ++kare) engine.Step(kDt);
    double t2 = bench::ProcessCpuSeconds();
    for (int kare = 0; kare < kBlock; ++kare) engine.Step(kDt);
    double t3 = bench::ProcessCpuSeconds();
    busySeconds += t1 - t0;
    quietSeconds += t3 - t2;
  }
  double frames = static_cast<double>(state.iterations()) * kBlock;
  state.counters["game_us"] = busySeconds / frames * 1e6;
  state.counters["baseline_us"] = quietSeconds / frames * 1e6;
  state.counters["ratio"] = quietSeconds > 0 ? busySeconds / quietSeconds : 0;
  state.counters["effects_peak"] = static_cast<double>(busyPeak);
  state.counters["baseline_effects_peak"] = static_cast<double>(quietPeak);  // 0: truly quiet
  // Objects on the effect layer: the tap texts and what draws the coins.
  state.counters["layer_objects_peak"] = static_cast<double>(busyObjects);
  state.counters["baseline_layer_objects"] = static_cast<double>(quietObjects);
}
// The time column is a whole round; the counters are per frame. With no shower, the tap texts
// alone.
BENCHMARK(BM_EffectsFrame)->Arg(0)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
