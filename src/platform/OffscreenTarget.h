#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class SceneManager;
}

namespace platform {

class FramePainter;
class ImageCache;
class TextCache;

// SDL's software renderer drawing into a surface in memory: no window, no display, no video
// driver. Rendering tests, benchmarks and screenshots draw here. Needs TTF_Init for text.
class OffscreenTarget {
 public:
  struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
  };

  OffscreenTarget(int width, int height, std::string imageDirectory);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return surface_ && renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws a frame of the scenes' canvases, as the window would, and finishes it.
  void Paint(engine::SceneManager& scenes);
  // Waits for every drawing command to reach the pixels.
  void Flush();
  Pixel At(int x, int y) const;
  bool SavePng(const std::string& path) const;

  SDL_Renderer* renderer() const { return renderer_; }
  ImageCache& images() { return *images_; }
  TextCache& texts() { return *texts_; }
  FramePainter& painter() { return *painter_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<FramePainter> painter_;
};

}  // namespace platform
