#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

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

// `between` runs untimed before each pair (the logic step that makes the next frame).
template <class Game, class Baseline, class Between>
void RunPaired(benchmark::State& state, Game&& game, Baseline&& baseline, Between&& between) {
  double gameSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    between();
    double t0 = ProcessCpuSeconds();
    game();
    double t1 = ProcessCpuSeconds();
    baseline();
    double t2 = ProcessCpuSeconds();
    state.SetIterationTime(t1 - t0);
    gameSeconds += t1 - t0;
    baselineSeconds += t2 - t1;
  }
  double n = static_cast<double>(state.iterations());
  if (n <= 0) return;
  state.counters["game_us"] = gameSeconds / n * 1e6;
  state.counters["baseline_us"] = baselineSeconds / n * 1e6;
  state.counters["ratio"] = baselineSeconds > 0 ? gameSeconds / baselineSeconds : 0;
}

template <class Game, class Baseline>
void RunPaired(benchmark::State& state, Game&& game, Baseline&& baseline) {
  RunPaired(state, game, baseline, [] {});
}

}  // namespace bench
