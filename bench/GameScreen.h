#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "PairedFrames.h"
#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/GezginObjeler.h"
#include "game/interface/NeonNefesEffect.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/PixelBox.h"
#include "platform/TextCache.h"
#include "platform/TtfTextMeasurer.h"

namespace bench {

// The game scene drawn on a 540 x 960 target (the window's default size), for the rendered-frame
// benchmarks of every renderer. A Target is made from its size and picture folder and offers
// Paint(scenes) (draw a frame and finish it), Flush() (finish what was drawn), renderer(),
// painter(), texts(), images(), width() and height().
template <class Target>
struct GameScreen {
  engine::Engine engine;
  Target target{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{target.texts()};

  GameScreen() {
    if (!TTF_WasInit()) TTF_Init();
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
  }
  ~GameScreen() { ui::TextMeasurer::SetCurrent(nullptr); }

  void LoadGame() {
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
  // The least a frame can cost on this target.
  void EmptyFrame() {
    SDL_SetRenderDrawColor(target.renderer(), 11, 22, 48, 255);
    SDL_RenderClear(target.renderer());
    target.Flush();
  }
  // The glow stops breathing and the decorations stop drifting, where they are.
  void HoldAmbientStill() {
    if (!engine.scenes().active()) return;
    engine::GameObject* root = &engine.scenes().active()->root();
    for (auto* glow : root->GetComponentsInChildren<game::NeonNefesEffect>(true))
      glow->SetEnabled(false);
    for (auto* drifter : root->GetComponentsInChildren<game::GezginObjeler>(true))
      drifter->SetEnabled(false);
  }
  // Frames of the game against empty frames. `earning`: income every frame, so the cash lines
  // change in each one; the company age is held still either way, so no other text changes.
  // `block` and `resume` as for RunPairedInBlocks.
  template <class Resume>
  void Measure(benchmark::State& state, bool earning, int block, Resume&& resume) {
    int64_t before = target.texts().rasterizations();
    int64_t painted = 0;
    long long repaintedPixels = 0;
    double paintedSeconds = 0;
    bench::RunPairedInBlocks(
        state, block,
        [&] {
          double t0 = bench::ProcessCpuSeconds();
          target.Paint(engine.scenes());
          if (!target.painter().damage().empty()) {
            ++painted;
            paintedSeconds += bench::ProcessCpuSeconds() - t0;
            for (const platform::PixelBox& b : target.painter().damage())
              repaintedPixels += b.area();
          }
        },
        [&] { EmptyFrame(); },
        [&] {
          auto* m = game::MoneyManager::instance.get();
          if (m && earning) m->nakit = m->nakit * 1.01 + 100;
          if (m) m->toplamOyunSuresi = 0;
          engine.Step(1.0f / 60);
        },
        resume);
    const auto& list = target.painter().drawList();
    double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["labels_rasterized_per_frame"] =
        static_cast<double>(target.texts().rasterizations() - before) / n;
    state.counters["frames_repainted"] = static_cast<double>(painted) / n;
    // A frame that repainted something, on its own: what a repaint of it costs.
    state.counters["repainted_frame_us"] = painted ? paintedSeconds / painted * 1e6 : 0;
    // That frame against an empty one: the figure the screen is held to.
    const double baseline = state.counters["baseline_us"].value;
    state.counters["repainted_ratio"] =
        baseline > 0 ? state.counters["repainted_frame_us"].value / baseline : 0;
    // Share of the screen repainted per frame.
    state.counters["repainted_share"] =
        static_cast<double>(repaintedPixels) / n / (target.width() * target.height());
    state.counters["quads"] = static_cast<double>(list.quads.size());
    state.counters["labels"] = static_cast<double>(list.labels.size());
  }
  void Measure(benchmark::State& state, bool earning) {
    Measure(state, earning, 1, [] {});
  }

  // A steady screen, the main one or with the investments panel open and slid into place.
  // `ambient`: nobody touches it, the glow breathes and the decorations drift, no text changes;
  // otherwise those are held still and only the cash lines change.
  void Steady(bool investments, bool ambient) {
    LoadGame();
    if (auto* ui = game::UIManager::instance.get(); ui && investments) ui->OpenInvestments();
    Frames(90);
    if (!ambient) HoldAmbientStill();
  }
};

}  // namespace bench
