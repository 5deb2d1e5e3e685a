#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Fonts through SDL2_ttf and the rasterized textures of labels, keyed by label id. A label is
// rasterized again only when its version changes (text, size, style, colour or width) or it is
// drawn at another pixel size (the window was resized); alpha is applied at draw time.
//
// Runs can also be rasterized ahead, by what they show (text, pixel size, weight), for labels
// not drawn yet: a label drawn later with such a run takes that texture instead of rasterizing,
// even a label made only then (a row built when its window opens).
class TextCache {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Needs TTF_Init. renderer may be null for measuring only (until SetRenderer).
  explicit TextCache(SDL_Renderer* renderer, std::string regularFont = kRegularFont,
                     std::string boldFont = kBoldFont);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Whether both font files opened.
  bool ok() const { return ok_; }
  // The font at a pixel size (at least 1); null when the font file is missing.
  TTF_Font* Font(int pixelSize, bool bold);

  struct RunTexture {
    SDL_Texture* texture = nullptr;  // white glyphs, tinted at draw time; null for empty text
    int width = 0, height = 0;
    int pixelSize = 0;
  };
  // The run textures of a label of `list`, one per run, rasterized when needed.
  const std::vector<RunTexture>& Get(const ui::DrawLabel& label, const ui::DrawList& list);
  // Whether the label is held at its version and sizes, so drawing it now rasterizes nothing;
  // if so, it is kept as if drawn now (a hidden label that is to be ready when shown).
  bool Keep(const ui::DrawLabel& label, const ui::DrawList& list);
  // Rasterizes one run ahead (see above), unless it is held already; returns whether it did.
  // A run rasterized ahead and not taken by a label, nor asked for again, goes after a while.
  // Without a renderer its glyphs are kept, and become a texture when a label drawn with one takes
  // them.
  bool Prepare(std::string_view text, float pixelSize, bool bold);
  // Drops the textures of labels that were not drawn for a while; call once per frame.
  void EndFrame();
  void Clear();
  // Textures belong to one renderer: the labels rasterized so far are dropped, and the runs
  // rasterized ahead for another renderer (not those rasterized while there was none).
  void SetRenderer(SDL_Renderer* renderer);

  // Labels rasterized so far (a label with several runs counts once); runs rasterized ahead
  // are not counted here, nor are labels whose runs were all rasterized ahead.
  int64_t rasterizations() const { return rasterizations_; }
  // Runs rasterized ahead so far, and how many of them are held now.
  int64_t preparations() const { return preparations_; }
  size_t preparedRuns() const { return prepared_.size(); }
  size_t cachedLabels() const { return labels_.size(); }

  static int PixelSizeOf(float pixelSize);
  // What a run is known by (pixel size, weight, text), written into `key`; it ends with the text.
  static void RunKey(std::string& key, std::string_view text, int pixelSize, bool bold);

 private:
  using Texture = std::shared_ptr<SDL_Texture>;
  struct LabelEntry {
    uint64_t version = 0;
    std::vector<RunTexture> runs;
    std::vector<Texture> owned;  // the textures of runs, shared with prepared_ when taken there
    int64_t lastFrame = 0;
  };
  using Glyphs = std::shared_ptr<SDL_Surface>;
  struct PreparedRun {
    Texture texture;
    Glyphs glyphs;  // rasterized while there was no renderer; its texture is made when taken
    int width = 0, height = 0;
    int64_t lastFrame = 0;
  };
  void Rasterize(const ui::DrawLabel& label, const ui::DrawList& list, LabelEntry& e);
  // White glyphs of a run; null for empty text or when it cannot be drawn.
  Glyphs RasterizeGlyphs(std::string_view text, int pixelSize, bool bold);
  Texture MakeTexture(SDL_Surface* glyphs);
  Texture RasterizeRun(std::string_view text, int pixelSize, bool bold, int& width, int& height);
  static void Release(LabelEntry& e);

  SDL_Renderer* renderer_;
  std::string fontPath_[2];
  // The font files' bytes, read once (FontBytes) and shared by the fonts opened from them.
  std::shared_ptr<const std::vector<char>> fontBytes_[2];
  bool ok_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<uint64_t, LabelEntry> labels_;
  std::unordered_map<std::string, PreparedRun> prepared_;
  std::string key_;  // scratch for lookups
  int64_t frame_ = 0;
  int64_t rasterizations_ = 0;
  int64_t preparations_ = 0;
};

}  // namespace platform
