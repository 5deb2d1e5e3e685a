#include "platform/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "platform/AssetDirectory.h"

namespace platform {

ImageCache::ImageCache(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

ImageCache::~ImageCache() {
  Clear();
}

bool ImageCache::Holds(std::string_view name, int drawWidth, int drawHeight) const {
  int step = SizeStep(drawWidth, drawHeight);
  auto it = entries_.find(name);
  // Held when Get would not decode it again (see the growth rule there).
  if (it != entries_.end() &&
      (it->second.missing || !it->second.svg || step * 2 <= it->second.step * 3))
    return true;
  if (auto p = pending_.find(name); p != pending_.end())
    for (const Pending& q : p->second)
      if (q.step >= step && step * 2 <= q.step * 3) return true;
  return false;
}

void ImageCache::WaitForPrefetch() {
  for (auto& [name, list] : pending_)
    for (Pending& p : list) p.surface.wait();
}

void ImageCache::Prefetch(const std::vector<Wanted>& wanted) {
  for (const Wanted& w : wanted) {
    if (w.name.empty() || Holds(w.name, w.drawWidth, w.drawHeight)) continue;
    std::string name(w.name);
    Pending& p = pending_[name].emplace_back();
    p.step = SizeStep(w.drawWidth, w.drawHeight);
    p.svg = std::filesystem::exists(directory_ + "/" + name + ".svg");
    int dw = w.drawWidth, dh = w.drawHeight, step = p.step;
    p.surface = std::async(std::launch::async, [this, name, dw, dh, step] {
      bool svg = false;
      return Decode(name, dw, dh, step, svg);
    });
  }
}

std::string ImageCache::DefaultDirectory() {
  return AssetDirectory("images");
}

void ImageCache::Clear() {
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  for (auto& [name, list] : pending_)
    for (Pending& p : list)
      if (SDL_Surface* s = p.surface.get()) SDL_FreeSurface(s);
  pending_.clear();
}

void ImageCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  renderer_ = renderer;
}

int ImageCache::SizeStep(int drawWidth, int drawHeight) {
  int edge = std::max(drawWidth, drawHeight);
  if (edge <= 0) return 0;
  return std::clamp(edge, kSmallestStep, kMaxEdge);
}

SDL_Texture* ImageCache::Get(std::string_view name, int drawWidth, int drawHeight) {
  if (name.empty() || !renderer_) return nullptr;
  auto it = entries_.find(name);
  int step = SizeStep(drawWidth, drawHeight);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(name), Entry{}).first;
    if (!Load(it->first, it->second, drawWidth, drawHeight, step)) {
      it->second.missing = true;
      engine::Log::Warning("images: no picture '" + it->first + "' in " + directory_);
    }
    return it->second.texture;
  }
  Entry& e = it->second;
  if (e.missing) return nullptr;
  // Drawn clearly bigger than it was rasterized for (a larger window, a growing effect): once
  // per half as big again, so an animation from nothing to full size costs a few decodes.
  if (e.svg && step * 2 > e.step * 3 && e.step < kMaxEdge)
    Load(it->first, e, drawWidth, drawHeight, step);
  return e.texture;
}

bool ImageCache::Load(const std::string& name, Entry& e, int drawWidth, int drawHeight, int step) {
  SDL_Surface* surface = nullptr;
  bool svg = false;
  bool known = false;
  if (auto it = pending_.find(name); it != pending_.end()) {
    // Decoded by a worker for this size or a larger one (a window that pops open starts small):
    // the closest such one is taken; the others wait for their own size.
    std::vector<Pending>& list = it->second;
    size_t best = list.size();
    for (size_t i = 0; i < list.size(); ++i)
      if ((list[i].step >= step || list[i].step == 0) &&
          (best == list.size() || list[i].step < list[best].step))
        best = i;
    if (best < list.size()) {
      surface = list[best].surface.get();
      svg = list[best].svg;
      step = list[best].step;
      known = true;
      list.erase(list.begin() + static_cast<long>(best));
      if (list.empty()) pending_.erase(it);
    }
  }
  if (!known) surface = Decode(name, drawWidth, drawHeight, step, svg);
  if (!surface) {
    bool exists = std::filesystem::exists(directory_ + "/" + name + ".svg") ||
                  std::filesystem::exists(directory_ + "/" + name + ".png");
    if (exists) engine::Log::Warning("images: cannot read '" + name + "': " + IMG_GetError());
    return false;
  }
  ++loads_;
  if (known) ++loadsAhead_;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    engine::Log::Warning("images: cannot make a texture of '" + name + "': " + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = texture;
  e.svg = svg;
  e.width = w;
  e.height = h;
  e.step = step;
  return true;
}

SDL_Surface* ImageCache::Decode(const std::string& name, int drawWidth, int drawHeight, int step,
                                bool& svg) const {
  std::string svgPath = directory_ + "/" + name + ".svg";
  std::string pngPath = directory_ + "/" + name + ".png";
  SDL_Surface* surface = nullptr;
  svg = false;
  if (std::filesystem::exists(svgPath)) {
    svg = true;
    // Rasterized at the size it is drawn (covering it, aspect kept), not at its nominal size:
    // a big picture drawn small would otherwise be scaled down every frame, slowly and
    // blurred. Without a size, the nominal one.
    auto decode = [&](int w, int h) -> SDL_Surface* {
      SDL_RWops* rw = SDL_RWFromFile(svgPath.c_str(), "rb");
      if (!rw) return nullptr;
      SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
      return out;
    };
    // Tiny first sizes grow to the smallest step, so a growing effect does not start a long
    // series of decodes.
    if (step > 0) {
      float grow = static_cast<float>(step) / std::max(drawWidth, drawHeight);
      drawWidth = std::min(kMaxEdge, static_cast<int>(std::ceil(drawWidth * grow)));
      drawHeight = std::min(kMaxEdge, static_cast<int>(std::ceil(drawHeight * grow)));
    }
    if (drawWidth > 0) {
      surface = decode(drawWidth, 0);
      if (surface && drawHeight > surface->h) {
        if (SDL_Surface* taller = decode(0, drawHeight)) {
          SDL_FreeSurface(surface);
          surface = taller;
        }
      }
    } else {
      surface = decode(0, drawHeight > 0 ? drawHeight : 0);
    }
  } else if (std::filesystem::exists(pngPath)) {
    surface = IMG_Load(pngPath.c_str());
  }
  return surface;
}

}  // namespace platform
