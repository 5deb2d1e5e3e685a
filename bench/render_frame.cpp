#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/OffscreenTarget.h"
#include "platform/TextCache.h"
#include "platform/TtfTextMeasurer.h"

// Rendered frames with SDL's software renderer into a 540 x 960 surface (the window's default
// size), so they run on any machine, CI included. Only drawing is measured: the logic frame has
// its own benchmark.
namespace {

struct Screen {
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{target.texts()};

  Screen() {
    if (!TTF_WasInit()) TTF_Init();
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
  }
  ~Screen() { ui::TextMeasurer::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
};

// The same renderer and target with nothing on them: the cost of clearing and finishing.
void BM_EmptyFrame(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.target.Paint(s.engine.scenes());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// The game scene with the investments panel open and slid into place.
void BM_InvestmentsPanelFrame(benchmark::State& state) {
  Screen s;
  game::RegisterScenes(s.engine.scenes());
  s.engine.scenes().LoadSceneNow(game::FirstScene());
  s.Frames(2);
  if (auto* ui = game::UIManager::instance.get()) ui->OpenInvestments();
  s.Frames(90);
  int64_t before = s.target.texts().rasterizations();
  for (auto _ : state) s.target.Paint(s.engine.scenes());
  const auto& list = s.target.painter().drawList();
  // Zero is the goal: a steady screen keeps every label's texture.
  state.counters["labels_rasterized_per_frame"] = benchmark::Counter(
      static_cast<double>(s.target.texts().rasterizations() - before) / state.iterations());
  state.counters["quads"] = static_cast<double>(list.quads.size());
  state.counters["labels"] = static_cast<double>(list.labels.size());
}
BENCHMARK(BM_InvestmentsPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
