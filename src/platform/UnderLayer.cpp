#include "platform/UnderLayer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Renderer.h"

namespace platform {

UnderLayer::~UnderLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

size_t UnderLayer::Choose(const std::vector<DamageTracker::Item>& items, int width, int height) {
  const double screen = static_cast<double>(width) * height;
  if (items.size() != last_.size() || items.size() != score_.size()) {
    // Other commands: what was learnt of these no longer says where they are.
    score_.assign(items.size(), 0);
    split_ = 0;
  } else {
    for (double& s : score_) s *= kFade;
    // A command that changed costs a repaint of every layer under it where it lies; from the
    // picture it costs one copy.
    for (size_t j = 0; j < items.size(); ++j) {
      const DamageTracker::Item& now = items[j];
      if (now.look == last_[j].look && now.box == last_[j].box) continue;
      const PixelBox box = now.box.Intersect({0, 0, width, height});
      if (box.area() * 100 < screen) continue;  // too small to pay for
      long long under = 0;
      for (size_t i = 0; i < j; ++i) under += items[i].box.Intersect(box).area();
      if (under > box.area()) score_[j] += static_cast<double>(under - box.area());
    }
    const size_t best =
        static_cast<size_t>(std::max_element(score_.begin(), score_.end()) - score_.begin());
    if (!score_.empty() && score_[best] >= kTakeScreens * screen &&
        (split_ == 0 || score_[best] > 1.5 * score_[split_]))
      split_ = best;
    if (split_ != 0 && score_[split_] < kTakeScreens * screen / 4) split_ = 0;
  }
  last_ = items;
  return failed_ ? 0 : split_;
}

SDL_Texture* UnderLayer::Update(Renderer& renderer, const ui::DrawList& list,
                                const std::vector<DamageTracker::Item>& items, size_t split,
                                int width, int height, engine::Color background) {
  if (!texture_ || width != width_ || height != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) {
      failed_ = true;
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    tracker_.Invalidate();
  }
  // What it held against what it must hold: its own kept frame of the first commands.
  held_.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(split));
  const std::vector<PixelBox>& damage = tracker_.Update(held_, width, height);
  if (damage.empty()) return texture_;
  SDL_Texture* before = SDL_GetRenderTarget(sdl_);
  if (SDL_SetRenderTarget(sdl_, texture_) != 0) {
    failed_ = true;
    SDL_SetRenderTarget(sdl_, before);
    return nullptr;
  }
  for (const PixelBox& box : damage) renderer.Repaint(list, held_, box, background);
  SDL_SetRenderTarget(sdl_, before);
  return texture_;
}

}  // namespace platform
