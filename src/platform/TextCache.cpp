#include "platform/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {
// A label not drawn for this many frames gives its textures back (closed panels, removed rows).
constexpr int64_t kEvictAfterFrames = 600;
// Different pixel sizes come and go while a window is resized; beyond this many fonts open,
// start again.
constexpr size_t kMaxOpenFonts = 48;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : renderer_(renderer) {
  fontPath_[0] = std::move(regularFont);
  fontPath_[1] = std::move(boldFont);
  ok_ = std::filesystem::exists(fontPath_[0]) && std::filesystem::exists(fontPath_[1]);
  if (!ok_)
    engine::Log::Error("text: font missing (" + fontPath_[0] + ", " + fontPath_[1] +
                       "); install fonts-dejavu-core");
}

TextCache::~TextCache() {
  Clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  Clear();
  renderer_ = renderer;
}

int TextCache::PixelSizeOf(float pixelSize) {
  if (!(pixelSize >= 1)) return 1;  // NaN included
  return std::min(kMaxPixelSize, static_cast<int>(std::lround(pixelSize)));
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFonts) {
    // Textures made with these fonts stay valid; only the font objects go.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* font = TTF_OpenFont(fontPath_[bold ? 1 : 0].c_str(), pixelSize);
  if (!font) {
    engine::Log::Error("text: cannot open " + fontPath_[bold ? 1 : 0] + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

const std::vector<TextCache::RunTexture>& TextCache::Get(const ui::DrawLabel& label,
                                                         const ui::DrawList& list) {
  auto [it, fresh] = labels_.try_emplace(label.labelId);
  LabelEntry& e = it->second;
  e.lastFrame = frame_;
  bool stale = fresh || e.version != label.version || e.runs.size() != label.runCount;
  for (uint32_t i = 0; !stale && i < label.runCount; ++i)
    stale = e.runs[i].pixelSize != PixelSizeOf(list.runs[label.firstRun + i].pixelSize);
  if (stale) Rasterize(label, list, e);
  return e.runs;
}

void TextCache::Rasterize(const ui::DrawLabel& label, const ui::DrawList& list, LabelEntry& e) {
  Release(e);
  e.version = label.version;
  e.runs.resize(label.runCount);
  ++rasterizations_;
  std::string text;
  for (uint32_t i = 0; i < label.runCount; ++i) {
    const ui::DrawTextRun& run = list.runs[label.firstRun + i];
    RunTexture& out = e.runs[i];
    out.pixelSize = PixelSizeOf(run.pixelSize);
    if (run.text.empty() || !renderer_) continue;
    TTF_Font* font = Font(out.pixelSize, run.bold);
    if (!font) continue;
    text.assign(run.text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) continue;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  }
}

void TextCache::Release(LabelEntry& e) {
  for (auto& r : e.runs)
    if (r.texture) SDL_DestroyTexture(r.texture);
  e.runs.clear();
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      Release(it->second);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Clear() {
  for (auto& [id, e] : labels_) Release(e);
  labels_.clear();
}

}  // namespace platform
