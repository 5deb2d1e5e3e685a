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
class FramePainter;
class ImageCache;
class TextCache;
class InputMapper;
class TtfTextMeasurer;
class DesktopNotificationService;
class Audio;
class FrameLoop;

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
  // What the first screen needs before there is a window: fonts, the picture cache, input, the
  // sound output (not open yet).
  bool PrepareScreen(engine::Engine& engine);
  bool OpenWindow(engine::Engine& engine);
  // Opens the window once the first frame has been stepped, so that frame's pictures decode
  // while it opens. False when it cannot open.
  bool OpenWindowOnFirstFrame(engine::Engine& engine, FrameLoop& loop);
  // False when the window could not open.
  bool RunLoop(engine::Engine& engine, const LaunchOptions& options);
  // Handles pending window and input events.
  void PollEvents(engine::Engine& engine);
  void UpdateDeviceFacts(engine::Engine& engine);
  void SetWindowIcon(const std::string& svgPath);
  void DrawFrame(engine::Engine& engine);
  void Shutdown();

  SaveFolderLock folderLock_;
  bool headless_ = false;
  bool presented_ = false;  // a frame reached the window
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<FramePainter> painter_;
  std::unique_ptr<InputMapper> input_;
  std::unique_ptr<TtfTextMeasurer> measurer_;
  std::unique_ptr<ui::EventSystem> events_;
  // Owned by the engine.
  DesktopNotificationService* notifications_ = nullptr;
  Audio* audio_ = nullptr;
};

}  // namespace platform
