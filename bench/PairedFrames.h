#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>

// Times the game's frame and its baseline alternately in the same run, so both see the same
// machine; the benchmark's time is the game's, and the counters give both figures and their
// ratio. Process CPU time, so a renderer's worker threads count too. Register the benchmark with
// UseManualTime(): its time column is then the game's frame alone.
namespace bench {

inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `between` runs untimed before each game frame (the logic step that makes the next frame).
// With `block` above 1, the baseline runs in turns of that many frames after as many game frames,
// and `resume` runs untimed before the game's next frame: for a target where the baseline's
// frames overwrite what the game's next frame builds on (a window's back buffer).
template <class Game, class Baseline, class Between, class Resume>
void RunPairedInBlocks(benchmark::State& state, int block, Game&& game, Baseline&& baseline,
                       Between&& between, Resume&& resume) {
  double gameSeconds = 0, baselineSeconds = 0;
  int64_t baselineFrames = 0;
  int inBlock = 0;
  auto baselines = [&] {
    double t0 = ProcessCpuSeconds();
    for (int i = 0; i < block; ++i) baseline();
    baselineSeconds += ProcessCpuSeconds() - t0;
    baselineFrames += block;
  };
  for (auto _ : state) {
    if (inBlock == 0 && baselineFrames > 0) resume();
    between();
    double t0 = ProcessCpuSeconds();
    game();
    double t1 = ProcessCpuSeconds();
    state.SetIterationTime(t1 - t0);
    gameSeconds += t1 - t0;
    if (++inBlock == block) {
      baselines();
      inBlock = 0;
    }
  }
  double n = static_cast<double>(state.iterations());
  if (n <= 0) return;
  if (baselineFrames == 0) baselines();
  const double baselineFrame = baselineSeconds / static_cast<double>(baselineFrames);
  state.counters["game_us"] = gameSeconds / n * 1e6;
  state.counters["baseline_us"] = baselineFrame * 1e6;
  state.counters["ratio"] = baselineFrame > 0 ? gameSeconds / n / baselineFrame : 0;
}

// Game and baseline frames one after the other.
template <class Game, class Baseline, class Between>
void RunPaired(benchmark::State& state, Game&& game, Baseline&& baseline, Between&& between) {
  RunPairedInBlocks(state, 1, game, baseline, between, [] {});
}

template <class Game, class Baseline>
void RunPaired(benchmark::State& state, Game&& game, Baseline&& baseline) {
  RunPaired(state, game, baseline, [] {});
}

}  // namespace bench
