/*
 * Reads and writes picture files made of a Header followed by tightly packed ARGB8888 rows. Load
 * tries the shipped folder, then the store's own, and accepts a file only if header, length and
 * checksum agree. Save hands its items to a writer thread, which writes them, frees the surfaces
 * and prunes the folder. One writer runs at a time, because Save and the destructor first wait for
 * the last one.
 */
#include "platform/RasterStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr char kMagic[4] = {'Z', 'R', 'S', 'T'};
// Changes whenever what is filed or how a picture is rasterized for a size changes.
constexpr uint32_t kFormat = 2;
constexpr const char* kSuffix = ".raster";

// Written and read as raw memory, so the layout is the file format: 4 + 4 + 8 + 4 + 4 + 8 = 32
// bytes, without padding. A change here needs a new kFormat.
struct Header {
  char magic[4];
  uint32_t format;
  uint64_t key;
  uint32_t width, height;
  uint64_t sum;  // of the pixels, row by row (Sum)
};

// Feeds the eight bytes of v into h, lowest first, with the same step Key applies to each byte of
// the text.
uint64_t Mix(uint64_t h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xFF;
    h *= 0x100000001B3ULL;
  }
  return h;
}

// Goes on over one row of pixels: a few multiplies per eight bytes, so checking a whole screen
// costs a fraction of reading it.
uint64_t Sum(uint64_t h, const Uint8* row, size_t bytes) {
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t v;
    std::memcpy(&v, row + i, 8);
    h = (h ^ v) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ row[i]) * 0x100000001B3ULL;
  return h;
}

constexpr uint64_t kSumSeed = 0x6A09E667F3BCC908ULL;

}  // namespace

RasterStore::RasterStore(std::string directory, std::string shipped)
    : directory_(std::move(directory)), shipped_(std::move(shipped)) {}

RasterStore::~RasterStore() {
  Wait();
}

uint64_t RasterStore::Key(const void* text, size_t size, int width, int height) {
  uint64_t h = 0xCBF29CE484222325ULL;
  const auto* bytes = static_cast<const unsigned char*>(text);
  for (size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 0x100000001B3ULL;
  }
  const SDL_version* image = IMG_Linked_Version();
  h = Mix(h, size);
  // Width goes in the upper half and height in the lower, so 200 x 100 and 100 x 200 give
  // different values.
  h = Mix(h, (uint64_t(uint32_t(width)) << 32) | uint32_t(height));
  h = Mix(h, (uint64_t(image->major) << 16) | (uint64_t(image->minor) << 8) | image->patch);
  return Mix(h, kFormat);
}

// Slashes become underscores to keep the folder flat: "ui/logo.png" is filed as
// "ui_logo.png.raster".
std::string RasterStore::FileOf(const std::string& name) {
  std::string file = name;
  std::replace(file.begin(), file.end(), '/', '_');
  return file + kSuffix;
}

std::string RasterStore::PathOf(const std::string& name) const {
  return directory_ + "/" + FileOf(name);
}

SDL_Surface* RasterStore::Load(const std::string& name, uint64_t key, int width, int height) const {
  if (!shipped_.empty())
    if (SDL_Surface* s = LoadFile(shipped_ + "/" + FileOf(name), key, width, height)) return s;
  return LoadFile(PathOf(name), key, width, height);
}

SDL_Surface* RasterStore::LoadFile(const std::string& path, uint64_t key, int width, int height) {
  // Plain stdio: SDL would note a missing file as an error of this worker thread, kept for good.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  SDL_Surface* out = nullptr;
  Header h{};
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size limits come before the allocation, so a damaged header cannot ask for a huge surface.
  // The length must match exactly: 100 x 50 pixels need 32 + 20000 = 20032 bytes. The product is
  // taken in uintmax_t to avoid 32-bit overflow.
  if (!ec && std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, kMagic, 4) == 0 &&
      h.format == kFormat && h.key == key && int(h.width) >= width && int(h.height) >= height &&
      h.width <= 16384 && h.height <= 16384 &&
      size == sizeof h + uintmax_t(h.width) * h.height * 4) {
    out = SDL_CreateRGBSurfaceWithFormat(0, int(h.width), int(h.height), 32,
                                         SDL_PIXELFORMAT_ARGB8888);
    bool read = out != nullptr;
    uint64_t sum = kSumSeed;
    for (int y = 0; read && y < out->h; ++y) {
      Uint8* row = static_cast<Uint8*>(out->pixels) + ptrdiff_t(y) * out->pitch;
      read = std::fread(row, size_t(out->w) * 4, 1, f) == 1;
      sum = Sum(sum, row, size_t(out->w) * 4);
    }
    // The sum is known only after the last row, so a surface already filled is thrown away on a
    // mismatch.
    if ((!read || sum != h.sum) && out) {
      SDL_FreeSurface(out);
      out = nullptr;
    }
  }
  std::fclose(f);
  return out;
}

void RasterStore::Wait() {
  if (writer_.joinable()) writer_.join();
}

void RasterStore::Save(std::vector<Item> items, std::vector<std::string> keep) {
  // Assigning to a thread that is still joinable would end the process, and two writers could
  // touch the same files.
  Wait();
  writer_ = std::thread([this, items = std::move(items), keep = std::move(keep)]() mutable {
    Write(items, keep);
    // Frees every surface, including those Write skipped or failed to file.
    for (Item& item : items) SDL_FreeSurface(item.surface);
  });
}

void RasterStore::Write(const std::vector<Item>& items,
                        const std::vector<std::string>& keep) const {
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  std::vector<std::string> kept;
  for (const std::string& name : keep) kept.push_back(FileOf(name));
  for (const Item& item : items) {
    const SDL_Surface* s = item.surface;
    // A skipped item does not enter kept, so its earlier file is pruned below unless keep names
    // it.
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) continue;
    const std::string path = PathOf(item.name), part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) continue;
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.format = kFormat;
    h.key = item.key;
    h.width = uint32_t(s->w);
    h.height = uint32_t(s->h);
    h.sum = kSumSeed;
    for (int y = 0; y < s->h; ++y)
      h.sum = Sum(h.sum, static_cast<const Uint8*>(s->pixels) + ptrdiff_t(y) * s->pitch,
                  size_t(s->w) * 4);
    bool written = std::fwrite(&h, sizeof h, 1, f) == 1;
    for (int y = 0; written && y < s->h; ++y)
      written = std::fwrite(static_cast<const Uint8*>(s->pixels) + ptrdiff_t(y) * s->pitch,
                            size_t(s->w) * 4, 1, f) == 1;
    // fclose stands first so that it runs even after a failed write; it also reports errors from
    // flushing the buffer.
    written = std::fclose(f) == 0 && written;
    // Renamed over the old file only once whole: a run that ends mid-write leaves the old one.
    if (written) std::filesystem::rename(part, path, ec);
    if (!written || ec) std::filesystem::remove(part, ec);
    if (written && !ec) kept.push_back(FileOf(item.name));
  }
  // Pictures the first frame no longer shows go.
  for (const auto& file : std::filesystem::directory_iterator(directory_, ec)) {
    const std::string name = file.path().filename().string();
    // Only names ending in the suffix are candidates, so other files in the folder stay.
    if (name.size() > std::strlen(kSuffix) &&
        name.compare(name.size() - std::strlen(kSuffix), std::string::npos, kSuffix) == 0 &&
        std::find(kept.begin(), kept.end(), name) == kept.end())
      std::filesystem::remove(file.path(), ec);
  }
}

}  // namespace platform
