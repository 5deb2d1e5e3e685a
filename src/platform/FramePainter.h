#pragma once

#include <vector>

#include "engine/Math.h"
#include "platform/Renderer.h"
#include "ui/DrawList.h"

struct SDL_Renderer;

namespace engine {
class SceneManager;
}
namespace ui {
class Canvas;
}

namespace platform {

class ImageCache;
class TextCache;

// Draws one frame of every canvas the scenes hold: background colour, then each canvas's draw
// list in sorting order. The window and the offscreen target of tests share it, so both draw
// exactly what the player sees.
class FramePainter {
 public:
  // Behind everything: the letterbox bars, and the whole window until a screen draws itself.
  static constexpr engine::Color kBackground{0x0B / 255.0f, 0x16 / 255.0f, 0x30 / 255.0f, 1};

  FramePainter(SDL_Renderer* renderer, ImageCache& images, TextCache& texts);

  // Builds the draw lists for a target of width x height pixels and draws them.
  void Paint(engine::SceneManager& scenes, int width, int height);
  // What the last Paint drew.
  const ui::DrawList& drawList() const { return list_; }

 private:
  Renderer renderer_;
  TextCache& texts_;
  std::vector<ui::Canvas*> canvases_;
  ui::DrawList list_;
};

}  // namespace platform
