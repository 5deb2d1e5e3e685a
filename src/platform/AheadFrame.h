#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class SceneManager;
}

namespace platform {

class ImageCache;

// The first frame drawn before there is a window: SDL's software renderer draws what the scenes
// show into pixels of the window's size, with the pictures of the game's cache (decoded once for
// both) and texts rasterized on its own. Once the window is open it only has to be copied there;
// a software GL driver's first draws, with a fresh pipeline for every kind of copy, would take
// longer than the whole of that.
class AheadFrame {
 public:
  AheadFrame() = default;
  ~AheadFrame();
  AheadFrame(const AheadFrame&) = delete;
  AheadFrame& operator=(const AheadFrame&) = delete;

  // Draws the frame, waiting for the pictures still decoding. `images` must have no renderer
  // (none has one before the window opens); it has none again afterwards, its decodes kept.
  // False when it could not draw.
  bool Paint(engine::SceneManager& scenes, ImageCache& images, int width, int height);
  // Copies the frame over the whole of the renderer's target, false (nothing drawn) when it is
  // not of the target's size in pixels.
  bool Show(SDL_Renderer* renderer, int width, int height) const;
  // The frame's pixels, RGB888; null when none were drawn.
  SDL_Surface* pixels() const { return pixels_; }

 private:
  SDL_Surface* pixels_ = nullptr;
};

}  // namespace platform
