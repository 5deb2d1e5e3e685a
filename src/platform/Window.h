#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// The game's window and its SDL renderer: accelerated with vsync where the system has it, SDL's
// software renderer otherwise. High-DPI aware: sizes in pixels differ from sizes in window
// points on such screens.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Needs SDL video initialised. False (and logged) when no window can be made. The window
  // stays hidden until Show (or ShowFirst), so the player never sees it empty. Open is Create
  // and MakeRenderer.
  bool Open(const std::string& title, int width, int height);
  bool Create(const std::string& title, int width, int height);
  bool MakeRenderer();
  // Before MakeRenderer: shows the window with `frame` in it when the renderer to come draws into
  // the window's own pixels (SDL's software renderer shown straight through X11): one copy into
  // them, with no texture made and drawn. False, nothing shown, when the renderer will be
  // another one or the frame is not of the window's size in pixels.
  bool ShowFirst(SDL_Surface* frame);
  // Whether ShowFirst can take a frame (made, without a renderer yet).
  bool takesFirstFrame() const { return window_ && !renderer_ && direct_; }
  void Show();
  void Close();

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }

  // Drawable size in pixels, and the window size in points (what mouse events use).
  void PixelSize(int& width, int& height) const;
  void PointSize(int& width, int& height) const;
  // Pixels per point horizontally and vertically (1 without high DPI).
  float PixelsPerPointX() const;
  float PixelsPerPointY() const;
  // Display refresh rate in Hz, 0 when unknown.
  int RefreshRate() const;
  bool minimized() const;
  // Vsync on the renderer; SDL may refuse (software renderer), which is fine.
  void SetVSync(bool on);
  bool vsync() const { return vsync_; }

 private:
  // Before a software renderer is made: its frames reach the screen without OpenGL.
  static void ShowSoftwareFramesDirectly();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  bool direct_ = false;  // a software renderer will draw into the window's own pixels
  bool vsync_ = false;
  int vsyncRequested_ = -1;  // -1: not asked yet
};

}  // namespace platform
