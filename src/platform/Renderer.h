#pragma once

#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "ui/DrawList.h"

namespace platform {

class ImageCache;
class TextCache;

// Draws a ui::DrawList with an SDL_Renderer: quads as triangle fans (rotation and fills are
// already in their corners), pictures from the image cache, labels from the text cache, alpha
// blending and clip rectangles.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts);

  // Fills the whole target with a colour (the letterbox bars and anything the canvas leaves).
  void Clear(engine::Color color);
  void Draw(const ui::DrawList& list);

  SDL_Renderer* sdl() const { return renderer_; }

 private:
  void DrawQuad(const ui::DrawQuad& q);
  // An upright rectangle with an upright texture rectangle: drawn as copies (tiled where the
  // texture repeats). False when the quad is not such a rectangle.
  bool DrawUprightQuad(const ui::DrawQuad& q, SDL_Texture* texture, SDL_Color color);
  void DrawLabel(const ui::DrawLabel& label, const ui::DrawList& list);
  void SetClip(const ui::ClipRect& clip);

  SDL_Renderer* renderer_;
  ImageCache& images_;
  TextCache& texts_;
  ui::ClipRect clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
