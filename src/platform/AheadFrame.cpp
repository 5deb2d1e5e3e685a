#include "platform/AheadFrame.h"

#include <SDL.h>

#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TextCache.h"

namespace platform {

AheadFrame::~AheadFrame() {
  if (pixels_) SDL_FreeSurface(pixels_);
}

bool AheadFrame::Paint(engine::SceneManager& scenes, ImageCache& images, int width, int height) {
  if (pixels_) SDL_FreeSurface(pixels_);
  pixels_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels_) return false;
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(pixels_);
  bool painted = false;
  if (software) {
    {
      TextCache texts(software);
      images.SetRenderer(software);
      FramePainter painter(software, images, texts);
      painted = texts.ok() && painter.Paint(scenes, width, height);
      SDL_RenderFlush(software);
      images.SetRenderer(nullptr);
    }
    SDL_DestroyRenderer(software);
  }
  if (!painted) {
    SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
  }
  return painted;
}

bool AheadFrame::Show(SDL_Renderer* renderer, int width, int height) const {
  if (!pixels_ || pixels_->w != width || pixels_->h != height) return false;
  SDL_Texture* frame = SDL_CreateTextureFromSurface(renderer, pixels_);
  if (!frame) return false;
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  const bool copied = SDL_RenderCopy(renderer, frame, nullptr, nullptr) == 0;
  SDL_DestroyTexture(frame);
  return copied;
}

}  // namespace platform
