// Rendered frames of the game in a real 540 x 960 window with SDL's default renderer (OpenGL
// where there is one; on this machine and in CI, Mesa's llvmpipe under Xvfb), drawn by the
// game's frame painter and presented, against empty frames (clear and present) of the same
// renderer and window in the same run. The screens are those of bench_render_frame: the cash
// lines change in every frame while the ambience is held still, or the ambience moves and
// nothing is earned. Counted in CPU time of the whole process, since llvmpipe rasterizes on
// threads of its own. SDL_RENDER_DRIVER names another renderer. Starts Xvfb when no display is
// set; skips every case, saying why, when no window can be had.
//
// The empty frames run in turns of a few after as many game frames: an empty frame leaves
// nothing of the game's in the window, so the game's first frame after them is drawn whole,
// untimed, as after an expose, and the game's frames measured are those of a window that kept
// its last frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "GameScreen.h"
#include "VirtualDisplay.h"
#include "platform/FramePainter.h"
#include "platform/WindowTarget.h"

namespace {

using Screen = bench::GameScreen<platform::WindowTarget>;
constexpr int kBlock = 16;

void WindowFrames(benchmark::State& state, bool investments, bool ambient) {
  Screen s;
  if (!s.target.ok()) {
    state.SkipWithError(("no window: " + s.target.error()).c_str());
    return;
  }
  state.SetLabel(s.target.rendererName());
  s.Steady(investments, ambient);
  s.Measure(state, !ambient, kBlock, [&] {
    s.target.painter().Invalidate();
    s.target.Paint(s.engine.scenes());
  });
  // 1 when only the changed boxes reach the window, which then keeps its last frame.
  state.counters["changes_only"] = s.target.painter().copiesChangesOnly() ? 1 : 0;
}

void BM_WindowMainScreenFrame(benchmark::State& state) {
  WindowFrames(state, false, false);
}
BENCHMARK(BM_WindowMainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowInvestmentsPanelFrame(benchmark::State& state) {
  WindowFrames(state, true, false);
}
BENCHMARK(BM_WindowInvestmentsPanelFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowMainScreenAmbientFrame(benchmark::State& state) {
  WindowFrames(state, false, true);
}
BENCHMARK(BM_WindowMainScreenAmbientFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowInvestmentsPanelAmbientFrame(benchmark::State& state) {
  WindowFrames(state, true, true);
}
BENCHMARK(BM_WindowInvestmentsPanelAmbientFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  bench::VirtualDisplay display;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !display.Start())
    std::printf("no display and no Xvfb: every case is skipped\n");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
