#pragma once

#include <memory>
#include <string>

#include "platform/CommandLine.h"
#include "platform/SaveFolderLock.h"

namespace engine {
class Engine;
}
namespace ui {
class EventSystem;
}

namespace platform {

class Window;
class AheadFrame;
class FramePainter;
class IdlePreparer;
class ImageCache;
class TextCache;
class InputMapper;
class TtfTextMeasurer;
class DesktopNotificationService;
class Audio;

// The desktop application: creates the engine, opens the save store, loads the first scene and
// runs the frame loop until the game quits. Windowed, or headless with a fixed frame time.
class DesktopApp {
 public:
  static constexpr int kWindowWidth = 540;
  static constexpr int kWindowHeight = 960;

  DesktopApp();
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Returns the process exit code.
  int Run(const LaunchOptions& options);

  // The save folder for the options: --data-dir, else SDL's preference path of the game.
  // Empty when none can be found.
  static std::string ResolveDataDir(const LaunchOptions& options);

 private:
  // A first start without a window, on a save folder of its own that goes afterwards, whose
  // picture store is options.bakePictures: the first frame's pictures are filed there as any
  // start files them for the next.
  int BakePictures(const LaunchOptions& options);
  // Settings, the store, the notifications and the first scene, loaded; with a window to come,
  // the fonts, picture cache, input and sound output (not open yet) too. False on failure.
  bool PrepareGame(engine::Engine& engine, const LaunchOptions& options,
                   const std::string& dataDir);
  bool PrepareScreen(engine::Engine& engine, const std::string& dataDir);
  // Runs the first frame's step and starts decoding its pictures, before there is a window.
  void StepFirstFrame(engine::Engine& engine);
  // Starts SDL video and makes the window and its renderer, touching nothing of the game; false
  // with the reason. A window that takes the first frame into its own pixels (Window::ShowFirst)
  // gets no renderer yet: MakeRenderer, after that frame.
  bool OpenWindow(std::string& error);
  bool MakeRenderer(std::string& error);
  // Once the first frame is on screen.
  void FirstPresented();
  // Gives the caches, the painter and the sound the window, and the game the window's facts.
  void AttachWindow(engine::Engine& engine);
  // firstFrameStepped: the first frame's step already ran (StepFirstFrame). False when the
  // window could not be used.
  bool RunLoop(engine::Engine& engine, const LaunchOptions& options, bool firstFrameStepped);
  // Handles pending window and input events.
  void PollEvents(engine::Engine& engine);
  void UpdateDeviceFacts(engine::Engine& engine);
  void SetWindowIcon(const std::string& svgPath);
  void DrawFrame(engine::Engine& engine);
  // The game's scenes, ads and sound, then everything of SDL's (Shutdown).
  void EndGame(engine::Engine& engine);
  void Shutdown();

  SaveFolderLock folderLock_;
  bool headless_ = false;
  std::string bakeInto_;    // BakePictures' folder
  bool presented_ = false;  // a frame reached the window
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<FramePainter> painter_;
  // The first frame, drawn before the window was open; gone once shown.
  std::unique_ptr<AheadFrame> ahead_;
  std::unique_ptr<IdlePreparer> idle_;
  std::unique_ptr<InputMapper> input_;
  std::unique_ptr<TtfTextMeasurer> measurer_;
  std::unique_ptr<ui::EventSystem> events_;
  // Owned by the engine.
  DesktopNotificationService* notifications_ = nullptr;
  Audio* audio_ = nullptr;
};

}  // namespace platform
