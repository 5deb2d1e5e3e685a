/*
 * Ties an ARGB8888 surface, a software renderer on it, the two caches and the painter into one
 * target. Paint draws and then flushes, so At and SavePng, which read the surface directly, see
 * the finished frame. Whoever draws through renderer() or painter() must call Flush before
 * reading.
 */
#include "platform/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/FramePainter.h"
#include "platform/ImageCache.h"
#include "platform/TextCache.h"

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height, std::string imageDirectory)
    : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  images_ = std::make_unique<ImageCache>(renderer_, std::move(imageDirectory));
  texts_ = std::make_unique<TextCache>(renderer_);
  painter_ = std::make_unique<FramePainter>(renderer_, *images_, *texts_);
}

OffscreenTarget::~OffscreenTarget() {
  // Reverse order of construction: the painter refers to both caches, they were given the
  // renderer, and the renderer draws into the surface.
  painter_.reset();
  texts_.reset();
  images_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Paint(engine::SceneManager& scenes) {
  if (!ok()) return;
  painter_->Paint(scenes, width_, height_);
  Flush();
}

void OffscreenTarget::Flush() {
  if (renderer_) SDL_RenderFlush(renderer_);
}

OffscreenTarget::Pixel OffscreenTarget::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows are pitch bytes apart, which may exceed width * 4, so the row is found in bytes and only
  // then indexed in pixels.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
  return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace platform
