/*
 * Opens a window with the parts that draw into it, and presents finished frames. The constructor
 * stops at the first failure and keeps SDL's message; painter_ is created last, so ok() holds only
 * once every step has worked, and drawing does nothing otherwise.
 */
#include "platform/WindowTarget.h"

#include <SDL.h>

#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TextCache.h"

namespace platform {

WindowTarget::WindowTarget(int width, int height, std::string imageDirectory)
    : images_(std::make_unique<ImageCache>(nullptr, std::move(imageDirectory))),
      texts_(std::make_unique<TextCache>(nullptr)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  video_ = true;
  // SDL reads this hint when a texture is created, so it is set before any drawing.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!window_.Open("Zentara", width, height)) {
    error_ = SDL_GetError();
    return;
  }
  window_.Show();
  // Frames are counted in CPU time or compared, not paced by the display.
  window_.SetVSync(false);
  window_.PixelSize(width_, height_);
  images_->SetRenderer(window_.renderer());
  texts_->SetRenderer(window_.renderer());
  painter_ = std::make_unique<FramePainter>(window_.renderer(), *images_, *texts_);
}

WindowTarget::~WindowTarget() {
  // The painter was built on the caches and they use the window's renderer, so each goes before
  // what it depends on.
  painter_.reset();
  texts_.reset();
  images_.reset();
  window_.Close();
  // Undoes only a start that succeeded.
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string WindowTarget::rendererName() const {
  SDL_RendererInfo info;
  return ok() && SDL_GetRendererInfo(window_.renderer(), &info) == 0 && info.name ? info.name
                                                                                  : "none";
}

void WindowTarget::Paint(engine::SceneManager& scenes) {
  if (ok() && painter_->Paint(scenes, width_, height_)) SDL_RenderPresent(window_.renderer());
}

void WindowTarget::Flush() {
  if (ok()) SDL_RenderPresent(window_.renderer());
}

}  // namespace platform
