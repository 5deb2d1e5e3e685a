#include "platform/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"

namespace platform {

namespace {
// An SVG is rasterized again only when drawn this much bigger than its current texture.
constexpr float kGrowth = 1.25f;
// Largest edge an SVG is rasterized at, so a huge quad cannot ask for a huge texture.
constexpr int kMaxEdge = 4096;
}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

ImageCache::~ImageCache() {
  Clear();
}

std::string ImageCache::DefaultDirectory() {
  // Next to the executable first (an installed game), then the source tree (a developer build).
  if (char* base = SDL_GetBasePath()) {
    std::string dir = std::string(base) + "assets/images";
    SDL_free(base);
    if (std::filesystem::is_directory(dir)) return dir;
  }
  return std::string(ZENTARA_ASSET_DIR) + "/images";
}

void ImageCache::Clear() {
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

SDL_Texture* ImageCache::Get(std::string_view name, int drawWidth, int drawHeight) {
  if (name.empty() || !renderer_) return nullptr;
  auto it = entries_.find(std::string(name));
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(name), Entry{}).first;
    it->second.askedWidth = drawWidth;
    it->second.askedHeight = drawHeight;
    if (!Load(it->first, it->second, drawWidth, drawHeight)) {
      it->second.missing = true;
      engine::Log::Warning("images: no picture '" + it->first + "' in " + directory_);
    }
    return it->second.texture;
  }
  Entry& e = it->second;
  if (e.missing) return nullptr;
  if (e.svg && (drawWidth > e.askedWidth * kGrowth || drawHeight > e.askedHeight * kGrowth) &&
      (drawWidth > e.width * kGrowth || drawHeight > e.height * kGrowth) &&
      (e.width < kMaxEdge && e.height < kMaxEdge)) {
    e.askedWidth = std::max(e.askedWidth, drawWidth);
    e.askedHeight = std::max(e.askedHeight, drawHeight);
    Load(it->first, e, drawWidth, drawHeight);
  }
  return e.texture;
}

bool ImageCache::Load(const std::string& name, Entry& e, int drawWidth, int drawHeight) {
  std::string svgPath = directory_ + "/" + name + ".svg";
  std::string pngPath = directory_ + "/" + name + ".png";
  SDL_Surface* surface = nullptr;
  bool svg = false;
  if (std::filesystem::exists(svgPath)) {
    svg = true;
    SDL_RWops* rw = SDL_RWFromFile(svgPath.c_str(), "rb");
    if (rw) {
      // Natural size first, to learn the aspect ratio; then the size it is drawn at.
      surface = IMG_LoadSizedSVG_RW(rw, 0, 0);
      if (surface && (drawWidth > surface->w || drawHeight > surface->h)) {
        float scale = std::max(static_cast<float>(drawWidth) / surface->w,
                               static_cast<float>(drawHeight) / surface->h);
        int w = std::min(kMaxEdge, static_cast<int>(surface->w * scale + 0.5f));
        int h = std::min(kMaxEdge, static_cast<int>(surface->h * scale + 0.5f));
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        if (SDL_Surface* big = IMG_LoadSizedSVG_RW(rw, w, h)) {
          SDL_FreeSurface(surface);
          surface = big;
        }
      }
      SDL_RWclose(rw);
    }
  } else if (std::filesystem::exists(pngPath)) {
    surface = IMG_Load(pngPath.c_str());
  } else {
    return false;
  }
  if (!surface) {
    engine::Log::Warning("images: cannot read '" + name + "': " + IMG_GetError());
    return false;
  }
  ++loads_;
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
  return true;
}

}  // namespace platform
