#pragma once

#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "platform/DamageTracker.h"
#include "platform/ImageCache.h"
#include "platform/PixelBox.h"
#include "ui/DrawList.h"

namespace platform {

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
  // Where each command of the list lands on the target and a hash of everything that decides
  // its pixels (textures included), in drawing order: what damage tracking compares.
  void Measure(const ui::DrawList& list, std::vector<DamageTracker::Item>& out);
  // Starts decoding the list's pictures that are not held yet, side by side on worker threads.
  void Prefetch(const ui::DrawList& list);
  // Repaints one area: fills it with the colour, then draws the commands that reach it (items
  // from Measure of this list), clipped to it.
  void Repaint(const ui::DrawList& list, const std::vector<DamageTracker::Item>& items,
               const PixelBox& area, engine::Color background);

  SDL_Renderer* sdl() const { return renderer_; }

 private:
  void DrawQuad(const ui::DrawQuad& q);
  // An upright rectangle with an upright texture rectangle: drawn as copies (tiled where the
  // texture repeats). False when the quad is not such a rectangle.
  bool DrawUprightQuad(const ui::DrawQuad& q, SDL_Texture* texture, SDL_Color color);
  void DrawLabel(const ui::DrawLabel& label, const ui::DrawList& list);
  void DrawCommand(const ui::DrawCommand& cmd, const ui::DrawList& list);
  void MeasureCommand(const ui::DrawList& list, const ui::DrawCommand& cmd,
                      DamageTracker::Item& item);
  SDL_Texture* TextureOf(const ui::DrawQuad& q);
  static std::pair<int, int> DrawSizeOf(const ui::DrawQuad& q);
  void SetClip(const ui::ClipRect& clip);
  static PixelBox ClipBox(const ui::ClipRect& clip);

  SDL_Renderer* renderer_;
  ImageCache& images_;
  TextCache& texts_;
  ui::ClipRect clip_;
  bool clipSet_ = false;
  bool limited_ = false;  // drawing only inside area_
  PixelBox area_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<ImageCache::Wanted> wanted_;
};

}  // namespace platform
