#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GameScreen.h"
#include "engine/Engine.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/market/BorsaManager.h"
#include "game/scenes/Scenes.h"
#include "game/startup/SettingsManager.h"
#include "platform/FramePainter.h"
#include "platform/IdlePreparer.h"
#include "platform/ImageCache.h"
#include "platform/OffscreenTarget.h"
#include "platform/TextCache.h"
#include "ui/Button.h"
#include "ui/Find.h"

// Rendered frames with SDL's software renderer into a 540 x 960 surface (the window's default
// size), so they run on any machine, CI included. Only drawing is measured (the logic frame has
// its own benchmark), against the baseline of an empty frame of the same renderer and target:
// clear and finish. Between two frames the game steps and earns, so the cash lines change in
// every frame while the rest stays: the breathing glow and the drifting decorations are held
// still for those frames, as the company age is. The ambient frames let them move and earn
// nothing: what a screen nobody touches costs.
namespace {

using Screen = bench::GameScreen<platform::OffscreenTarget>;

// The same renderer and target with nothing on them: the cost of clearing and finishing.
void BM_EmptyFrame(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.EmptyFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void SteadyScreen(benchmark::State& state, bool investments, bool ambient) {
  Screen s;
  s.Steady(investments, ambient);
  s.Measure(state, !ambient);
}

void BM_MainScreenFrame(benchmark::State& state) {
  SteadyScreen(state, false, false);
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InvestmentsPanelFrame(benchmark::State& state) {
  SteadyScreen(state, true, false);
}
BENCHMARK(BM_InvestmentsPanelFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_MainScreenAmbientFrame(benchmark::State& state) {
  SteadyScreen(state, false, true);
}
BENCHMARK(BM_MainScreenAmbientFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InvestmentsPanelAmbientFrame(benchmark::State& state) {
  SteadyScreen(state, true, true);
}
BENCHMARK(BM_InvestmentsPanelAmbientFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The main screen with coin showers and tap texts coming and going, the ambience held still:
// two showers every 70 frames and ten tap texts every 48, so about a hundred effects are on
// screen and coins end and start in most frames.
void BM_MainScreenShowerFrame(benchmark::State& state) {
  Screen s;
  s.Steady(false, false);
  game::UIManager* ui = game::UIManager::instance.get();
  if (!ui) {
    state.SkipWithError("the game scene has no main screen");
    return;
  }
  s.engine.input().mousePresent = true;
  s.engine.input().mousePosition = {270, 350};
  int frame = 0;
  bench::RunPaired(
      state, [&] { s.target.Paint(s.engine.scenes()); }, [&] { s.EmptyFrame(); },
      [&] {
        if (frame % 70 == 0)
          for (int i = 0; i < 2; ++i) ui->JackpotEfektiniTetikleDisaridan();
        if (frame % 48 == 0)
          for (int i = 0; i < 10; ++i) ui->EfektOlustur(1234.5 * (i + 1));
        ++frame;
        s.engine.Step(1.0f / 60);
      });
}
BENCHMARK(BM_MainScreenShowerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// The market panel open and slid into place, the game running: every frame is stepped and
// drawn, the backdrop scrolls and the prices move every two seconds. A frame on which no price
// moved must not rasterize a label again; the company age is held still so that only the
// market can change a text.
void BM_MarketPanelFrame(benchmark::State& state) {
  Screen s;
  game::RegisterScenes(s.engine.scenes());
  s.engine.scenes().LoadSceneNow(game::kGameScene);
  s.Frames(2);
  if (auto* ui = game::UIManager::instance.get()) ui->OpenMarket();
  s.Frames(90);
  auto* market = game::BorsaManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  if (!market || !money) {
    state.SkipWithError("the game scene has no market");
    return;
  }
  auto prices = [market] {
    std::vector<double> p;
    for (const auto& h : market->borsaHisseleri) p.push_back(h.mevcutFiyat);
    return p;
  };
  int64_t stillFrames = 0, tickFrames = 0, stillRasterized = 0, tickRasterized = 0;
  for (auto _ : state) {
    money->toplamOyunSuresi = 0;
    std::vector<double> before = prices();
    int64_t texts = s.target.texts().rasterizations();
    s.engine.Step(1.0f / 60);
    s.target.Paint(s.engine.scenes());
    int64_t rasterized = s.target.texts().rasterizations() - texts;
    if (prices() == before) {
      ++stillFrames;
      stillRasterized += rasterized;
    } else {
      ++tickFrames;
      tickRasterized += rasterized;
    }
  }
  const auto& list = s.target.painter().drawList();
  // Zero is the goal.
  state.counters["labels_rasterized_per_still_frame"] =
      stillFrames ? static_cast<double>(stillRasterized) / stillFrames : 0;
  state.counters["labels_rasterized_per_tick"] =
      tickFrames ? static_cast<double>(tickRasterized) / tickFrames : 0;
  state.counters["ticks"] = static_cast<double>(tickFrames);
  state.counters["quads"] = static_cast<double>(list.quads.size());
  state.counters["labels"] = static_cast<double>(list.labels.size());
}
BENCHMARK(BM_MarketPanelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first opening of a panel or window in a fresh game, run as the desktop game runs: every
// frame is stepped and drawn, the rest of its 1/60 s goes to the idle preparation of hidden
// panels and windows, and the next frame waits for its time. Half a second after the game
// screen is up, the player taps the panel's button (a window is tapped in the capsule menu,
// which is opened half a second before; its own opening counts too). Measured: the frames from
// the first tap until the panel has slid into place, each with its logic step, against a steady
// frame of the same screen once it is open. No frame of the opening should take longer than one
// frame time (16.7 ms at 60 Hz), nor any frame with its idle work, before it or during it.
struct Opening {
  std::vector<std::string> taps;  // button names, in order, half a second apart
};

constexpr double kFrameTime = 1.0 / 60;

// One frame as the game runs it: its own cost (with `before`, what the player did, and the logic
// step), and with its idle work; what it rasterized, decoded and made into textures, and the
// decodes the frame itself took (on a worker or not: a picture not prepared before it).
struct PacedStep {
  double seconds, withIdle;
  int64_t labels;
  int pictures;
  int64_t textures;
  int taken;
};

PacedStep PacedFrame(Screen& s, platform::IdlePreparer& idle, const std::function<void()>& before) {
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  if (before) before();
  int64_t labels = s.target.texts().rasterizations();
  auto& images = s.target.images();
  int pictures = images.loads() - images.loadsDecodedAhead();
  const int loadsBefore = images.loads();
  int64_t textures = images.texturesMade();
  const int loads = s.engine.scenes().loadCount();
  s.engine.Step(static_cast<float>(kFrameTime));
  // As the game does, a scene loaded in this frame is drawn after its own first frame, which
  // comes at once.
  if (s.engine.scenes().loadCount() != loads) {
    auto t1 = Clock::now();
    const double step = std::chrono::duration<double>(t1 - t0).count();
    return PacedStep{step, step, 0, 0, 0, 0};
  }
  s.target.Paint(s.engine.scenes());
  auto t1 = Clock::now();
  const int taken = images.loads() - loadsBefore;
  double deadline =
      platform::IdlePreparer::Now() + (kFrameTime - std::chrono::duration<double>(t1 - t0).count());
  idle.Step(s.engine.scenes(), s.target.width(), s.target.height(), deadline);
  auto t2 = Clock::now();
  std::this_thread::sleep_until(t0 + std::chrono::duration<double>(kFrameTime));
  return PacedStep{std::chrono::duration<double>(t1 - t0).count(),
                   std::chrono::duration<double>(t2 - t0).count(),
                   s.target.texts().rasterizations() - labels,
                   images.loads() - images.loadsDecodedAhead() - pictures,
                   images.texturesMade() - textures,
                   taken};
}

bool Tap(engine::Engine& engine, const std::string& name) {
  engine::Scene* scene = engine.scenes().active();
  engine::GameObject* o = scene ? ui::FindObjectNamed(scene->root(), name) : nullptr;
  ui::Button* b = o ? o->GetComponent<ui::Button>() : nullptr;
  return b && b->Click();
}

void FirstOpening(benchmark::State& state, const Opening& opening) {
  double worst = 0, worstWithIdle = 0, worstIdleBefore = 0, steadySeconds = 0, openingSeconds = 0;
  int64_t steadyFrames = 0, openingFrames = 0, worstFrameLabels = 0, openingLabels = 0;
  int64_t openingPictures = 0, runsAhead = 0, waitingAtTap = 0, openingTextures = 0;
  int64_t openingTaken = 0;
  int64_t worstFrameTextures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>();
    s->LoadGame();
    platform::IdlePreparer idle(s->target.painter(), s->target.texts());
    state.ResumeTiming();
    // `tap`, when given, is the button the player tapped: the frame handles it first.
    std::string failedTap;
    auto frame = [&](const std::string* tap = nullptr) {
      return PacedFrame(*s, idle, [&] {
        if (tap && !Tap(s->engine, *tap)) failedTap = *tap;
      });
    };
    auto play = [&](int frames) {
      for (int i = 0; i < frames; ++i)
        worstIdleBefore = std::max(worstIdleBefore, frame().withIdle);
    };
    play(30);
    runsAhead += s->target.texts().preparations();
    waitingAtTap += static_cast<int64_t>(idle.waiting());
    auto measure = [&](const std::string& tap, int frames) {
      for (int i = 0; i < frames; ++i) {
        PacedStep f = frame(i == 0 ? &tap : nullptr);
        if (f.seconds > worst) {
          worst = f.seconds;
          worstFrameLabels = f.labels;
          worstFrameTextures = f.textures;
        }
        worstWithIdle = std::max(worstWithIdle, f.withIdle);
        openingSeconds += f.seconds;
        openingLabels += f.labels;
        openingPictures += f.pictures;
        openingTaken += f.taken;
        openingTextures += f.textures;
        ++openingFrames;
      }
    };
    for (size_t t = 0; t < opening.taps.size(); ++t) {
      // The panel's slide takes about 110 frames.
      measure(opening.taps[t], t + 1 < opening.taps.size() ? 30 : 120);
      if (!failedTap.empty()) {
        state.SkipWithError(("no button " + failedTap + " to tap").c_str());
        return;
      }
    }
    for (int i = 0; i < 60; ++i) {
      steadySeconds += frame().seconds;
      ++steadyFrames;
    }
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  double n = std::max<double>(1, static_cast<double>(state.iterations()));
  state.counters["worst_opening_frame_ms"] = worst * 1e3;
  state.counters["opening_frame_ms"] = openingFrames ? openingSeconds / openingFrames * 1e3 : 0;
  state.counters["steady_frame_ms"] = steadyFrames ? steadySeconds / steadyFrames * 1e3 : 0;
  state.counters["frame_time_ms"] = kFrameTime * 1e3;
  state.counters["worst_over_frame_time"] = worst / kFrameTime;
  // The worst frame with the idle work after it, in the opening and in the half second before.
  state.counters["worst_with_idle_work_ms"] = worstWithIdle * 1e3;
  state.counters["worst_idle_frame_before_ms"] = worstIdleBefore * 1e3;
  // What the opening still made in its frames, per opening, and in its worst frame.
  state.counters["labels_rasterized_in_opening"] = static_cast<double>(openingLabels) / n;
  state.counters["labels_rasterized_in_worst_frame"] = static_cast<double>(worstFrameLabels);
  state.counters["pictures_decoded_in_opening"] = static_cast<double>(openingPictures) / n;
  // Decodes the opening's frames took themselves, a worker's among them: a decode started at the
  // tap is waited for by the frame that draws it.
  state.counters["picture_decodes_taken_by_opening_frames"] = static_cast<double>(openingTaken) / n;
  // Picture textures (sizes, slices, tints) made from decoded pictures in the opening's frames.
  state.counters["picture_textures_made_in_opening"] = static_cast<double>(openingTextures) / n;
  state.counters["picture_textures_made_in_worst_frame"] = static_cast<double>(worstFrameTextures);
  // Runs rasterized ahead before the tap, and those still waiting then.
  state.counters["runs_prepared_ahead"] = static_cast<double>(runsAhead) / n;
  state.counters["runs_waiting_at_tap"] = static_cast<double>(waitingAtTap) / n;
}

// Every panel and window, by the buttons a player taps.
const bool kFirstOpenings = [] {
  const std::string capsule = "SagUstAnaButon";
  const std::vector<std::pair<std::string, Opening>> openings = {
      {"Statistics", {{capsule, "Istatistik"}}},
      {"Achievements", {{capsule, "Basarimlar"}}},
      {"Settings", {{capsule, "Ayarlar"}}},
      {"Investments", {{"NavButon0"}}},
      {"Skills", {{"NavButon1"}}},
      {"Market", {{"NavButon2"}}},
      {"Store", {{"NavButon3"}}},
  };
  for (const auto& [name, opening] : openings)
    benchmark::RegisterBenchmark(
        ("BM_FirstOpeningOf" + name).c_str(),
        [opening](benchmark::State& state) { FirstOpening(state, opening); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  return true;
}();

}  // namespace

namespace {

// Moments a player meets once the screens have opened before, run as the game runs them: paced
// frames with their idle work, from a fresh game past its opening fade. Each set-up step is
// followed by two and a half seconds of play; then the player acts and the frames after it are
// measured. Printed: the worst frame, alone and with its idle work, against the frame time and
// against empty frames of the same target from the same run.
struct Moment {
  std::vector<std::function<void(Screen&)>> setUp;
  std::function<void(Screen&)> act;
  int frames;
};

void PlayerMoment(benchmark::State& state, const Moment& moment) {
  double worst = 0, worstWithIdle = 0, seconds = 0, emptySeconds = 0;
  int64_t frames = 0, emptyFrames = 0, textures = 0, labels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>();
    s->LoadGame();
    platform::IdlePreparer idle(s->target.painter(), s->target.texts());
    state.ResumeTiming();
    auto play = [&](int n) {
      for (int i = 0; i < n; ++i) PacedFrame(*s, idle, {});
    };
    play(90);
    for (const auto& step : moment.setUp) {
      step(*s);
      play(150);
    }
    for (int i = 0; i < moment.frames; ++i) {
      PacedStep f = PacedFrame(*s, idle, [&] {
        if (i == 0) moment.act(*s);
      });
      worst = std::max(worst, f.seconds);
      worstWithIdle = std::max(worstWithIdle, f.withIdle);
      seconds += f.seconds;
      textures += f.textures;
      labels += f.labels;
      ++frames;
    }
    for (int i = 0; i < 60; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      s->EmptyFrame();
      emptySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ++emptyFrames;
    }
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  const double n = std::max<double>(1, static_cast<double>(state.iterations()));
  const double empty = emptyFrames ? emptySeconds / emptyFrames : 0;
  state.counters["worst_frame_ms"] = worst * 1e3;
  state.counters["worst_with_idle_work_ms"] = worstWithIdle * 1e3;
  state.counters["frame_ms"] = frames ? seconds / frames * 1e3 : 0;
  state.counters["frame_time_ms"] = kFrameTime * 1e3;
  state.counters["worst_over_frame_time"] = worst / kFrameTime;
  state.counters["empty_frame_ms"] = empty * 1e3;
  state.counters["worst_over_empty_frame"] = empty > 0 ? worst / empty : 0;
  state.counters["picture_textures_made"] = static_cast<double>(textures) / n;
  state.counters["labels_rasterized"] = static_cast<double>(labels) / n;
}

game::UIManager& Ui() {
  return *game::UIManager::instance;
}

const bool kMoments = [] {
  const std::vector<std::pair<std::string, Moment>> moments = {
      // Two jackpot showers and ten tap texts at once, until they have flown.
      {"CoinShowers",
       {{},
        [](Screen&) {
          for (int i = 0; i < 2; ++i) Ui().JackpotEfektiniTetikleDisaridan();
          for (int i = 0; i < 10; ++i) Ui().EfektOlustur(1234.5 * (i + 1));
        },
        180}},
      // The buy-amount mode changes: its labels pop.
      {"TextPop",
       {{},
        [](Screen&) {
          if (auto* m = game::MoneyManager::instance.get()) m->CokluAlimModunuCevir();
        },
        60}},
      // The investments panel, opened and closed before, slides open and then closed again.
      {"PanelSlidesOpenAgain",
       {{[](Screen&) { Ui().OpenInvestments(); }, [](Screen&) { Ui().ClosePanel(); }},
        [](Screen&) { Ui().OpenInvestments(); },
        120}},
      {"PanelSlidesClosed",
       {{[](Screen&) { Ui().OpenInvestments(); }}, [](Screen&) { Ui().ClosePanel(); }, 120}},
      // The whole game reset from the settings: the game scene is built again.
      {"Reset",
       {{},
        [](Screen&) {
          if (auto* settings = game::SettingsManager::instance.get())
            settings->OyunuTamamenSifirla();
        },
        120}},
  };
  for (const auto& [name, moment] : moments)
    benchmark::RegisterBenchmark(("BM_Moment" + name).c_str(),
                                 [moment](benchmark::State& state) { PlayerMoment(state, moment); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  return true;
}();

}  // namespace
