#include "platform/AheadFrame.h"

#include <SDL.h>

#include <vector>

#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/Renderer.h"
#include "platform/TextCache.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"

namespace platform {

AheadFrame::~AheadFrame() {
  if (pixels_) SDL_FreeSurface(pixels_);
}

bool AheadFrame::Paint(engine::SceneManager& scenes, ImageCache& images, int width, int height) {
  if (pixels_) SDL_FreeSurface(pixels_);
  // Without alpha, as a window's pixels are: shown on a software window, the frame is a straight
  // copy rather than one converting every pixel.
  pixels_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!pixels_) return false;
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(pixels_);
  bool painted = false;
  if (software) {
    {
      TextCache texts(software);
      images.SetRenderer(software);
      // Drawn once, straight into the pixels: none of the painter's kept frame and layers, made
      // for the frames that follow, which would only be made and copied through here.
      std::vector<ui::Canvas*> canvases;
      ui::Canvas::Collect(scenes, canvases);
      ui::DrawList list;
      for (ui::Canvas* canvas : canvases) ui::BuildDrawList(*canvas, width, height, list);
      painted = texts.ok();
      if (painted) {
        Renderer renderer(software, images, texts);
        renderer.Clear(FramePainter::kBackground);
        renderer.Draw(list);
        SDL_RenderFlush(software);
      }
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
