#include "platform/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameSettings.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/RewardedAdService.h"
#include "engine/Scene.h"
#include "game/scenes/Scenes.h"
#include "platform/AheadFrame.h"
#include "platform/AssetDirectory.h"
#include "platform/Audio.h"
#include "platform/DesktopNotificationService.h"
#include "platform/DesktopRewardedAdService.h"
#include "platform/FrameLoop.h"
#include "platform/FramePainter.h"
#include "platform/HouseAdPresenter.h"
#include "platform/IdlePreparer.h"
#include "platform/ImageCache.h"
#include "platform/InputMapper.h"
#include "platform/LibnotifyPresenter.h"
#include "platform/ProcessClock.h"
#include "platform/QuitSignals.h"
#include "platform/RasterStore.h"
#include "platform/ReachabilityWatch.h"
#include "platform/TextCache.h"
#include "platform/TtfTextMeasurer.h"
#include "platform/Window.h"
#include "ui/EventSystem.h"
#include "ui/TextMeasurer.h"

namespace platform {

namespace {

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepUntil(double when) {
  double wait = when - Now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// One line on standard output for every scene that opens, once its first frame has run and is
// on screen, so that a script or a test can tell when the game screen is up. `loaded` is the
// count of loads before that frame.
void ReportSceneLoads(engine::Engine& engine, int loaded, int& reported) {
  engine::SceneManager& scenes = engine.scenes();
  if (loaded == reported) return;
  reported = loaded;
  if (const engine::Scene* s = scenes.active()) {
    std::printf("zentara: scene %s\n", s->name().c_str());
    std::fflush(stdout);
  }
}

}  // namespace

DesktopApp::DesktopApp() = default;

DesktopApp::~DesktopApp() {
  Shutdown();
}

std::string DesktopApp::ResolveDataDir(const LaunchOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  char* path = SDL_GetPrefPath("Zentara", "Zentara");
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

int DesktopApp::Run(const LaunchOptions& options) {
  headless_ = options.headless;
  // SDL's own handlers would replace ours (installed by main) and only post a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!options.bakePictures.empty()) return BakePictures(options);

  std::string dataDir = ResolveDataDir(options);
  if (dataDir.empty()) {
    engine::Log::Error(std::string("zentara: no folder for the save file: ") + SDL_GetError());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::error_code dirEc;
  if (!std::filesystem::is_directory(dataDir, dirEc)) {
    if (!ec) ec = dirEc;
    engine::Log::Error("zentara: cannot create the save folder " + dataDir +
                       (ec ? ": " + ec.message() : std::string()));
    return 1;
  }
  std::string lockError;
  switch (folderLock_.Acquire(dataDir, lockError)) {
    case SaveFolderLock::Result::Locked:
      break;
    case SaveFolderLock::Result::HeldElsewhere:
      engine::Log::Error("zentara: the game is already running on the save folder " + dataDir);
      return 1;
    case SaveFolderLock::Result::Failed:
      engine::Log::Error("zentara: cannot use the save folder " + dataDir + ": " + lockError);
      return 1;
  }

  engine::Engine engine;
  bool ok;
  if (headless_) {
    ok = PrepareGame(engine, options, dataDir) && RunLoop(engine, options, false);
  } else {
    // What the first frame needs (settings, the store, fonts, the first scene, its first step
    // and its pictures) is made on a worker while SDL starts and the window opens here, on the
    // thread SDL wants its video on. Neither touches what the other makes until the join.
    // What the worker throws is thrown here, as if it had happened on this thread.
    bool prepared = false;
    std::exception_ptr failure;
    std::thread worker([&] {
      try {
        prepared = PrepareGame(engine, options, dataDir);
        if (prepared) StepFirstFrame(engine);
      } catch (...) {
        failure = std::current_exception();
      }
    });
    std::string windowError;
    bool opened = false;
    try {
      opened = OpenWindow(windowError);
    } catch (...) {
      worker.join();
      throw;
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
    ok = prepared && opened;
    // A window whose renderer will draw into its own pixels takes the first frame before the
    // renderer is made; the frame loop then goes on with the next.
    bool shown = false;
    if (ok && ahead_ && window_->ShowFirst(ahead_->pixels())) {
      shown = true;
      ahead_.reset();
      FirstPresented();
    }
    ok = ok && MakeRenderer(windowError);
    if (!windowError.empty()) engine::Log::Error(windowError);
    if (ok) {
      AttachWindow(engine);
      ok = RunLoop(engine, options, !shown);
    }
  }
  // A game that never showed its window has nothing to say goodbye to.
  if (ok) engine.Quit();
  EndGame(engine);
  return ok ? 0 : 1;
}

int DesktopApp::BakePictures(const LaunchOptions& options) {
  headless_ = false;
  bakeInto_ = options.bakePictures;
  std::error_code ec;
  std::filesystem::create_directories(bakeInto_, ec);
  if (!std::filesystem::is_directory(bakeInto_, ec)) {
    engine::Log::Error("zentara: cannot create the folder " + bakeInto_);
    return 1;
  }
  std::string save = (std::filesystem::temp_directory_path(ec) / "zentara-bake-XXXXXX").string();
  if (ec || !mkdtemp(save.data())) {
    engine::Log::Error("zentara: no folder for a save to bake with");
    return 1;
  }
  bool ok;
  {
    engine::Engine engine;
    ok = PrepareGame(engine, options, save);
    if (ok) {
      StepFirstFrame(engine);
      images_->StoreDecoded();
    }
    // The store finishes writing as the pictures go.
    EndGame(engine);
  }
  std::filesystem::remove_all(save, ec);
  return ok ? 0 : 1;
}

bool DesktopApp::PrepareGame(engine::Engine& engine, const LaunchOptions& options,
                             const std::string& dataDir) {
  engine::GameSettings::SetCurrent(engine::GameSettings::FromFile(
      options.settingsFile.empty() ? AssetFile("settings.json") : options.settingsFile));
  engine::RewardedAdService::SetCurrent(std::make_shared<DesktopRewardedAdService>(
      DesktopRewardedAdService::Options::FromSettings(engine::GameSettings::Current()),
      HouseAdPresenter()));
  // A player's every run has its own luck; a headless run keeps the engine's fixed seed, so
  // with its fixed frame time it repeats exactly, and so does a bake.
  if (!headless_ && bakeInto_.empty())
    engine.SetRandom(std::make_unique<engine::SeededRandom>(std::random_device{}()));
  engine.SetCulture(options.culture.empty() ? engine::Culture::FromEnvironment()
                                            : engine::Culture::FromName(options.culture));
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>(dataDir + "/prefs.db"));
  // Opened after the store, which sets a damaged file aside first.
  auto notifications = std::make_unique<DesktopNotificationService>(
      dataDir + "/prefs.db", AssetDirectory("images"), std::make_unique<LibnotifyPresenter>());
  notifications_ = notifications.get();
  engine.SetNotifications(std::move(notifications));

  // The first screen is laid out for the window's size before the window exists.
  engine.device().screenWidth = kWindowWidth;
  engine.device().screenHeight = kWindowHeight;
  engine.device().safeArea = {0, 0, kWindowWidth, kWindowHeight};
  if (!headless_ && !PrepareScreen(engine, dataDir)) return false;
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::FirstScene());
  return true;
}

void DesktopApp::StepFirstFrame(engine::Engine& engine) {
  // The frame loop's first frame has nothing to measure either.
  engine.Step(FrameLoop::kFixedFrameTime);
  // Its pictures decode on worker threads while the window opens; a painter without a
  // renderer only starts those decodes. The frame itself is then drawn into pixels the window
  // will only have to show.
  FramePainter early(nullptr, *images_, *texts_);
  early.PrepareShown(engine.scenes(), kWindowWidth, kWindowHeight);
  struct Run {
    std::string text;
    float pixelSize;
    bool bold;
  };
  std::vector<Run> runs;
  const ui::DrawList& list = early.drawList();
  for (const ui::DrawLabel& label : list.labels)
    for (uint32_t i = 0; i < label.runCount && label.firstRun + i < list.runs.size(); ++i) {
      const ui::DrawTextRun& run = list.runs[label.firstRun + i];
      runs.push_back({std::string(run.text), run.pixelSize, run.bold});
    }
  // The texts of the frames that follow are rasterized while the pictures decode: they become
  // textures when those are drawn.
  for (const Run& run : runs) texts_->Prepare(run.text, run.pixelSize, run.bold);
  ahead_ = std::make_unique<AheadFrame>();
  if (!ahead_->Paint(engine.scenes(), *images_, kWindowWidth, kWindowHeight)) ahead_.reset();
}

bool DesktopApp::PrepareScreen(engine::Engine& engine, const std::string& dataDir) {
  // Fonts, text measuring and picture decoding need no window.
  if (TTF_Init() != 0) {
    engine::Log::Error(std::string("zentara: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  images_ = std::make_unique<ImageCache>(nullptr, ImageCache::DefaultDirectory());
  // The first frame's pictures are read rasterized instead of being rasterized: as shipped, or
  // as a former start filed them.
  images_->SetStore(
      bakeInto_.empty()
          ? std::make_unique<RasterStore>(dataDir + "/pictures", BuiltAssetDirectory("rasterized"))
          : std::make_unique<RasterStore>(bakeInto_));
  texts_ = std::make_unique<TextCache>(nullptr);
  measurer_ = std::make_unique<TtfTextMeasurer>(*texts_);
  if (texts_->ok()) ui::TextMeasurer::SetCurrent(measurer_.get());
  events_ = std::make_unique<ui::EventSystem>(&engine.scenes());
  input_ = std::make_unique<InputMapper>();
  input_->SendTo(*events_);
  // The engine owns the sound from here on; it opens once the window is up. No device means
  // silence.
  auto audio = std::make_unique<Audio>();
  audio_ = audio.get();
  engine.SetAudio(std::move(audio));
  return true;
}

bool DesktopApp::OpenWindow(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("zentara: cannot start SDL video: ") + SDL_GetError() +
            " (use --headless to run without a window)";
    return false;
  }
  sdlStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing; a player would see no game.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    error = "zentara: no display to open a window on (use --headless to run without a window)";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = std::make_unique<Window>();
  if (!window_->Create("Zentara", kWindowWidth, kWindowHeight)) {
    error = "zentara: no window to show the game in";
    return false;
  }
  // A window that takes the first frame into its own pixels gets its renderer after it; any
  // other one now, while the worker still prepares the frame.
  return window_->takesFirstFrame() || MakeRenderer(error);
}

bool DesktopApp::MakeRenderer(std::string& error) {
  if (window_->MakeRenderer()) return true;
  error = "zentara: no window to show the game in";
  return false;
}

void DesktopApp::AttachWindow(engine::Engine& engine) {
  images_->SetRenderer(window_->renderer());
  texts_->SetRenderer(window_->renderer());
  painter_ = std::make_unique<FramePainter>(window_->renderer(), *images_, *texts_);
  idle_ = std::make_unique<IdlePreparer>(*painter_, *texts_);
  UpdateDeviceFacts(engine);
  // A window with more pixels than points (high DPI) draws its pictures larger.
  int w, h;
  window_->PixelSize(w, h);
  painter_->PrepareShown(engine.scenes(), w, h);
  // Without a frame drawn ahead, those decoded already become textures while the others still
  // decode.
  if (!ahead_) painter_->MakeShownTextures();
}

void DesktopApp::SetWindowIcon(const std::string& svgPath) {
  SDL_RWops* rw = SDL_RWFromFile(svgPath.c_str(), "rb");
  if (!rw) return;  // no icon is no failure
  if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 64, 64)) {
    SDL_SetWindowIcon(window_->sdlWindow(), icon);
    SDL_FreeSurface(icon);
  }
  SDL_RWclose(rw);
}

void DesktopApp::UpdateDeviceFacts(engine::Engine& engine) {
  if (!window_) return;
  int w, h;
  window_->PixelSize(w, h);
  engine::Device& d = engine.device();
  d.screenWidth = w;
  d.screenHeight = h;
  // A desktop window has no cut-outs: the safe area is all of it.
  d.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  // A touch screen SDL knows of; one that only shows itself by its touches counts from then on.
  engine::Input& in = engine.input();
  in.touchscreenPresent = in.touchscreenPresent || SDL_GetNumTouchDevices() > 0;
  input_->SetWindowMetrics(w, h, window_->PixelsPerPointX(), window_->PixelsPerPointY());
}

void DesktopApp::PollEvents(engine::Engine& engine) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        engine.RequestQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        engine.SetBackground(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        engine.SetBackground(false);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The driver lost the textures: load and rasterize everything again.
        images_->Clear();
        texts_->Clear();
        painter_->Invalidate();
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            engine.SetBackground(true);
            break;
          case SDL_WINDOWEVENT_HIDDEN:
            // Hidden by us until the first frame is ready: that is no trip to the background.
            if (presented_) engine.SetBackground(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (!window_->minimized()) engine.SetBackground(false);
            UpdateDeviceFacts(engine);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateDeviceFacts(engine);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            // The window system lost what the window showed: draw and present it all again.
            painter_->Invalidate();
            break;
          case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
          default:
            break;
        }
        break;
      default:
        input_->Handle(ev, engine.input());
        break;
    }
  }
}

bool DesktopApp::RunLoop(engine::Engine& engine, const LaunchOptions& options,
                         bool firstFrameStepped) {
  FrameLoop loop(headless_);
  ReachabilityWatch network(engine::GameSettings::Current().Flag("networkUnreachable", false));
  bool wasBackground = false;
  int reportedLoads = 0;
  std::optional<double> gameScreenSince;
  while (true) {
    if (QuitSignals::Received()) engine.RequestQuit();
    if (!headless_) PollEvents(engine);
    // Counted on the game screen: the loading screen before it takes what time it takes.
    if (!gameScreenSince && engine.scenes().activeBuildIndex() == game::kGameScene)
      gameScreenSince = engine.time().time;
    if (options.quitAfter && gameScreenSince &&
        engine.time().time - *gameScreenSince >= *options.quitAfter)
      engine.RequestQuit();
    if (engine.quitRequested()) break;
    // Reminders come due in the background too.
    notifications_->Poll();
    if (audio_) audio_->Poll();

    if (engine.inBackground()) {
      // Nothing runs in the background; wait for the window to come back.
      wasBackground = true;
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    if (wasBackground) {
      // The time away is not a frame.
      loop.Reset();
      wasBackground = false;
    }

    network.Refresh(engine.device(), std::chrono::steady_clock::now());
    const int loaded = engine.scenes().loadCount();
    if (!std::exchange(firstFrameStepped, false)) engine.Step(loop.BeginFrame(Now()));
    // A scene loaded at the end of this frame (the game after the loading screen, a reset) is
    // drawn after its own first frame, which comes at once: as built, before its first-frame
    // steps, it has every window open, and drawing that made a late frame nobody sees.
    if (headless_ || engine.scenes().loadCount() != loaded) {
      ReportSceneLoads(engine, loaded, reportedLoads);
      continue;
    }
    DrawFrame(engine);
    ReportSceneLoads(engine, loaded, reportedLoads);
    window_->SetVSync(engine.device().vSyncCount > 0);
    double next = loop.NextFrameAt(engine.device(), window_->RefreshRate());
    // What hidden panels and windows will show is made ready in the time left.
    if (presented_) {
      int w, h;
      window_->PixelSize(w, h);
      idle_->Step(engine.scenes(), w, h, next);
    }
    SleepUntil(next);
  }
  return true;
}

void DesktopApp::DrawFrame(engine::Engine& engine) {
  int w, h;
  window_->PixelSize(w, h);
  // The first frame was drawn while the window opened, unless the window's pixels turned out
  // to be of another size.
  const bool aheadShown = !presented_ && ahead_ && ahead_->Show(window_->renderer(), w, h);
  ahead_.reset();
  // A still screen presents nothing: the window keeps showing the last frame.
  if (aheadShown || painter_->Paint(engine.scenes(), w, h)) {
    // The window appears with its first frame in it: no empty window before the screen.
    if (!presented_) window_->Show();
    SDL_RenderPresent(window_->renderer());
    if (!presented_) FirstPresented();
  }
  // The on-screen keyboard and IME only while a field waits for typing.
  bool wantText = events_->wantsTextInput();
  if (wantText != static_cast<bool>(SDL_IsTextInputActive())) {
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

void DesktopApp::FirstPresented() {
  // From now on, idle time prepares the panels and windows (RunLoop).
  presented_ = true;
  // Finding a sound device takes about a tenth of a second: it happens beside the frames that
  // follow, out of the first one's way.
  if (audio_) audio_->OpenInBackground();
  SetWindowIcon(images_->directory() + "/coin.svg");
  // What the first frame shows, for the next start; written on a thread of its own.
  images_->StoreDecoded();
  // For the start-up measurement of scripts/idle_cpu.sh.
  if (std::getenv("ZENTARA_REPORT_FIRST_FRAME"))
    std::fprintf(stderr, "first frame %.3f s after start\n", SecondsSinceProcessStart());
}

void DesktopApp::EndGame(engine::Engine& engine) {
  // The scenes go before the textures, the window and the sound they use.
  engine.scenes().UnloadAll();
  engine::RewardedAdService::SetCurrent(nullptr);
  engine.SetAudio(nullptr);
  audio_ = nullptr;
  Shutdown();
}

void DesktopApp::Shutdown() {
  if (measurer_) ui::TextMeasurer::SetCurrent(nullptr);
  measurer_.reset();
  events_.reset();
  input_.reset();
  idle_.reset();
  painter_.reset();
  ahead_.reset();
  texts_.reset();
  images_.reset();
  if (window_) window_->Close();
  window_.reset();
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  if (sdlStarted_) {
    SDL_Quit();
    sdlStarted_ = false;
  }
}

}  // namespace platform
