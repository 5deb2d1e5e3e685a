#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Textures of the game's pictures, loaded by name from <dir>/NAME.svg or <dir>/NAME.png.
// An SVG is rasterized at the size it is drawn (so the software renderer copies it without
// scaling), and again when it is drawn half as big again (a larger window), so pictures stay
// sharp without being decoded every time their size changes a little. A missing picture is reported
// once and then reads as null (the quad is drawn in its plain colour).
class ImageCache {
 public:
  // renderer may be null until SetRenderer: pictures can decode ahead (Prefetch) while the
  // window opens, and Get gives no textures yet.
  ImageCache(SDL_Renderer* renderer, std::string directory);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The texture of a picture drawn at about the given size in pixels (0: natural size).
  SDL_Texture* Get(std::string_view name, int drawWidth = 0, int drawHeight = 0);
  // Starts decoding, on worker threads, the pictures of a frame that are not held yet, so the
  // frame's Get calls wait for all of them at once instead of decoding one after another.
  struct Wanted {
    std::string_view name;
    int drawWidth = 0, drawHeight = 0;
  };
  void Prefetch(const std::vector<Wanted>& wanted);
  // Until the decodes of Prefetch have all finished.
  void WaitForPrefetch();
  // Whether a picture drawn at this size is held sharp enough or on its way.
  bool Holds(std::string_view name, int drawWidth, int drawHeight) const;
  void Clear();
  // Textures belong to one renderer: those made so far go; decodes under way stay.
  void SetRenderer(SDL_Renderer* renderer);
  const std::string& directory() const { return directory_; }
  // How many times a picture file was decoded; for tests and benchmarks.
  int loads() const { return loads_; }
  // How many of those were decoded ahead, on a worker, by Prefetch.
  int loadsDecodedAhead() const { return loadsAhead_; }

  // Folder of the shipped pictures.
  static std::string DefaultDirectory();
  // Longer texture edge a picture drawn at this size is rasterized at (0: nominal size).
  static int SizeStep(int drawWidth, int drawHeight);
  static constexpr int kSmallestStep = 64;
  // Largest edge a picture is rasterized at, so a huge quad cannot ask for a huge texture.
  static constexpr int kMaxEdge = 4096;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    bool svg = false;
    bool missing = false;
    int width = 0, height = 0;
    int step = 0;  // longer edge it was rasterized for
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  bool Load(const std::string& name, Entry& e, int drawWidth, int drawHeight, int step);
  // The decoded surface of a picture (null when missing or unreadable); safe on any thread.
  SDL_Surface* Decode(const std::string& name, int drawWidth, int drawHeight, int step,
                      bool& svg) const;
  struct Pending {
    int step = 0;
    std::future<SDL_Surface*> surface;
    bool svg = false;
  };

  SDL_Renderer* renderer_;
  std::string directory_;
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
  // Decodes under way or done, per picture: one per size asked for.
  std::unordered_map<std::string, std::vector<Pending>, NameHash, std::equal_to<>> pending_;
  int loads_ = 0;
  int loadsAhead_ = 0;
};

}  // namespace platform
