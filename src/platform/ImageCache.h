#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

#include "platform/PixelBox.h"

namespace platform {

class RasterStore;

// Textures of the game's pictures, loaded by name from <dir>/NAME.svg or <dir>/NAME.png.
// Every texture is exactly the size it is drawn, so drawing is a plain copy: SDL's scaled and
// filtered copies are many times slower than straight ones, and a copy cut by a clip gives the
// same pixels as the whole copy. The decoded picture (rasterized covering the largest size asked
// for so far) is kept, and each drawn size is resampled from it once; a picture drawn clearly
// bigger than it was decoded for is decoded again, larger. A missing picture is reported once and
// then reads as null (the quad is drawn in its plain colour).
class ImageCache {
 public:
  // renderer may be null until SetRenderer: pictures can decode ahead (Prefetch) while the
  // window opens, and Get gives no textures yet.
  ImageCache(SDL_Renderer* renderer, std::string directory);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // One texture of a picture, with what drawing it needs to know.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque: copied without blending
    // The largest rectangle of fully opaque pixels (empty when none), in the picture's pixels:
    // what a copy of it hides.
    PixelBox solid;
    uint64_t id = 0;  // never reused, unlike texture addresses

    // Cache bookkeeping.
    uint64_t shape = 0;              // 0: the whole picture; else which pieces a composite holds
    uint64_t baseId = 0;             // tinted: the picture it is a tint of
    uint32_t tint = 0;               // tinted: its RGBA
    SDL_Surface* surface = nullptr;  // pixels, kept to resample or tint from
    int64_t lastUse = 0;
  };

  // The picture rasterized at exactly width x height pixels (0 x 0: its natural size); null when
  // it is missing.
  const Picture* Exact(std::string_view name, int width, int height);
  // A sliced picture: pieces of the picture rasterized at sourceWidth x sourceHeight, each
  // stretched into its place, made once into one texture of width x height. `shape` names the
  // arrangement (equal shapes, equal pieces).
  struct Piece {
    int sx, sy, sw, sh;  // in the source
    int dx, dy, dw, dh;  // in the composite
  };
  const Picture* Composite(std::string_view name, int sourceWidth, int sourceHeight, int width,
                           int height, const std::vector<Piece>& pieces, uint64_t shape);
  // The picture with a colour multiplied in (alpha included), so the software renderer copies it
  // with its fast blend instead of its slow colour-modulating one.
  const Picture* Tinted(std::string_view name, const Picture& base, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a);
  // A texture made before and held now, without making one: the whole picture at exactly
  // width x height (shape 0), or the composite of that shape and size; null when none is held.
  const Picture* Held(std::string_view name, int width, int height, uint64_t shape = 0);
  // The held texture of the whole picture nearest to width x height; null when none is held.
  const Picture* Nearest(std::string_view name, int width, int height);
  // The texture of Exact, for callers that only draw it.
  SDL_Texture* Get(std::string_view name, int drawWidth = 0, int drawHeight = 0);

  // Starts decoding, on worker threads, the pictures of a frame that are not held yet, so the
  // frame's Get calls wait for all of them at once instead of decoding one after another.
  // Stops once `timeUp` says so, after at least one (starting a decode costs a thread); false
  // when some were left for another call.
  struct Wanted {
    std::string_view name;
    int drawWidth = 0, drawHeight = 0;
  };
  bool Prefetch(const std::vector<Wanted>& wanted, const std::function<bool()>& timeUp = {});
  // Until the decodes of Prefetch have all finished.
  void WaitForPrefetch();
  // Whether a picture drawn at this size is held sharp enough or on its way.
  bool Holds(std::string_view name, int drawWidth, int drawHeight) const;
  // Whether a picture drawn at this size can be had without waiting: decoded, its decode
  // finished on a worker, or missing. False while a decode is under way or none was asked for.
  bool Ready(std::string_view name, int drawWidth, int drawHeight) const;
  // A picture drawn again without being looked up: kept as if it had been.
  void Touch(const Picture& p) { const_cast<Picture&>(p).lastUse = frame_; }
  // Changes whenever textures handed out before may be gone (Clear, SetRenderer).
  uint64_t generation() const { return generation_; }
  // A frame ended: sizes, composites and tints not drawn for a while are let go.
  void EndFrame();
  void Clear();
  // Textures belong to one renderer: those made so far go; decodes under way stay.
  void SetRenderer(SDL_Renderer* renderer);
  const std::string& directory() const { return directory_; }
  // How many times a picture file was decoded; for tests and benchmarks.
  int loads() const { return loads_; }
  // How many of those were decoded ahead, on a worker, by Prefetch.
  int loadsDecodedAhead() const { return loadsAhead_; }
  // How many of those were read from the store rather than rasterized.
  int loadsFromStore() const { return loadsFromStore_; }
  // Rasterizations are looked for in `store` before a picture is rasterized (set it before any
  // decode starts); StoreDecoded files those made since.
  void SetStore(std::unique_ptr<RasterStore> store);
  // Files in the store, on a thread of its own, the pictures decoded so far that it does not
  // hold yet; the store keeps only those and the ones it held of them.
  void StoreDecoded();
  // How many textures were made (sizes, composites, tints); for tests and benchmarks.
  int64_t texturesMade() const { return texturesMade_; }

  // Folder of the shipped pictures.
  static std::string DefaultDirectory();
  // The smallest edge a picture is decoded at, so a growing effect does not start with a long
  // series of decodes.
  static constexpr int kSmallestStep = 64;
  // Largest edge a picture is rasterized at, so a huge quad cannot ask for a huge texture.
  static constexpr int kMaxEdge = 4096;
  // A decoded picture serves sizes up to this much bigger than itself (resampled).
  static constexpr float kStretchServes = 1.25f;
  // A picture that outgrew its decode is decoded again this much bigger than asked, so an
  // animation from small to full size costs a few decodes.
  static constexpr float kGrowthHeadroom = 1.5f;
  // Frames a size, composite or tint is kept after it was last drawn.
  static constexpr int64_t kKeepFrames = 300;

 private:
  struct Entry {
    bool svg = false;
    bool missing = false;
    SDL_Surface* decoded = nullptr;  // the largest decode so far, ARGB8888
    uint64_t key = 0;                // decoded's key in the store
    bool fromStore = false;          // decoded was read from the store
    std::vector<std::unique_ptr<Picture>> pictures;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  struct Decoded {
    SDL_Surface* cover = nullptr;  // covering the size asked for, aspect kept
    SDL_Surface* exact = nullptr;  // resampled to exactly that size (may be cover itself)
    bool svg = false;
    PixelBox solid;    // the largest opaque rectangle of exact
    uint64_t key = 0;  // what the store files the cover under (0: not an SVG fitted to a size)
    bool fromStore = false;
  };
  struct Pending {
    int width = 0, height = 0;
    std::future<Decoded> result;
  };

  Entry* EntryOf(std::string_view name);
  // The decoded picture, made to cover width x height; false when the picture is missing.
  bool EnsureDecoded(const std::string& name, Entry& e, int width, int height);
  // Counts the decode and keeps its cover when it is the largest so far.
  void TakeDecoded(Entry& e, const Decoded& d);
  // The decode of a worker asked for with this size, or null.
  bool TakePending(const std::string& name, Entry& e, int width, int height, Decoded& out);
  // `solid` when already known; else the surface is looked at.
  Picture* Adopt(Entry& e, SDL_Surface* surface, bool keepSurface,
                 std::optional<PixelBox> solid = std::nullopt);
  // Safe on any thread. `grow` enlarges the decode beyond the size asked for.
  Decoded Decode(const std::string& name, int width, int height, float grow) const;
  static bool Serves(const SDL_Surface* s, int width, int height);
  void Release(Picture& p);

  SDL_Renderer* renderer_;
  std::string directory_;
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
  // Decodes under way or done, per picture: one per size asked for.
  std::unordered_map<std::string, std::vector<Pending>, NameHash, std::equal_to<>> pending_;
  int loads_ = 0;
  int loadsAhead_ = 0;
  int loadsFromStore_ = 0;
  std::unique_ptr<RasterStore> store_;
  int64_t texturesMade_ = 0;
  int64_t frame_ = 0;
  uint64_t nextId_ = 1;
  uint64_t generation_ = 0;
};

}  // namespace platform
