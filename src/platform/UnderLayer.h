#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "platform/DamageTracker.h"
#include "platform/PixelBox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ui {
struct DrawList;
}

namespace platform {

class Renderer;

// The commands under one that keeps changing (the breathing glow), composed once into a picture
// of their own: a repaint of the changing one copies what lies under it from there instead of
// blending every layer again. The picture is kept like the frame is, repainting only where what
// it holds changed, so it never goes stale. Which command to put it under is learnt from the
// frames: the one whose changes had the most layers under them lately.
class UnderLayer {
 public:
  explicit UnderLayer(SDL_Renderer* renderer) : sdl_(renderer) {}
  ~UnderLayer();
  UnderLayer(const UnderLayer&) = delete;
  UnderLayer& operator=(const UnderLayer&) = delete;

  // The commands of this frame that the picture holds: those before the returned index (0: none,
  // repaint as usual). Call once per frame with the frame's commands.
  size_t Choose(const std::vector<DamageTracker::Item>& items, int width, int height);
  // Brings the picture up to date with the first `split` commands of the frame and returns it;
  // null when it cannot be made (repaint as usual then).
  SDL_Texture* Update(Renderer& renderer, const ui::DrawList& list,
                      const std::vector<DamageTracker::Item>& items, size_t split, int width,
                      int height, engine::Color background);
  // The next Update paints the picture whole.
  void Invalidate() { tracker_.Invalidate(); }

  // Scores fade by this much every frame, so the choice follows what changes now.
  static constexpr double kFade = 0.97;
  // A command is put over the picture once the layers saved under its changes reach this many
  // screens' worth of pixels (faded), and left again below a quarter of it.
  static constexpr double kTakeScreens = 0.2;

 private:
  SDL_Renderer* sdl_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  DamageTracker tracker_;
  std::vector<DamageTracker::Item> last_, held_;
  std::vector<double> score_;
  size_t split_ = 0;
  bool failed_ = false;
};

}  // namespace platform
