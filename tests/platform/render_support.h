#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ImageCache.h"
#include "platform/Renderer.h"
#include "platform/TextCache.h"
#include "ui/DrawList.h"

// 8-bit RGBA of one pixel.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

inline bool Near(Pixel p, Pixel q, int tolerance = 3) {
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
         std::abs(p.b - q.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// SDL's software renderer drawing into a surface in memory: no window, no display.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height, std::string imageDir = ZENTARA_TEST_DIR "/platform")
      : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    images_ = std::make_unique<platform::ImageCache>(renderer_, std::move(imageDir));
    texts_ = std::make_unique<platform::TextCache>(renderer_);
    draw_ = std::make_unique<platform::Renderer>(renderer_, *images_, *texts_);
  }
  ~SoftwareTarget() {
    draw_.reset();
    texts_.reset();
    images_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return surface_ && renderer_; }

  // Clears to the colour, draws the list and finishes the frame.
  void Render(const ui::DrawList& list, engine::Color background = {0, 0, 0, 1}) {
    draw_->Clear(background);
    draw_->Draw(list);
    SDL_RenderFlush(renderer_);
    texts_->EndFrame();
  }

  Pixel At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }

  // Pixels in [x0, x1) x [y0, y1) near the colour.
  int Count(int x0, int y0, int x1, int y1, Pixel colour, int tolerance = 3) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Near(At(x, y), colour, tolerance)) ++n;
    return n;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  platform::ImageCache& images() { return *images_; }
  platform::TextCache& texts() { return *texts_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::ImageCache> images_;
  std::unique_ptr<platform::TextCache> texts_;
  std::unique_ptr<platform::Renderer> draw_;
};

// SDL_ttf and SDL_image for the whole test program; SDL video is never needed.
class SdlLibraries : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    IMG_Init(IMG_INIT_PNG);
  }
  void TearDown() override {
    IMG_Quit();
    TTF_Quit();
  }
};
