#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

// Rasterized pictures kept on disk between runs, so that a later start reads the pictures of its
// first frame instead of rasterizing them again. One file per picture holds one rasterization and
// the key of what it was made from (the picture file's bytes, the size asked for, SDL_image's
// version) and a checksum of its pixels; a file with another key, of the wrong length, whose
// pixels do not add up or unreadable reads as absent. A second folder, `shipped`, holds the
// rasterizations the game came with: only read, and looked in first.
class RasterStore {
 public:
  explicit RasterStore(std::string directory, std::string shipped = {});
  // Waits for a write under way.
  ~RasterStore();
  RasterStore(const RasterStore&) = delete;
  RasterStore& operator=(const RasterStore&) = delete;

  // What a rasterization of this picture text, asked for at width x height, is filed under.
  static uint64_t Key(const void* text, size_t size, int width, int height);
  // The rasterization filed for this picture under `key`, ARGB8888 and covering width x height;
  // null when there is none. Safe on any thread.
  SDL_Surface* Load(const std::string& name, uint64_t key, int width, int height) const;

  struct Item {
    std::string name;
    uint64_t key = 0;
    SDL_Surface* surface = nullptr;  // ARGB8888, owned by the store from Save on
  };
  // Files these on a thread of its own (each written whole or not at all); afterwards the folder
  // holds the pictures named in `keep` and these, and no others.
  void Save(std::vector<Item> items, std::vector<std::string> keep);
  // Until the last Save has finished.
  void Wait();

 private:
  static std::string FileOf(const std::string& name);
  std::string PathOf(const std::string& name) const;
  static SDL_Surface* LoadFile(const std::string& path, uint64_t key, int width, int height);
  void Write(const std::vector<Item>& items, const std::vector<std::string>& keep) const;

  std::string directory_;
  std::string shipped_;
  std::thread writer_;
};

}  // namespace platform
