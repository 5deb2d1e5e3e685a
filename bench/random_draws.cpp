// What one random draw costs the game, against the standard 64-bit engine with the standard
// distribution drawing the same kind of number, in turns in the same run. A coin draws its turn
// every flight frame, so with ten showers these draws are a good part of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/RandomDraws.h"

namespace {

constexpr int kDraws = 4096;  // per turn, so the clock is read seldom

// Summed in a register, so no memory stands between one draw and the next: out of line, as
// otherwise the sum shares a stack slot with the result kept across the clock's calls.
template <class Draw>
[[gnu::noinline]] float Sum(Draw& draw) {
  float s = 0;
  for (int i = 0; i < kDraws; ++i) s += draw();
  return s;
}

// Alternates blocks of the game's draws and the standard ones; counters are ns per draw.
template <class Game, class Standard>
void RunDraws(benchmark::State& state, Game&& game, Standard&& standard) {
  using Clock = std::chrono::steady_clock;
  double gameNs = 0, standardNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    float sum = Sum(game);
    auto t1 = Clock::now();
    sum += Sum(standard);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    gameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    standardNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations()) * kDraws;
  if (n <= 0) return;
  state.counters["game_ns"] = gameNs / n;
  state.counters["baseline_ns"] = standardNs / n;
  state.counters["ratio"] = standardNs > 0 ? gameNs / standardNs : 0;
}

// Through engine::Random, as the game's code draws, from the engine's seeded source.
void BM_TurnDraw(benchmark::State& state) {
  engine::Engine engine;
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  std::mt19937_64 g(42);
  RunDraws(
      state, [] { return engine::Random::Range(-500.f, 500.f); },
      [&] { return std::uniform_real_distribution<float>(-500.f, 500.f)(g); });
}

// The same draws in a run, as a frame of coins makes them: the source looked up once.
void BM_TurnDrawInRun(benchmark::State& state) {
  engine::Engine engine;
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  engine::RandomDraws draws;
  std::mt19937_64 g(42);
  RunDraws(
      state, [&] { return draws.Range(-500.f, 500.f); },
      [&] { return std::uniform_real_distribution<float>(-500.f, 500.f)(g); });
}

void BM_IntDraw(benchmark::State& state) {
  engine::Engine engine;
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  std::mt19937_64 g(42);
  RunDraws(
      state, [] { return static_cast<float>(engine::Random::Range(0, 100)); },
      [&] { return static_cast<float>(std::uniform_int_distribution<int>(0, 99)(g)); });
}

void BM_UnitCircleDraw(benchmark::State& state) {
  engine::Engine engine;
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  std::mt19937_64 g(42);
  RunDraws(
      state, [] { return engine::Random::insideUnitCircle().x; },
      [&] {
        std::uniform_real_distribution<float> d(-1.f, 1.f);
        for (;;) {
          float x = d(g), y = d(g);
          if (x * x + y * y <= 1.f) return x;
        }
      });
}

BENCHMARK(BM_TurnDraw)->UseManualTime();
BENCHMARK(BM_TurnDrawInRun)->UseManualTime();
BENCHMARK(BM_IntDraw)->UseManualTime();
BENCHMARK(BM_UnitCircleDraw)->UseManualTime();

}  // namespace
