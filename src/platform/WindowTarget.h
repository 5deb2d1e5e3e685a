#pragma once

#include <memory>
#include <string>

#include "platform/Window.h"

struct SDL_Renderer;

namespace engine {
class SceneManager;
}

namespace platform {

class FramePainter;
class ImageCache;
class TextCache;

// The game's window with the renderer it would pick (SDL_RENDER_DRIVER may name another), drawn
// by the game's frame painter and presented as the game does: the window counterpart of
// OffscreenTarget, for benchmarks and tests. Needs a display; ok() is false without one.
class WindowTarget {
 public:
  WindowTarget(int width, int height, std::string imageDirectory);
  ~WindowTarget();
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  bool ok() const { return painter_ != nullptr; }
  // Why there is no window, when there is none.
  const std::string& error() const { return error_; }
  std::string rendererName() const;
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws a frame as the game's window does: presented only when something changed.
  void Paint(engine::SceneManager& scenes);
  // Finishes a frame drawn straight on the renderer: presents it.
  void Flush();

  SDL_Renderer* renderer() const { return window_.renderer(); }
  ImageCache& images() { return *images_; }
  TextCache& texts() { return *texts_; }
  FramePainter& painter() { return *painter_; }

 private:
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  bool video_ = false;
  std::string error_;
  Window window_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<FramePainter> painter_;
};

}  // namespace platform
