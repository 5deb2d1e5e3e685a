#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Textures of the game's pictures, loaded by name from <dir>/NAME.svg or <dir>/NAME.png.
// An SVG is rasterized again at a larger size when it is drawn bigger than it was last
// rasterized, so pictures stay sharp on big windows. A missing picture is reported once and
// then reads as null (the quad is drawn in its plain colour).
class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, std::string directory);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The texture of a picture drawn at about the given size in pixels (0: natural size).
  SDL_Texture* Get(std::string_view name, int drawWidth = 0, int drawHeight = 0);
  void Clear();
  const std::string& directory() const { return directory_; }
  // How many times a picture file was decoded; for tests and benchmarks.
  int loads() const { return loads_; }

  // Folder of the shipped pictures.
  static std::string DefaultDirectory();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    bool svg = false;
    bool missing = false;
    int width = 0, height = 0;
    // Largest size it was asked for when last rasterized.
    int askedWidth = 0, askedHeight = 0;
  };
  bool Load(const std::string& name, Entry& e, int drawWidth, int drawHeight);

  SDL_Renderer* renderer_;
  std::string directory_;
  std::unordered_map<std::string, Entry> entries_;
  int loads_ = 0;
};

}  // namespace platform
