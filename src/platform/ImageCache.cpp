/*
 * Turns picture names into textures in two stages: a file is decoded into a surface kept per name,
 * and pictures of an exact size are resampled from it, with composites and tints made from those
 * in turn. Prefetch runs Decode on worker threads; Exact later collects a result that covers its
 * size, waiting if it must, or decodes on the calling thread. Workers read only the directory and
 * the store, while entries, pending decodes and textures are used without a lock, so everything
 * else has to stay on one thread.
 */
#include "platform/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/AssetDirectory.h"
#include "platform/RasterStore.h"

namespace platform {

namespace {

// The surface at exactly width x height: itself when it already is (shared), else resampled.
SDL_Surface* Resampled(SDL_Surface* from, int width, int height) {
  if (!from) return nullptr;
  // The extra reference gives the caller something to free in either case: SDL_FreeSurface
  // destroys a surface only when its last reference goes.
  if (from->w == width && from->h == height) {
    ++from->refcount;
    return from;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (SDL_SoftStretchLinear(from, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
  return out;
}

bool AllOpaque(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// The largest rectangle of fully opaque pixels: per row, the run of opaque pixels above each
// column is a histogram, and its largest rectangle is found with a stack. Every texture made
// looks for one, panels' composites and tints while they open too, so a big picture is looked
// at in blocks of 4 x 4 pixels, opaque when all of theirs are: a rectangle a few pixels short
// of the largest at most, for a fraction of the work.
PixelBox LargestSolid(SDL_Surface* s) {
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return {};
  if (AllOpaque(s)) return {0, 0, s->w, s->h};
  // Up to 4096 pixels are looked at one by one. A 100 x 50 picture has 5000, so it becomes 25 x 12
  // blocks and its last two rows are left out, which can only make the rectangle smaller.
  const int block = 1LL * s->w * s->h <= 64 * 64 ? 1 : 4;
  const int bw = s->w / block, bh = s->h / block;
  std::vector<int> above(size_t(bw), 0), stack;
  std::vector<uint8_t> solid(static_cast<size_t>(bw), 1);
  PixelBox best;  // in blocks
  for (int by = 0; by < bh; ++by) {
    std::fill(solid.begin(), solid.end(), uint8_t{1});
    for (int y = by * block; y < (by + 1) * block; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<ptrdiff_t>(y) * s->pitch);
      for (int bx = 0; bx < bw; ++bx) {
        Uint32 all = 0xFFFFFFFFu;
        for (int k = 0; k < block; ++k) all &= row[bx * block + k];
        solid[size_t(bx)] &= (all >> 24) == 0xFF;
      }
    }
    for (int bx = 0; bx < bw; ++bx)
      above[size_t(bx)] = solid[size_t(bx)] ? above[size_t(bx)] + 1 : 0;
    stack.clear();
    // The stack holds columns of rising height; a lower one ends the bars it pops, and the extra
    // column of height 0 at x = bw ends those left. With heights 2, 3, 1, column 2 pops the 3
    // (area 3) and then the 2, which spans columns 0 and 1 (area 4); the last column pops the 1
    // across all three (area 3), so 4 wins.
    for (int x = 0; x <= bw; ++x) {
      const int height = x < bw ? above[size_t(x)] : 0;
      while (!stack.empty() && above[size_t(stack.back())] >= height) {
        const int top = above[size_t(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const PixelBox box{left, by + 1 - top, x, by + 1};
        if (box.area() > best.area()) best = box;
      }
      stack.push_back(x);
    }
  }
  return {best.x0 * block, best.y0 * block, best.x1 * block, best.y1 * block};
}

// The width and height the root element of an SVG text gives its picture, when both are plain
// numbers or pixels (what SDL_image scales from); false otherwise.
bool NominalSize(std::string_view svg, float& width, float& height) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return false;
  const size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = svg.substr(open, close - open);
  auto attribute = [&](std::string_view key, float& out) {
    for (size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
      // A blank before it: "stroke-width" is not "width".
      if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      size_t i = at + key.size();
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
      const char quote = tag[i++];
      const size_t end = tag.find(quote, i);
      if (end == std::string_view::npos) return false;
      std::string value(tag.substr(i, end - i));
      // "24px" is cut to "24" and accepted, whereas "100%" or "10em" leave text after the number
      // and are refused, as are zero and negative sizes. Decode then tries the width first without
      // a forecast.
      if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
        value.resize(value.size() - 2);
      char* rest = nullptr;
      out = std::strtof(value.c_str(), &rest);
      return rest && rest != value.c_str() && *rest == 0 && out > 0;
    }
    return false;
  };
  return attribute("width", width) && attribute("height", height);
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

ImageCache::~ImageCache() {
  Clear();
}

// A decode may be stretched by up to kStretchServes each way before a bigger one is needed.
bool ImageCache::Serves(const SDL_Surface* s, int width, int height) {
  return s && width <= s->w * kStretchServes && height <= s->h * kStretchServes;
}

// Decides what Prefetch may skip. A decode still running counts, as does a name known to be
// missing, which would otherwise be tried again on every round.
bool ImageCache::Holds(std::string_view name, int drawWidth, int drawHeight) const {
  // As Exact and Prefetch clamp them, or a huge quad would never count as held.
  drawWidth = std::min(drawWidth, kMaxEdge);
  drawHeight = std::min(drawHeight, kMaxEdge);
  if (auto it = entries_.find(name); it != entries_.end()) {
    const Entry& e = it->second;
    // Held when Exact would not decode it again.
    if (e.missing || (e.decoded && (!e.svg || Serves(e.decoded, drawWidth, drawHeight))))
      return true;
  }
  if (auto p = pending_.find(name); p != pending_.end())
    for (const Pending& q : p->second)
      if (q.width >= drawWidth && q.height >= drawHeight) return true;
  return false;
}

// Unlike in Holds, a covering decode that is still running makes this false, because Exact would
// block on it.
bool ImageCache::Ready(std::string_view name, int drawWidth, int drawHeight) const {
  drawWidth = std::min(drawWidth, kMaxEdge);
  drawHeight = std::min(drawHeight, kMaxEdge);
  // Exact takes a decode of a worker that covers the size first, and waits for it.
  bool covered = false;
  if (auto p = pending_.find(name); p != pending_.end())
    for (const Pending& q : p->second)
      if (q.width >= drawWidth && q.height >= drawHeight) {
        // A zero wait only polls. One unfinished decode among those that cover the size is enough
        // for false, since TakePending might pick that very one.
        if (q.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        covered = true;
      }
  if (covered) return true;
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  const Entry& e = it->second;
  return e.missing || (e.decoded && (!e.svg || Serves(e.decoded, drawWidth, drawHeight)));
}

void ImageCache::WaitForPrefetch() {
  for (auto& [name, list] : pending_)
    for (Pending& p : list) p.result.wait();
}

bool ImageCache::Prefetch(const std::vector<Wanted>& wanted, const std::function<bool()>& timeUp) {
  bool started = false;
  for (const Wanted& w : wanted) {
    if (w.name.empty() || Holds(w.name, w.drawWidth, w.drawHeight)) continue;
    // Time is checked only once a decode has been started, so repeated calls get through the list
    // even with no time left, and false means that at least this picture is still to start.
    if (started && timeUp && timeUp()) return false;
    started = true;
    std::string name(w.name);
    Pending& p = pending_[name].emplace_back();
    p.width = std::min(w.drawWidth, kMaxEdge);
    p.height = std::min(w.drawHeight, kMaxEdge);
    int dw = p.width, dh = p.height;
    // A picture that outgrew its decode (a growing effect) gets room to grow into.
    auto held = entries_.find(name);
    float grow = held != entries_.end() && held->second.decoded ? kGrowthHeadroom : 1.0f;
    // The async policy forces a thread of its own; a deferred task would run only inside get(),
    // and Ready would never see it finish.
    p.result = std::async(std::launch::async,
                          [this, name, dw, dh, grow] { return Decode(name, dw, dh, grow); });
  }
  return true;
}

std::string ImageCache::DefaultDirectory() {
  return AssetDirectory("images");
}

// The pointers are nulled so that a second release does nothing and EndFrame can tell released
// pictures by their missing texture.
void ImageCache::Release(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.surface) SDL_FreeSurface(p.surface);
  p.texture = nullptr;
  p.surface = nullptr;
}

// Decode reads store_ on worker threads without a lock, so set the store while no prefetch is
// under way.
void ImageCache::SetStore(std::unique_ptr<RasterStore> store) {
  store_ = std::move(store);
}

// Passes the store copies of the SVG rasters it did not supply itself, along with the names of
// those it did. When there is nothing new, Save is not called at all.
void ImageCache::StoreDecoded() {
  if (!store_) return;
  std::vector<RasterStore::Item> items;
  std::vector<std::string> keep;
  for (auto& [name, e] : entries_) {
    if (!e.svg || !e.decoded || e.key == 0) continue;
    if (e.fromStore) {
      keep.push_back(name);
    } else if (SDL_Surface* copy = SDL_DuplicateSurface(e.decoded)) {
      items.push_back({name, e.key, copy});
    }
  }
  if (!items.empty()) store_->Save(std::move(items), std::move(keep));
}

// Every Picture pointer handed out before becomes invalid, and generation_ goes up with it. Marks
// of missing pictures go too, so their files are looked for again.
void ImageCache::Clear() {
  ++generation_;
  for (auto& [name, e] : entries_) {
    for (auto& p : e.pictures) Release(*p);
    if (e.decoded) SDL_FreeSurface(e.decoded);
  }
  entries_.clear();
  for (auto& [name, list] : pending_)
    for (Pending& p : list) {
      // Blocks until the worker is done, so no decode outlives the cache. Exact and cover may be
      // the same surface holding two references, hence two frees.
      Decoded d = p.result.get();
      if (d.exact) SDL_FreeSurface(d.exact);
      if (d.cover) SDL_FreeSurface(d.cover);
    }
  pending_.clear();
}

// Call this while the old renderer still exists, since its textures are destroyed here. Pending
// decodes go on, as they hold surfaces only; with a null renderer Exact returns nothing.
void ImageCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  ++generation_;
  // The decoded pictures stay: only their textures belong to the old renderer.
  for (auto& [name, e] : entries_) {
    for (auto& p : e.pictures) Release(*p);
    e.pictures.clear();
  }
  renderer_ = renderer;
}

void ImageCache::EndFrame() {
  ++frame_;
  // The sweep runs on every 60th frame, so a picture goes between 1 and 60 frames after it has
  // been unused for kKeepFrames. The entry's decoded surface stays, so the same size can be made
  // again without reading the file.
  if (frame_ % 60 != 0) return;
  for (auto& [name, e] : entries_) {
    auto& list = e.pictures;
    for (auto& p : list)
      if (frame_ - p->lastUse > kKeepFrames) Release(*p);
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& p) { return !p->texture; }),
               list.end());
  }
}

ImageCache::Entry* ImageCache::EntryOf(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
  return &it->second;
}

// Takes over d.cover and either keeps or frees it, so callers must not touch the cover afterwards;
// d.exact stays theirs. The decode with more pixels wins: 128 x 128 replaces 64 x 64, while a 32 x
// 32 one arriving late is dropped.
void ImageCache::TakeDecoded(Entry& e, const Decoded& d) {
  SDL_Surface* cover = d.cover;
  if (!cover) return;
  ++loads_;
  if (d.fromStore) ++loadsFromStore_;
  e.svg = d.svg;
  if (!e.decoded || 1LL * cover->w * cover->h > 1LL * e.decoded->w * e.decoded->h) {
    if (e.decoded) SDL_FreeSurface(e.decoded);
    e.decoded = cover;
    e.key = d.key;
    e.fromStore = d.fromStore;
  } else {
    SDL_FreeSurface(cover);
  }
}

bool ImageCache::TakePending(const std::string& name, Entry& e, int width, int height,
                             Decoded& out) {
  auto it = pending_.find(name);
  if (it == pending_.end()) return false;
  // Decoded for this size, else the smallest one decoded bigger (a window that pops open
  // starts small); the others wait for their own size.
  std::vector<Pending>& list = it->second;
  size_t best = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    const Pending& p = list[i];
    if (p.width == width && p.height == height) {
      best = i;
      break;
    }
    // For 50 x 50 with 40 x 40, 80 x 80 and 200 x 200 pending, the first is too small and 80 x 80
    // is taken as the smaller of the rest.
    if (p.width >= width && p.height >= height &&
        (best == list.size() ||
         1LL * p.width * p.height < 1LL * list[best].width * list[best].height))
      best = i;
  }
  if (best == list.size()) return false;
  out = list[best].result.get();
  list.erase(list.begin() + static_cast<long>(best));
  if (list.empty()) pending_.erase(it);
  if (out.exact && (out.exact->w != width || out.exact->h != height)) {
    SDL_FreeSurface(out.exact);
    out.exact = nullptr;
  }
  if (!out.cover) return false;  // unreadable: decoded again on this thread, which reports it
  ++loadsAhead_;
  TakeDecoded(e, out);
  return true;
}

// True means e.decoded can be used, though it may be smaller than asked: when decoding again
// fails, the older surface stays and is stretched.
bool ImageCache::EnsureDecoded(const std::string& name, Entry& e, int width, int height) {
  // A PNG has a fixed number of pixels, so reading it again for a larger size would gain nothing.
  if (e.decoded && (width <= 0 || height <= 0 || !e.svg || Serves(e.decoded, width, height)))
    return true;
  // Outgrown: decoded again with room to grow into.
  Decoded d = Decode(name, width, height, e.decoded ? kGrowthHeadroom : 1);
  if (d.exact) SDL_FreeSurface(d.exact);
  if (!d.cover) {
    if (!e.decoded) {
      // Set only when nothing was ever decoded. Exact then returns at once, so the files are not
      // searched and the warning is not logged on every frame.
      e.missing = true;
      bool exists = std::filesystem::exists(directory_ + "/" + name + ".svg") ||
                    std::filesystem::exists(directory_ + "/" + name + ".png");
      if (exists)
        engine::Log::Warning("images: cannot read '" + name + "': " + IMG_GetError());
      else
        engine::Log::Warning("images: no picture '" + name + "' in " + directory_);
    }
    return e.decoded != nullptr;
  }
  TakeDecoded(e, d);
  return true;
}

// Owns the surface from here on: it is kept in the picture, or freed once the texture is made or
// has failed. Pictures sit behind unique_ptr, so returned pointers survive the growth of the list.
ImageCache::Picture* ImageCache::Adopt(Entry& e, SDL_Surface* surface, bool keepSurface,
                                       std::optional<PixelBox> solid) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    engine::Log::Warning(std::string("images: cannot make a texture: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++texturesMade_;
  auto& p = *e.pictures.emplace_back(std::make_unique<Picture>());
  p.texture = texture;
  p.width = surface->w;
  p.height = surface->h;
  p.solid = solid ? *solid : LargestSolid(surface);
  p.opaque = p.solid == PixelBox{0, 0, surface->w, surface->h};
  p.id = nextId_++;
  p.lastUse = frame_;
  if (keepSurface)
    p.surface = surface;
  else
    SDL_FreeSurface(surface);
  return &p;
}

const ImageCache::Picture* ImageCache::Exact(std::string_view name, int width, int height) {
  if (name.empty() || !renderer_) return nullptr;
  Entry& e = *EntryOf(name);
  if (e.missing) return nullptr;
  const std::string& key = entries_.find(name)->first;
  if (width <= 0 || height <= 0) {
    if (!e.decoded) {
      Decoded d;
      if (!TakePending(key, e, 0, 0, d) && !EnsureDecoded(key, e, 0, 0)) return nullptr;
      if (d.exact) SDL_FreeSurface(d.exact);
    }
    width = e.decoded->w;
    height = e.decoded->h;
  }
  width = std::min(width, kMaxEdge);
  height = std::min(height, kMaxEdge);
  for (auto& p : e.pictures)
    if (p->shape == 0 && p->baseId == 0 && p->width == width && p->height == height) {
      Touch(*p);
      return p.get();
    }
  Decoded d;
  // After a decode made for a bigger size there is no exact copy, but its cover now sits in the
  // entry and serves the resampling below.
  if (TakePending(key, e, width, height, d) && d.exact) return Adopt(e, d.exact, true, d.solid);
  if (!EnsureDecoded(key, e, width, height)) return nullptr;
  return Adopt(e, Resampled(e.decoded, width, height), true);
}

const ImageCache::Picture* ImageCache::Held(std::string_view name, int width, int height,
                                            uint64_t shape) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  for (auto& p : it->second.pictures)
    if (p->texture && p->shape == shape && p->baseId == 0 && p->width == width &&
        p->height == height) {
      Touch(*p);
      return p.get();
    }
  return nullptr;
}

const ImageCache::Picture* ImageCache::Nearest(std::string_view name, int width, int height) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Picture* best = nullptr;
  long long bestDistance = 0;
  for (auto& p : it->second.pictures) {
    if (!p->texture || p->shape != 0 || p->baseId != 0) continue;
    // Distance is the sum of both edges' differences: for 100 x 100, a held 90 x 90 (20) beats 130
    // x 100 (30). The earlier one wins a tie.
    long long d = std::llabs(1LL * p->width - width) + std::llabs(1LL * p->height - height);
    if (!best || d < bestDistance) {
      best = p.get();
      bestDistance = d;
    }
  }
  if (best) Touch(*best);
  return best;
}

SDL_Texture* ImageCache::Get(std::string_view name, int drawWidth, int drawHeight) {
  const Picture* p = Exact(name, drawWidth, drawHeight);
  return p ? p->texture : nullptr;
}

// The pieces are not compared on a lookup, so shape has to differ whenever their layout does at
// the same size.
const ImageCache::Picture* ImageCache::Composite(std::string_view name, int sourceWidth,
                                                 int sourceHeight, int width, int height,
                                                 const std::vector<Piece>& pieces, uint64_t shape) {
  // 0 is kept for plain pictures; a composite filed under it would be returned by Exact.
  if (shape == 0) shape = 1;
  if (auto it = entries_.find(name); it != entries_.end())
    for (auto& p : it->second.pictures)
      if (p->shape == shape && p->baseId == 0 && p->width == width && p->height == height) {
        Touch(*p);
        return p.get();
      }
  const Picture* source = Exact(name, sourceWidth, sourceHeight);
  if (!source || !source->surface || width <= 0 || height <= 0 || width > kMaxEdge ||
      height > kMaxEdge)
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  SDL_Surface* from = source->surface;
  // Otherwise the blit would blend the source into the empty target instead of copying colour and
  // alpha as they are.
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  for (const Piece& k : pieces) {
    SDL_Rect s{k.sx, k.sy, k.sw, k.sh}, d{k.dx, k.dy, k.dw, k.dh};
    if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > from->w ||
        s.y + s.h > from->h || d.x < 0 || d.y < 0 || d.x + d.w > width || d.y + d.h > height)
      continue;
    if (s.w == d.w && s.h == d.h)
      SDL_BlitSurface(from, &s, out, &d);
    else
      SDL_SoftStretchLinear(from, &s, out, &d);
  }
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
  Picture* p = Adopt(*EntryOf(name), out, true);
  if (p) p->shape = shape;
  return p;
}

// A tint is found by its base picture's id rather than by name and size. Each id is given out
// once, so a tint cannot be taken for that of a later picture that replaced its base.
const ImageCache::Picture* ImageCache::Tinted(std::string_view name, const Picture& base, uint8_t r,
                                              uint8_t g, uint8_t b, uint8_t a) {
  const uint32_t tint = (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
  if (tint == 0xFFFFFFFFu) return &base;
  Entry& e = *EntryOf(name);
  for (auto& p : e.pictures)
    if (p->baseId == base.id && p->tint == tint) {
      Touch(*p);
      return p.get();
    }
  // Tints keep no surface, so a tint cannot serve as the base of another.
  if (!base.surface) return nullptr;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, base.width, base.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // As the blitter modulates: each channel times the colour's, over 255.
  for (int y = 0; y < base.height; ++y) {
    const auto* in =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(base.surface->pixels) +
                                        static_cast<ptrdiff_t>(y) * base.surface->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                         static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < base.width; ++x) {
      Uint32 v = in[x];
      // A channel of 200 under a tint of 128 gives 25600 / 255 = 100, the fraction dropped.
      Uint32 pa = ((v >> 24) * a) / 255, pr = (((v >> 16) & 0xFF) * r) / 255,
             pg = (((v >> 8) & 0xFF) * g) / 255, pb = ((v & 0xFF) * b) / 255;
      to[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
  }
  Picture* p = Adopt(e, out, false);
  if (!p) return nullptr;
  p->baseId = base.id;
  p->tint = tint;
  return p;
}

// Runs on workers as well as on the calling thread, so it must touch no entry. A null cover
// reports failure, a size of 0 skips the exact copy, and an SVG is preferred to a PNG of the same
// name.
ImageCache::Decoded ImageCache::Decode(const std::string& name, int width, int height,
                                       float grow) const {
  std::string svgPath = directory_ + "/" + name + ".svg";
  std::string pngPath = directory_ + "/" + name + ".png";
  Decoded d;
  SDL_Surface* raw = nullptr;
  size_t size = 0;
  if (void* text =
          std::filesystem::exists(svgPath) ? SDL_LoadFile(svgPath.c_str(), &size) : nullptr) {
    d.svg = true;
    // Rasterized covering the size asked for, aspect kept; without a size, at its nominal one.
    auto decode = [&](int w, int h) -> SDL_Surface* {
      SDL_RWops* rw = SDL_RWFromConstMem(text, static_cast<int>(size));
      if (!rw) return nullptr;
      SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
      return out;
    };
    int cw = width, ch = height;
    if (cw > 0 && ch > 0) {
      float g = std::max(grow, 1.0f);
      // Tiny sizes are raised until the longer edge reaches kSmallestStep, so that nearby small
      // sizes can share one decode.
      if (std::max(cw, ch) * g < kSmallestStep) g = float(kSmallestStep) / std::max(cw, ch);
      cw = std::min(kMaxEdge, static_cast<int>(std::ceil(cw * g)));
      ch = std::min(kMaxEdge, static_cast<int>(std::ceil(ch * g)));
      // Fitted to the width or to the height, whichever covers with fewer pixels: often that is
      // the very size asked for, and nothing is resampled. The sizes are foreseen as SDL_image
      // works them out; the other fit is only tried when the first falls short.
      bool byHeight = false;
      float nw, nh;
      if (NominalSize(std::string_view(static_cast<const char*>(text), size), nw, nh)) {
        auto fit = [&](float scale) {
          return std::pair{static_cast<int>(std::ceil(nw * scale)),
                           static_cast<int>(std::ceil(nh * scale))};
        };
        // With a 100 x 50 picture and 100 x 80 to cover, fitting the width gives 100 x 50, too
        // low; fitting the height scales by 1.6 to 160 x 80, so byHeight is chosen. If both cover,
        // fewer pixels win and a tie goes to the width.
        const auto [ww, wh] = fit(static_cast<float>(cw) / nw);
        const auto [hw, hh] = fit(static_cast<float>(ch) / nh);
        const bool widthCovers = ww >= cw && wh >= ch, heightCovers = hw >= cw && hh >= ch;
        byHeight = heightCovers && (!widthCovers || 1LL * hw * hh < 1LL * ww * wh);
      }
      // Filed under what the first try rasterizes from: the same file and fit find it again.
      d.key = RasterStore::Key(text, size, byHeight ? 0 : cw, byHeight ? ch : 0);
      if (store_ && (raw = store_->Load(name, d.key, cw, ch))) d.fromStore = true;
      if (!raw) raw = byHeight ? decode(0, ch) : decode(cw, 0);
      // If the second try fails, the first raster is kept although it is short.
      if (raw && !d.fromStore && (raw->w < cw || raw->h < ch)) {
        if (SDL_Surface* other = byHeight ? decode(cw, 0) : decode(0, ch)) {
          SDL_FreeSurface(raw);
          raw = other;
        }
      }
    } else {
      raw = decode(0, 0);
    }
    SDL_free(text);
  } else if (std::filesystem::exists(pngPath)) {
    // A PNG comes at its own size whatever was asked for, so here the cover may be smaller than
    // the picture wanted.
    raw = IMG_Load(pngPath.c_str());
  }
  if (!raw) return d;
  // What the store read is ARGB8888 already: a screenful of pixels is not copied again.
  if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) {
    d.cover = raw;
  } else {
    d.cover = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }
  if (!d.cover) return d;
  SDL_SetSurfaceBlendMode(d.cover, SDL_BLENDMODE_NONE);
  if (width > 0 && height > 0) {
    // When the cover already has this size, exact is the same surface with a second reference, and
    // the caller owes a free for each.
    d.exact = Resampled(d.cover, width, height);
    // Looked at here, on the worker, rather than when the texture is made.
    d.solid = LargestSolid(d.exact);
  }
  return d;
}

}  // namespace platform
