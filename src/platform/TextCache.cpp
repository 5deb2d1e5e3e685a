/*
 * Turns label runs into white SDL textures and keeps them until they go undrawn for a while. Get
 * looks a label up by id and, when it is stale, Rasterize fills each run from prepared_ or,
 * failing that, renders it with a font from Font. Prepare fills prepared_ ahead of need, with a
 * texture, or with a surface while there is no renderer. Textures are shared pointers, so a label
 * and prepared_ can each let go on their own. Uses stamp the current frame, and EndFrame, called
 * once a frame, advances it and evicts by those stamps.
 */
#include "platform/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {
// A label not drawn for this many frames gives its textures back (closed panels, removed rows).
constexpr int64_t kEvictAfterFrames = 600;
// Different pixel sizes come and go while a window is resized; beyond this many fonts open,
// start again.
constexpr size_t kMaxOpenFonts = 48;
constexpr int kMaxPixelSize = 512;

// A font file's bytes, read once for all the caches of the process that use it at the same
// time; null when it cannot be read. Opened from a file, a font is read through stdio with a
// seek before every read: a system call or two for every glyph.
std::shared_ptr<const std::vector<char>> FontBytes(const std::string& path) {
  static std::mutex mutex;
  // Weak pointers, so the bytes are freed with the last cache holding them and read again if asked
  // for later.
  static std::map<std::string, std::weak_ptr<const std::vector<char>>> read;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto held = read[path].lock()) return held;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The upper bound also keeps the size within the int that SDL_RWFromConstMem takes.
  if (ec || size == 0 || size > (1u << 30)) return nullptr;
  std::vector<char> bytes(size);
  std::ifstream in(path, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return nullptr;
  auto held = std::make_shared<const std::vector<char>>(std::move(bytes));
  read[path] = held;
  return held;
}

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
  // Textures are destroyed through SDL, so the old renderer must still exist here. Without one,
  // labels hold only null textures and must go to be made again, while prepared_ holds surfaces
  // that suit any renderer and stays.
  if (renderer_)
    Clear();
  else
    labels_.clear();
  renderer_ = renderer;
}

// Rounds to a whole size from 1 to 512: 13.5 gives 14, 0.4 and NaN give 1, 900 gives 512.
int TextCache::PixelSizeOf(float pixelSize) {
  if (!(pixelSize >= 1)) return 1;  // NaN included
  return std::min(kMaxPixelSize, static_cast<int>(std::lround(pixelSize)));
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // At 48 open fonts a request for another one closes them all, so a pointer returned by an
  // earlier call may be dead after this one; fetch the font again for each use.
  if (fonts_.size() >= kMaxOpenFonts) {
    // Textures made with these fonts stay valid; only the font objects go.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  const int face = bold ? 1 : 0;
  if (!fontBytes_[face]) fontBytes_[face] = FontBytes(fontPath_[face]);
  const auto& bytes = fontBytes_[face];
  // The font keeps reading from this memory, so fontBytes_ must outlive it; the 1 passed below
  // makes SDL_ttf close the SDL_RWops itself. Unreadable bytes fall back to opening by path.
  SDL_RWops* memory =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, pixelSize)
                          : TTF_OpenFont(fontPath_[face].c_str(), pixelSize);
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
  // Sizes are compared after rounding, so a resize that takes a run from 14 to 14.3 pixels
  // rasterizes nothing.
  bool stale = fresh || e.version != label.version || e.runs.size() != label.runCount;
  for (uint32_t i = 0; !stale && i < label.runCount; ++i)
    stale = e.runs[i].pixelSize != PixelSizeOf(list.runs[label.firstRun + i].pixelSize);
  if (stale) Rasterize(label, list, e);
  return e.runs;
}

bool TextCache::Keep(const ui::DrawLabel& label, const ui::DrawList& list) {
  auto it = labels_.find(label.labelId);
  if (it == labels_.end()) return false;
  LabelEntry& e = it->second;
  bool held = e.version == label.version && e.runs.size() == label.runCount;
  for (uint32_t i = 0; held && i < label.runCount; ++i)
    held = e.runs[i].pixelSize == PixelSizeOf(list.runs[label.firstRun + i].pixelSize);
  if (held) e.lastFrame = frame_;
  return held;
}

bool TextCache::Prepare(std::string_view text, float pixelSize, bool bold) {
  if (text.empty()) return false;
  int size = PixelSizeOf(pixelSize);
  RunKey(key_, text, size, bold);
  auto [it, fresh] = prepared_.try_emplace(key_);
  PreparedRun& p = it->second;
  p.lastFrame = frame_;
  // A held run only has its frame stamp renewed, which postpones its eviction.
  if (!fresh) return false;
  // A run that cannot be drawn is kept as such, so it is not tried again and again.
  if (renderer_) {
    p.texture = RasterizeRun(text, size, bold, p.width, p.height);
  } else if ((p.glyphs = RasterizeGlyphs(text, size, bold))) {
    p.width = p.glyphs->w;
    p.height = p.glyphs->h;
  }
  ++preparations_;
  return true;
}

// Size 16, bold, with the text Save gives 16bSave. The letter ends the digits, so size 1 with the
// text 2 (1r2) cannot be mistaken for size 12. TtfTextMeasurer relies on the text coming last.
void TextCache::RunKey(std::string& key, std::string_view text, int pixelSize, bool bold) {
  key = std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  key += text;
}

TextCache::Glyphs TextCache::RasterizeGlyphs(std::string_view text, int pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // A string_view need not end in a NUL, which SDL_ttf needs.
  std::string s(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  return Glyphs(surface, SDL_FreeSurface);
}

TextCache::Texture TextCache::MakeTexture(SDL_Surface* glyphs) {
  Texture texture(SDL_CreateTextureFromSurface(renderer_, glyphs), SDL_DestroyTexture);
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

TextCache::Texture TextCache::RasterizeRun(std::string_view text, int pixelSize, bool bold,
                                           int& width, int& height) {
  width = height = 0;
  if (!renderer_) return nullptr;
  Glyphs glyphs = RasterizeGlyphs(text, pixelSize, bold);
  if (!glyphs) return nullptr;
  width = glyphs->w;
  height = glyphs->h;
  return MakeTexture(glyphs.get());
}

void TextCache::Rasterize(const ui::DrawLabel& label, const ui::DrawList& list, LabelEntry& e) {
  Release(e);
  e.version = label.version;
  e.runs.resize(label.runCount);
  e.owned.resize(label.runCount);
  uint32_t takenAhead = 0;
  for (uint32_t i = 0; i < label.runCount; ++i) {
    const ui::DrawTextRun& run = list.runs[label.firstRun + i];
    RunTexture& out = e.runs[i];
    out.pixelSize = PixelSizeOf(run.pixelSize);
    if (run.text.empty() || !renderer_) continue;
    RunKey(key_, run.text, out.pixelSize, run.bold);
    if (auto it = prepared_.find(key_); it != prepared_.end()) {
      PreparedRun& p = it->second;
      p.lastFrame = frame_;
      // The first label to take the run turns the surface into a texture; the surface is then let
      // go and later labels share that texture.
      if (p.glyphs) {
        p.texture = MakeTexture(p.glyphs.get());
        p.glyphs.reset();
      }
      e.owned[i] = p.texture;
      out.width = p.width;
      out.height = p.height;
      ++takenAhead;
    } else {
      e.owned[i] = RasterizeRun(run.text, out.pixelSize, run.bold, out.width, out.height);
    }
    out.texture = e.owned[i].get();
  }
  // Two of three runs taken ahead still count as a rasterization; three of three do not.
  if (label.runCount == 0 || takenAhead < label.runCount) ++rasterizations_;
}

void TextCache::Release(LabelEntry& e) {
  e.runs.clear();
  e.owned.clear();
}

void TextCache::EndFrame() {
  ++frame_;
  // Eviction is checked every 60 frames: an entry last used at frame 0 is exactly 600 old at frame
  // 600 and stays, then goes at 660.
  if (frame_ % 60 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      Release(it->second);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
  // A label holding a texture taken from here keeps it.
  std::erase_if(prepared_,
                [this](const auto& p) { return frame_ - p.second.lastFrame > kEvictAfterFrames; });
}

void TextCache::Clear() {
  labels_.clear();
  prepared_.clear();
}

}  // namespace platform
