#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "process.h"

namespace e2e {

// Whether the programs the real-window tests need are installed (Xvfb and xdotool).
bool VirtualDisplayAvailable();

// An Xvfb server on a display number it picks itself (-displayfd), so parallel tests never
// collide. Stopped with the object.
class VirtualDisplay {
 public:
  ~VirtualDisplay();
  bool Start(int width = 1280, int height = 1024);
  void Stop();
  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

 private:
  Process server_;
  std::string name_;
};

// The game running in a window on a virtual display, driven like a player would: the mouse
// through xdotool, the close button through the window manager's delete message.
class GameWindow {
 public:
  // Canvas of the game: 1080 x 1920 units, origin at the lower-left, letterboxed in the window.
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  GameWindow(const VirtualDisplay& display, std::string logPath);
  ~GameWindow();

  // An environment variable for the games launched from now on.
  void SetEnv(std::string name, std::string value) {
    env_.emplace_back(std::move(name), std::move(value));
  }
  // Starts the game with `--data-dir dataDir` and the extra arguments, and waits until its
  // window shows the first frame.
  bool Launch(const std::string& dataDir, const std::vector<std::string>& extraArgs = {},
              double seconds = 20);
  const std::string& windowId() const { return window_; }
  // Window size in pixels; false when it cannot be read.
  bool Size(int& width, int& height) const;
  // Window pixel of a canvas point under the current window size.
  bool CanvasToWindow(float x, float y, int& px, int& py) const;
  // Moves the pointer there and clicks the primary button.
  bool ClickCanvas(float x, float y);
  bool ResizeTo(int width, int height);
  // Hides and shows the window again (as minimizing does on a phone: no frames while hidden).
  bool Unmap();
  bool Map();
  // Colour of a window pixel as 0xRRGGBB, read from the X server.
  std::optional<unsigned> PixelAt(int x, int y) const;
  // Colours (0xRRGGBB, row by row from the top) of the window pixels under a rectangle of the
  // canvas given by its lower-left corner and size.
  std::optional<std::vector<unsigned>> CaptureCanvas(float x, float y, float width,
                                                     float height) const;
  // Waits up to `seconds` until the pixels under a canvas rectangle differ from `before` and
  // stay the same for `heldSeconds`: whatever slid there has stopped. Hold briefly only where
  // something keeps blinking, such as a caret.
  bool WaitUntilStill(const engine::Rect& box, const std::vector<unsigned>& before, double seconds,
                      double heldSeconds = 0.6) const;
  // Presses the window's close button (WM_DELETE_WINDOW).
  bool Close();
  // Exit code once the game ended, or nullopt after `seconds`.
  std::optional<int> WaitExit(double seconds);
  Process& process() { return game_; }

  // xdotool with DISPLAY set; its standard output, or nullopt when it failed.
  std::optional<std::string> XDoTool(const std::vector<std::string>& args) const;

 private:
  std::string display_;
  std::string log_;
  Process game_;
  std::string window_;
  std::vector<std::pair<std::string, std::string>> env_;
};

}  // namespace e2e
