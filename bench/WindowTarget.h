#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TextCache.h"
#include "platform/Window.h"

namespace engine {
class SceneManager;
}

namespace bench {

// The game's window with the renderer it would pick (SDL_RENDER_DRIVER may name another), drawn
// by the game's frame painter and presented as the game does: the window counterpart of
// platform::OffscreenTarget for benchmarks. Needs a display; ok() is false without one.
class WindowTarget {
 public:
  WindowTarget(int width, int height, std::string imageDirectory)
      : images_(std::make_unique<platform::ImageCache>(nullptr, std::move(imageDirectory))),
        texts_(std::make_unique<platform::TextCache>(nullptr)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    video_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!window_.Open("benchmark", width, height)) {
      error_ = SDL_GetError();
      return;
    }
    window_.Show();
    // Frames are counted in CPU time, not paced by the display.
    window_.SetVSync(false);
    window_.PixelSize(width_, height_);
    images_->SetRenderer(window_.renderer());
    texts_->SetRenderer(window_.renderer());
    painter_ = std::make_unique<platform::FramePainter>(window_.renderer(), *images_, *texts_);
  }
  ~WindowTarget() {
    painter_.reset();
    texts_.reset();
    images_.reset();
    window_.Close();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  bool ok() const { return painter_ != nullptr; }
  // Why there is no window, when there is none.
  const std::string& error() const { return error_; }
  std::string rendererName() const {
    SDL_RendererInfo info;
    return ok() && SDL_GetRendererInfo(window_.renderer(), &info) == 0 && info.name ? info.name
                                                                                    : "none";
  }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws a frame as the game's window does: presented only when something changed.
  void Paint(engine::SceneManager& scenes) {
    if (ok() && painter_->Paint(scenes, width_, height_)) SDL_RenderPresent(window_.renderer());
  }
  // Finishes a frame drawn straight on the renderer: presents it.
  void Flush() {
    if (ok()) SDL_RenderPresent(window_.renderer());
  }

  SDL_Renderer* renderer() const { return window_.renderer(); }
  platform::ImageCache& images() { return *images_; }
  platform::TextCache& texts() { return *texts_; }
  platform::FramePainter& painter() { return *painter_; }

 private:
  std::unique_ptr<platform::ImageCache> images_;
  std::unique_ptr<platform::TextCache> texts_;
  bool video_ = false;
  std::string error_;
  platform::Window window_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<platform::FramePainter> painter_;
};

}  // namespace bench
