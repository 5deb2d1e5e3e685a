#include "platform/FramePainter.h"

#include "platform/TextCache.h"
#include "ui/Canvas.h"

namespace platform {

FramePainter::FramePainter(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : renderer_(renderer, images, texts), texts_(texts) {}

void FramePainter::Paint(engine::SceneManager& scenes, int width, int height) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  list_.Clear();
  for (ui::Canvas* canvas : canvases_) ui::BuildDrawList(*canvas, width, height, list_);
  renderer_.Clear(kBackground);
  renderer_.Draw(list_);
  texts_.EndFrame();
}

}  // namespace platform
