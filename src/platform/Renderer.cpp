#include "platform/Renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/ImageCache.h"
#include "platform/TextCache.h"

namespace platform {

namespace {

Uint8 ToByte(float v) {
  if (!(v > 0)) return 0;  // NaN included
  if (v >= 1) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
}

SDL_Color ToColor(const engine::Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Run textures wider than the layout measured are shrunk into their box; centred vertically
// in the run's line box, along the label's own down axis.
SDL_FRect RunDestination(const ui::DrawLabel& label, const ui::DrawTextRun& run,
                         const TextCache::RunTexture& t, float sinA, float cosA) {
  float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  float boxW = run.width * label.scaleX;
  if (boxW > 0 && w > boxW + 0.5f) {
    h *= boxW / w;
    w = boxW;
  }
  float dy = (run.height * label.scaleY - h) * 0.5f;
  return SDL_FRect{run.position.x - dy * sinA, run.position.y + dy * cosA, w, h};
}

// How far a label's outline reaches past its glyphs, in pixels.
float RimOf(const ui::DrawLabel& label) {
  return label.outlineWidth > 0 ? std::max(1.0f, label.outlineWidth * label.scaleY) : 0;
}

// Hash of the bytes of what decides a command's pixels (types without padding), eight at a time.
struct Look {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void Add(const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    size_t i = 0;
    for (; i + 8 <= sizeof(T); i += 8) Mix(p + i, 8);
    if (i < sizeof(T)) Mix(p + i, sizeof(T) - i);
  }
  void Mix(const unsigned char* p, size_t n) {
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
};

// Pixels that a box of float corners can touch (rounding and filtering included).
PixelBox Around(float x0, float y0, float x1, float y1) {
  if (!std::isfinite(x0 + y0 + x1 + y1)) return {};
  auto lo = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e6f))) - 1; };
  auto hi = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e6f))) + 1; };
  return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

int Round(float v) {
  return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
}

// A size to 1/256 of a pixel: what float noise in the corners it was worked out from leaves.
float Steady(float v) {
  return std::round(v * 256.f) / 256.f;
}

// floor(a / b) for b > 0.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

constexpr PixelBox kEverywhere{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};

bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : renderer_(renderer), images_(images), texts_(texts) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
    bakeTints_ = info.name && std::strcmp(info.name, "software") == 0;
}

void Renderer::Clear(engine::Color c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  sdlClipKnown_ = true;
  sdlClipOn_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
}

void Renderer::Draw(const ui::DrawList& list) {
  Resolve(list, scratch_);
  sdlClipKnown_ = false;
  for (const Span& s : spans_)
    for (uint32_t k = s.first; k < s.first + s.count; ++k) Run(blits_[k], nullptr);
  ClipTo(nullptr);
}

void Renderer::Measure(const ui::DrawList& list, std::vector<DamageTracker::Item>& out) {
  Resolve(list, out);
}

void Renderer::Resolve(const ui::DrawList& list, std::vector<DamageTracker::Item>& items) {
  if (imagesGeneration_ != images_.generation()) {
    Forget();
    imagesGeneration_ = images_.generation();
  }
  // Baked label runs not drawn for a few seconds go (a changed text leaves its old ones).
  if (++frame_ % 60 == 0) {
    for (auto it = baked_.begin(); it != baked_.end();) {
      if (frame_ - it->second.lastUse > 180) {
        SDL_DestroyTexture(it->second.texture);
        it = baked_.erase(it);
      } else {
        ++it;
      }
    }
  }
  NoteMotion(list);
  lastBlits_.swap(blits_);
  lastMemos_.swap(memos_);
  blits_.clear();
  vertices_.clear();
  memos_.assign(list.commands.size(), Memo{});
  spans_.assign(list.commands.size(), Span{});
  items.assign(list.commands.size(), DamageTracker::Item{});
  // Quads unchanged since the last frame take what they were resolved into; the others'
  // pictures seen for the first time (the first frame, a panel's first opening) start decoding
  // side by side on worker threads, and labels are rasterized meanwhile.
  fresh_.clear();
  for (size_t c = 0; c < list.commands.size();) {
    const ui::DrawCommand& cmd = list.commands[c];
    if (cmd.kind != ui::DrawCommand::Kind::Quad || cmd.index >= list.quads.size()) {
      ++c;
      continue;
    }
    const size_t pieces = PiecesEnd(list, c);
    if (size_t next = Reuse(list, c, pieces, items); next != c) {
      c = next;
      continue;
    }
    fresh_.push_back(c);
    c = pieces;
  }
  wanted_.clear();
  for (size_t c : fresh_) Want(list, c);
  if (!wanted_.empty()) images_.Prefetch(wanted_);
  for (size_t c = 0; c < list.commands.size(); ++c) {
    const ui::DrawCommand& cmd = list.commands[c];
    if (cmd.kind != ui::DrawCommand::Kind::Label || cmd.index >= list.labels.size()) continue;
    const ui::DrawLabel& label = list.labels[cmd.index];
    Span span{static_cast<uint32_t>(blits_.size()), 0};
    ResolveLabel(label, list);
    span.count = static_cast<uint32_t>(blits_.size()) - span.first;
    spans_[c] = span;
    Look extra;
    extra.Add(label.labelId);
    extra.Add(label.version);
    Finish(items[c], span, extra.h);
  }
  for (size_t c : fresh_)
    for (size_t e = c, pieces = PiecesEnd(list, c); e < pieces;) e = ResolveQuads(list, e, items);
}

void Renderer::NoteMotion(const ui::DrawList& list) {
  // Lists drawn without a game running (tests of the renderer) are a frame each.
  const int64_t frame = engine::Engine::exists() ? engine::Time::frameCount() : --ownFrames_;
  if (frame != motionFrame_) {
    lastMotion_.swap(motion_);
    motionFrame_ = frame;
  }
  motion_.assign(list.commands.size(), Motion{});
  for (size_t c = 0; c < list.commands.size(); ++c) {
    const ui::DrawCommand& cmd = list.commands[c];
    if (cmd.kind != ui::DrawCommand::Kind::Quad || cmd.index >= list.quads.size()) continue;
    const ui::DrawQuad& q = list.quads[cmd.index];
    if (q.texture.empty()) continue;
    Motion& m = motion_[c];
    m.texture = std::hash<std::string_view>()(q.texture) | 1;
    std::memcpy(m.corners, q.corners, sizeof(m.corners));
  }
}

size_t Renderer::ResolveQuads(const ui::DrawList& list, size_t c,
                              std::vector<DamageTracker::Item>& items) {
  const ui::DrawCommand& cmd = list.commands[c];
  const size_t pieces = PiecesEnd(list, c);
  Span span{static_cast<uint32_t>(blits_.size()), 0};
  size_t end = pieces;
  // Moved or resized since the last frame: an animation, which may draw from the textures it
  // has until it rests. Unchanged, it rests, and gets the texture of its size.
  const ui::DrawQuad& quad = list.quads[cmd.index];
  const Motion* last = c < lastMotion_.size() ? &lastMotion_[c] : nullptr;
  moving_ = last && c < motion_.size() && last->texture != 0 &&
            last->texture == motion_[c].texture &&
            std::memcmp(last->corners, quad.corners, sizeof(quad.corners)) != 0;
  standIn_ = false;
  if (end - c < 2 || !ResolveSliced(list, c, end)) {
    end = c + 1;
    ResolveQuad(quad);
  }
  moving_ = false;
  span.count = static_cast<uint32_t>(blits_.size()) - span.first;
  spans_[c] = span;
  Finish(items[c], span, 0);
  bool keep = true;
  for (uint32_t k = span.first; k < span.first + span.count; ++k)
    keep = keep && blits_[k].kind != Blit::Kind::Geometry;
  for (size_t i = c; i < pieces && keep; ++i) {
    Memo& m = memos_[i];
    const ui::DrawQuad& q = list.quads[list.commands[i].index];
    m.valid = true;
    m.standIn = standIn_;
    m.texture.assign(q.texture.data(), q.texture.size());
    m.quad = q;
    m.quad.texture = {};
    m.pieces = static_cast<uint32_t>(pieces - i);
    m.consumed = i == c ? static_cast<uint32_t>(end - c) : 1;
    m.span = i == c ? span : Span{};
    m.item = items[i];
  }
  // The other pieces were drawn with the first: nothing of their own.
  return end;
}

bool Renderer::SameQuad(const ui::DrawQuad& q, const Memo& m) {
  const ui::DrawQuad& o = m.quad;
  if (!m.valid || q.vertexCount != o.vertexCount || !SameColor(q.color, o.color) ||
      !(q.clip == o.clip) || q.texture != m.texture)
    return false;
  for (int k = 0; k < 4; ++k)
    if (q.corners[k].x != o.corners[k].x || q.corners[k].y != o.corners[k].y) return false;
  for (int k = 0; k < q.vertexCount && k < 7; ++k) {
    const ui::DrawVertex &a = q.vertices[k], &b = o.vertices[k];
    if (a.position.x != b.position.x || a.position.y != b.position.y || a.uv.x != b.uv.x ||
        a.uv.y != b.uv.y)
      return false;
  }
  return true;
}

size_t Renderer::Reuse(const ui::DrawList& list, size_t c, size_t piecesEnd,
                       std::vector<DamageTracker::Item>& items) {
  if (piecesEnd > lastMemos_.size()) return c;
  const Memo& first = lastMemos_[c];
  if (!first.valid || first.standIn || first.pieces != piecesEnd - c) return c;
  for (size_t i = c; i < piecesEnd; ++i)
    if (!SameQuad(list.quads[list.commands[i].index], lastMemos_[i])) return c;
  Span span{static_cast<uint32_t>(blits_.size()), first.span.count};
  for (uint32_t k = first.span.first; k < first.span.first + first.span.count; ++k) {
    const Blit& b = blits_.emplace_back(lastBlits_[k]);
    if (b.picture) images_.Touch(*b.picture);
  }
  const size_t end = c + first.consumed;
  for (size_t i = c; i < piecesEnd; ++i) {
    // Pieces drawn on their own come next, and look at their last memo again.
    if (i < end)
      memos_[i] = std::move(lastMemos_[i]);
    else
      memos_[i] = lastMemos_[i];
    if (i < end) items[i] = memos_[i].item;
  }
  memos_[c].span = span;
  spans_[c] = span;
  return end;
}

void Renderer::Finish(DamageTracker::Item& item, const Span& span, uint64_t extraLook) {
  Look look;
  look.Add(extraLook);
  PixelBox box, cover;
  bool scaled = false;
  for (uint32_t i = span.first; i < span.first + span.count; ++i) {
    const Blit& b = blits_[i];
    if (PixelBox c = Hides(b); c.area() > cover.area()) cover = c;
    look.Add(b.kind);
    look.Add(b.blend);
    look.Add(b.color);
    look.Add(b.clipped);
    if (b.clipped) look.Add(b.clip);
    look.Add(b.flip);
    look.Add(b.angle);
    if (b.textureId)
      look.Add(b.textureId);
    else
      look.Add(b.texture);
    PixelBox extent;
    switch (b.kind) {
      case Blit::Kind::Fill:
      case Blit::Kind::Copy:
        look.Add(b.src);
        look.Add(b.dst);
        extent = {b.dst.x, b.dst.y, b.dst.x + b.dst.w, b.dst.y + b.dst.h};
        break;
      case Blit::Kind::Stretch:
        look.Add(b.src);
        look.Add(b.fdst);
        extent = Around(b.fdst.x, b.fdst.y, b.fdst.x + b.fdst.w, b.fdst.y + b.fdst.h);
        scaled = true;
        break;
      case Blit::Kind::Turn: {
        look.Add(b.src);
        look.Add(b.fdst);
        // The corners of the copy turned about its top-left, as SDL turns it.
        double rad = b.angle * M_PI / 180.0;
        float s = static_cast<float>(std::sin(rad)), co = static_cast<float>(std::cos(rad));
        float xs[4] = {0, b.fdst.w, b.fdst.w, 0}, ys[4] = {0, 0, b.fdst.h, b.fdst.h};
        float x0 = b.fdst.x, x1 = x0, y0 = b.fdst.y, y1 = y0;
        for (int k = 0; k < 4; ++k) {
          float x = b.fdst.x + xs[k] * co - ys[k] * s, y = b.fdst.y + xs[k] * s + ys[k] * co;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        extent = Around(x0, y0, x1, y1);
        scaled = true;
        break;
      }
      case Blit::Kind::Geometry: {
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        for (uint32_t v = b.firstVertex; v < b.firstVertex + b.vertexCount; ++v) {
          const SDL_Vertex& vx = vertices_[v];
          look.Add(vx);
          if (v == b.firstVertex) x0 = x1 = vx.position.x, y0 = y1 = vx.position.y;
          x0 = std::min(x0, vx.position.x), x1 = std::max(x1, vx.position.x);
          y0 = std::min(y0, vx.position.y), y1 = std::max(y1, vx.position.y);
        }
        extent = Around(x0, y0, x1, y1);
        scaled = true;
        break;
      }
    }
    if (b.clipped) extent = extent.Intersect(b.clip);
    if (!extent.empty()) box = box.Union(extent);
  }
  item.look = look.h;
  item.box = box;
  item.scaled = scaled;
  item.cover = cover;
}

PixelBox Renderer::Hides(const Blit& b) {
  // Only straight copies and fills at full alpha replace what is under them.
  const bool replaces = b.blend == SDL_BLENDMODE_NONE || b.blend == SDL_BLENDMODE_BLEND;
  if (!replaces || b.color.a != 255) return {};
  PixelBox d{b.dst.x, b.dst.y, b.dst.x + b.dst.w, b.dst.y + b.dst.h};
  if (b.kind == Blit::Kind::Copy) {
    if (!b.picture) return {};
    const PixelBox& solid = b.picture->solid;
    const int dx = b.dst.x - b.src.x, dy = b.dst.y - b.src.y;
    d = d.Intersect({solid.x0 + dx, solid.y0 + dy, solid.x1 + dx, solid.y1 + dy});
  } else if (b.kind != Blit::Kind::Fill) {
    return {};
  }
  if (b.clipped) d = d.Intersect(b.clip);
  return d.empty() ? PixelBox{} : d;
}

bool Renderer::UprightOf(const ui::DrawQuad& q, Upright& out) {
  if (q.vertexCount != 4) return false;
  const ui::DrawVertex* v = q.vertices;
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  // Corners in the toolkit's order: bottom-left, top-left, top-right, bottom-right.
  bool upright = same(v[0].position.x, v[1].position.x) && same(v[2].position.x, v[3].position.x) &&
                 same(v[1].position.y, v[2].position.y) && same(v[0].position.y, v[3].position.y) &&
                 same(v[0].uv.x, v[1].uv.x) && same(v[2].uv.x, v[3].uv.x) &&
                 same(v[1].uv.y, v[2].uv.y) && same(v[0].uv.y, v[3].uv.y);
  if (!upright) return false;
  // Texture v grows upward from the bottom row; texel rows grow downward.
  out = {v[1].position.x, v[2].position.x, v[1].position.y, v[0].position.y,
         v[1].uv.x,       v[2].uv.x,       1 - v[1].uv.y,   1 - v[0].uv.y};
  return std::isfinite(out.x0 + out.x1 + out.yTop + out.yBottom + out.u0 + out.u1 + out.tTop +
                       out.tBottom);
}

bool Renderer::CopyGeometry(const Upright& u, int& width, int& height, int& originX, int& originY,
                            bool& single) {
  if (!(u.x1 > u.x0) || !(u.yBottom > u.yTop) || !(u.u1 > u.u0) || !(u.tBottom > u.tTop))
    return false;  // flipped or empty
  const float wf = (u.x1 - u.x0) / (u.u1 - u.u0), hf = (u.yBottom - u.yTop) / (u.tBottom - u.tTop);
  const float ox = u.x0 - u.u0 * wf, oy = u.yTop - u.tTop * hf;
  constexpr float e = 1e-4f;
  single = u.u0 >= -e && u.u1 <= 1 + e && u.tTop >= -e && u.tBottom <= 1 + e;
  originX = Round(ox);
  originY = Round(oy);
  if (single) {
    // The whole texture spans the same whole pixels as the quad would drawn whole, so a
    // picture fills its snapped rectangle exactly.
    width = Round(ox + wf) - originX;
    height = Round(oy + hf) - originY;
  } else {
    // A repeat's size is a scale, the same wherever it is drawn: one on a half pixel would
    // round either way with the float noise of where it is (a backdrop sliding in with its
    // panel), and get a texture of each size.
    width = Round(Steady(wf));
    height = Round(Steady(hf));
  }
  return width >= 1 && height >= 1 && width <= ImageCache::kMaxEdge &&
         height <= ImageCache::kMaxEdge;
}

size_t Renderer::PiecesEnd(const ui::DrawList& list, size_t c) {
  const ui::DrawQuad& q = list.quads[list.commands[c].index];
  if (q.texture.empty() || q.vertexCount != 4) return c + 1;
  size_t e = c + 1;
  for (; e < list.commands.size(); ++e) {
    const ui::DrawCommand& cmd = list.commands[e];
    if (cmd.kind != ui::DrawCommand::Kind::Quad || cmd.index >= list.quads.size()) break;
    const ui::DrawQuad& p = list.quads[cmd.index];
    if (p.texture != q.texture || p.vertexCount != 4 || !SameColor(p.color, q.color) ||
        !(p.clip == q.clip) || std::memcmp(p.corners, q.corners, sizeof(q.corners)) != 0)
      break;
  }
  return e;
}

bool Renderer::SlicedSource(const ui::DrawList& list, size_t c, size_t end, int& width,
                            int& height) {
  // The source is rasterized at the scale of the border pieces, so they are copied unscaled;
  // the middle ones are stretched or squeezed to fit. Along each axis the border pieces are
  // those that reach one edge of the picture and not the other.
  constexpr float e = 1e-4f;
  float wf[2] = {0, 0}, hf[2] = {0, 0};  // [border, any]
  bool haveW[2] = {false, false}, haveH[2] = {false, false};
  auto take = [](float v, float& to, bool& have) {
    to = have ? std::min(to, v) : v;
    have = true;
  };
  for (size_t i = c; i < end; ++i) {
    Upright u;
    if (!UprightOf(list.quads[list.commands[i].index], u)) return false;
    if (!(u.x1 > u.x0) || !(u.yBottom > u.yTop) || !(u.u1 > u.u0) || !(u.tBottom > u.tTop))
      return false;
    float pw = (u.x1 - u.x0) / (u.u1 - u.u0), ph = (u.yBottom - u.yTop) / (u.tBottom - u.tTop);
    int bw = (u.u0 < e) != (u.u1 > 1 - e) ? 0 : 1, bh = (u.tTop < e) != (u.tBottom > 1 - e) ? 0 : 1;
    take(pw, wf[bw], haveW[bw]);
    take(ph, hf[bh], haveH[bh]);
  }
  width = Round(haveW[0] ? wf[0] : wf[1]);
  height = Round(haveH[0] ? hf[0] : hf[1]);
  return width >= 1 && height >= 1 && width <= ImageCache::kMaxEdge &&
         height <= ImageCache::kMaxEdge;
}

bool Renderer::ResolveSliced(const ui::DrawList& list, size_t c, size_t end) {
  const ui::DrawQuad& q = list.quads[list.commands[c].index];
  const engine::Vec2* k = q.corners;
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  if (!same(k[0].x, k[1].x) || !same(k[2].x, k[3].x) || !same(k[1].y, k[2].y) ||
      !same(k[0].y, k[3].y))
    return false;
  const int left = Round(std::min(k[1].x, k[2].x)), right = Round(std::max(k[1].x, k[2].x));
  const int top = Round(std::min(k[1].y, k[0].y)), bottom = Round(std::max(k[1].y, k[0].y));
  const int width = right - left, height = bottom - top;
  int sw = 0, sh = 0;
  if (width < 1 || height < 1 || width > ImageCache::kMaxEdge || height > ImageCache::kMaxEdge ||
      !SlicedSource(list, c, end, sw, sh))
    return false;
  pieces_.clear();
  Look shape;
  shape.Add(sw);
  shape.Add(sh);
  for (size_t i = c; i < end; ++i) {
    Upright u;
    UprightOf(list.quads[list.commands[i].index], u);
    ImageCache::Piece p{};
    p.sx = Round(u.u0 * sw);
    p.sy = Round(u.tTop * sh);
    p.sw = Round(u.u1 * sw) - p.sx;
    p.sh = Round(u.tBottom * sh) - p.sy;
    int x0 = std::clamp(Round(u.x0), left, right), x1 = std::clamp(Round(u.x1), left, right);
    int y0 = std::clamp(Round(u.yTop), top, bottom), y1 = std::clamp(Round(u.yBottom), top, bottom);
    p.dx = x0 - left;
    p.dy = y0 - top;
    p.dw = x1 - x0;
    p.dh = y1 - y0;
    if (p.dw <= 0 || p.dh <= 0) continue;
    // Pieces that overlap are not slices of one picture: each is drawn over the other.
    for (const ImageCache::Piece& o : pieces_)
      if (p.dx < o.dx + o.dw && o.dx < p.dx + p.dw && p.dy < o.dy + o.dh && o.dy < p.dy + p.dh)
        return false;
    pieces_.push_back(p);
    shape.Add(p);
  }
  const SDL_Color color = ToColor(q.color);
  const uint64_t shapeId = shape.h ? shape.h : 1;
  if (moving_ && !images_.Held(q.texture, width, height, shapeId)) {
    // The pieces straight from the source, scaled, until it rests.
    if (const ImageCache::Picture* source = images_.Held(q.texture, sw, sh)) {
      const PixelBox box{left, top, right, bottom};
      for (const ImageCache::Piece& p : pieces_)
        if (p.sw > 0 && p.sh > 0 && p.sx >= 0 && p.sy >= 0 && p.sx + p.sw <= source->width &&
            p.sy + p.sh <= source->height)
          AddStandIn(*source, {p.sx, p.sy, p.sw, p.sh},
                     {float(left + p.dx), float(top + p.dy), float(p.dw), float(p.dh)}, color,
                     q.clip, box);
      return true;
    }
  }
  const ImageCache::Picture* picture =
      images_.Composite(q.texture, sw, sh, width, height, pieces_, shapeId);
  if (!picture) {
    for (const ImageCache::Piece& p : pieces_)
      AddFill({left + p.dx, top + p.dy, left + p.dx + p.dw, top + p.dy + p.dh}, color, q.clip);
    return true;
  }
  AddCopies(picture, q.texture, color, q.clip, left, top, {left, top, right, bottom}, true);
  return true;
}

void Renderer::ResolveQuad(const ui::DrawQuad& q) {
  if (q.vertexCount < 3 || q.color.a <= 0) return;
  const SDL_Color color = ToColor(q.color);
  Upright u;
  if (!UprightOf(q, u)) {
    ResolveGeometry(q, color);
    return;
  }
  const PixelBox cover{Round(std::min(u.x0, u.x1)), Round(std::min(u.yTop, u.yBottom)),
                       Round(std::max(u.x0, u.x1)), Round(std::max(u.yTop, u.yBottom))};
  if (q.texture.empty()) {
    AddFill(cover, color, q.clip);
    return;
  }
  int w = 0, h = 0, ox = 0, oy = 0;
  bool single = true;
  if (!CopyGeometry(u, w, h, ox, oy, single)) {
    ResolveStretched(q, u, color);
    return;
  }
  if (moving_ && single && !images_.Held(q.texture, w, h)) {
    if (const ImageCache::Picture* near = images_.Nearest(q.texture, w, h)) {
      AddStandIn(*near, {0, 0, near->width, near->height},
                 {float(ox), float(oy), float(w), float(h)}, color, q.clip, cover);
      return;
    }
  }
  const ImageCache::Picture* picture = images_.Exact(q.texture, w, h);
  if (!picture) {
    AddFill(cover, color, q.clip);  // a missing picture: its plain colour
    return;
  }
  if (picture->width != w || picture->height != h) {
    ResolveStretched(q, u, color);
    return;
  }
  AddCopies(picture, q.texture, color, q.clip, ox, oy, cover, single);
}

void Renderer::AddFill(const PixelBox& box, SDL_Color color, const ui::ClipRect& clip) {
  if (box.empty() || color.a == 0) return;
  Blit& b = blits_.emplace_back();
  b.kind = Blit::Kind::Fill;
  b.color = color;
  b.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  b.dst = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  b.clipped = clip.enabled;
  b.clip = clip.enabled ? ClipBox(clip) : PixelBox{};
}

void Renderer::AddStandIn(const ImageCache::Picture& picture, const SDL_Rect& src,
                          const SDL_FRect& dst, SDL_Color color, const ui::ClipRect& clip,
                          const PixelBox& cover) {
  if (color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  Blit& b = blits_.emplace_back();
  b.kind = Blit::Kind::Stretch;
  b.texture = picture.texture;
  b.textureId = picture.id;
  b.picture = &picture;
  b.color = color;
  b.src = src;
  b.fdst = dst;
  b.clipped = true;
  b.clip = clip.enabled ? ClipBox(clip).Intersect(cover) : cover;
  standIn_ = true;
}

void Renderer::AddCopies(const ImageCache::Picture* picture, std::string_view name, SDL_Color color,
                         const ui::ClipRect& clip, int originX, int originY, const PixelBox& cover,
                         bool single) {
  if (color.a == 0 || cover.empty()) return;
  SDL_Color mod = color;
  if (bakeTints_) {
    if (const ImageCache::Picture* tinted =
            images_.Tinted(name, *picture, color.r, color.g, color.b, color.a)) {
      picture = tinted;
      mod = {255, 255, 255, 255};
    }
  }
  const int w = picture->width, h = picture->height;
  // The texture repeats every w x h pixels from the origin; each repeat the quad reaches is one
  // copy. A quad spanning thousands of repeats is a mistake: drawn over once, it is cut short.
  int kx0 = FloorDiv(cover.x0 - originX, w), kx1 = FloorDiv(cover.x1 - 1 - originX, w);
  int ky0 = FloorDiv(cover.y0 - originY, h), ky1 = FloorDiv(cover.y1 - 1 - originY, h);
  if (single) kx0 = ky0 = kx1 = ky1 = 0;
  if (1LL * (kx1 - kx0 + 1) * (ky1 - ky0 + 1) > 256) kx1 = kx0, ky1 = ky0;
  const PixelBox clipBox = clip.enabled ? ClipBox(clip) : PixelBox{};
  for (int ky = ky0; ky <= ky1; ++ky)
    for (int kx = kx0; kx <= kx1; ++kx) {
      const int tx = originX + kx * w, ty = originY + ky * h;
      PixelBox d = cover.Intersect({tx, ty, tx + w, ty + h});
      if (d.empty()) continue;
      Blit& b = blits_.emplace_back();
      b.kind = Blit::Kind::Copy;
      b.texture = picture->texture;
      b.textureId = picture->id;
      b.picture = picture;
      b.color = mod;
      b.blend = picture->opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      b.src = {d.x0 - tx, d.y0 - ty, d.x1 - d.x0, d.y1 - d.y0};
      b.dst = {d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
      b.clipped = clip.enabled;
      b.clip = clipBox;
    }
}

void Renderer::ResolveStretched(const ui::DrawQuad& q, const Upright& u, SDL_Color color) {
  // Flipped, or too big to be a straight copy: SDL stretches the picture rasterized at the
  // element's size.
  float ew = (q.corners[2] - q.corners[1]).length(), eh = (q.corners[0] - q.corners[1]).length();
  const ImageCache::Picture* picture =
      images_.Exact(q.texture, std::max(1, Round(ew)), std::max(1, Round(eh)));
  auto snapped = [](float a, float b, float c, float d) {
    float l = std::round(std::min(a, b)), t = std::round(std::min(c, d));
    return SDL_FRect{l, t, std::round(std::max(a, b)) - l, std::round(std::max(c, d)) - t};
  };
  if (!picture) {
    SDL_FRect r = snapped(u.x0, u.x1, u.yTop, u.yBottom);
    AddFill({Round(r.x), Round(r.y), Round(r.x + r.w), Round(r.y + r.h)}, color, q.clip);
    return;
  }
  const int tw = picture->width, th = picture->height;
  if (u.u0 == u.u1 || u.tTop == u.tBottom) return;
  float uLo = std::min(u.u0, u.u1), uHi = std::max(u.u0, u.u1);
  float tLo = std::min(u.tTop, u.tBottom), tHi = std::max(u.tTop, u.tBottom);
  if ((uHi - uLo) * (tHi - tLo) > 256) uLo = tLo = 0, uHi = tHi = 1;
  auto screenX = [&](float a) { return u.x0 + (u.x1 - u.x0) * (a - u.u0) / (u.u1 - u.u0); };
  auto screenY = [&](float t) {
    return u.yTop + (u.yBottom - u.yTop) * (t - u.tTop) / (u.tBottom - u.tTop);
  };
  const int flip =
      (u.x1 < u.x0 ? SDL_FLIP_HORIZONTAL : 0) | (u.yBottom < u.yTop ? SDL_FLIP_VERTICAL : 0);
  for (float cu = std::floor(uLo); cu < uHi; cu += 1) {
    float a = std::max(uLo, cu), b = std::min(uHi, cu + 1);
    if (b <= a) continue;
    for (float ct = std::floor(tLo); ct < tHi; ct += 1) {
      float c = std::max(tLo, ct), d = std::min(tHi, ct + 1);
      if (d <= c) continue;
      int sx0 = Round((a - cu) * tw), sx1 = Round((b - cu) * tw);
      int sy0 = Round((c - ct) * th), sy1 = Round((d - ct) * th);
      SDL_FRect dst = snapped(screenX(a), screenX(b), screenY(c), screenY(d));
      if (dst.w <= 0 || dst.h <= 0) continue;
      Blit& bl = blits_.emplace_back();
      bl.kind = Blit::Kind::Stretch;
      bl.texture = picture->texture;
      bl.textureId = picture->id;
      bl.picture = picture;
      bl.color = color;
      bl.src = {sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
      bl.fdst = dst;
      bl.flip = flip;
      bl.clipped = q.clip.enabled;
      bl.clip = q.clip.enabled ? ClipBox(q.clip) : PixelBox{};
    }
  }
}

void Renderer::ResolveGeometry(const ui::DrawQuad& q, SDL_Color color) {
  // Turned or cut into a fan: triangles over the picture rasterized at the element's size.
  const ImageCache::Picture* picture = nullptr;
  if (!q.texture.empty()) {
    float ew = (q.corners[2] - q.corners[1]).length(), eh = (q.corners[0] - q.corners[1]).length();
    picture = images_.Exact(q.texture, std::max(1, Round(ew)), std::max(1, Round(eh)));
  }
  Blit& b = blits_.emplace_back();
  b.kind = Blit::Kind::Geometry;
  b.texture = picture ? picture->texture : nullptr;
  b.textureId = picture ? picture->id : 0;
  b.color = color;
  b.firstVertex = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < q.vertexCount && i < 7; ++i) {
    const ui::DrawVertex& v = q.vertices[i];
    // The draw list's texture origin is at the bottom-left; SDL's at the top-left.
    vertices_.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, color,
                                   SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
  }
  b.vertexCount = static_cast<uint32_t>(vertices_.size()) - b.firstVertex;
  b.clipped = q.clip.enabled;
  b.clip = q.clip.enabled ? ClipBox(q.clip) : PixelBox{};
}

void Renderer::ResolveLabel(const ui::DrawLabel& label, const ui::DrawList& list) {
  if (label.runCount == 0 || label.alpha <= 0) return;
  if (label.firstRun + static_cast<size_t>(label.runCount) > list.runs.size()) return;
  const auto& textures = texts_.Get(label, list);
  const double angle = label.rotation;
  const double rad = angle * M_PI / 180.0;
  const float sinA = static_cast<float>(std::sin(rad)), cosA = static_cast<float>(std::cos(rad));
  const PixelBox clipBox = label.clip.enabled ? ClipBox(label.clip) : PixelBox{};
  // The outline is the white glyphs stamped in its colour around each run, under every run.
  const float rim = RimOf(label);
  const float d = rim * 0.7071f;
  const SDL_FPoint rimSteps[8] = {{-rim, 0}, {rim, 0}, {0, -rim}, {0, rim},
                                  {-d, -d},  {d, -d},  {-d, d},   {d, d}};
  for (int pass = rim > 0 ? 0 : 1; pass < 2; ++pass) {
    const bool outline = pass == 0;
    for (uint32_t i = 0; i < label.runCount && i < textures.size(); ++i) {
      const ui::DrawTextRun& run = list.runs[label.firstRun + i];
      const TextCache::RunTexture& t = textures[i];
      if (!t.texture) continue;
      const engine::Color& c = outline ? label.outline : run.color;
      Uint8 alpha = ToByte(run.color.a * label.alpha * (outline ? c.a : 1));
      if (alpha == 0) continue;
      SDL_Color mod = outline ? SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha}
                              : SDL_Color{ToByte(c.r * label.tint.r), ToByte(c.g * label.tint.g),
                                          ToByte(c.b * label.tint.b), alpha};
      // A font rasterized at a whole pixel size, hinted, can come out wider than the layout
      // measured the run; shrunk back into its box it leaves the next run its place, and the
      // blank between the two stays.
      SDL_FRect dst = RunDestination(label, run, t, sinA, cosA);
      bool straight = angle == 0 && dst.w == t.width && dst.h == t.height;
      SDL_Texture* texture = t.texture;
      int w = t.width, h = t.height;
      if (bakeTints_ && angle == 0) {
        const int bw = std::max(1, Round(dst.w)), bh = std::max(1, Round(dst.h));
        if (SDL_Texture* baked = BakedRun(t.texture, label.labelId, label.version, bw, bh, mod)) {
          texture = baked;
          w = bw;
          h = bh;
          mod = {255, 255, 255, 255};
          straight = true;
        }
      }
      for (int k = 0; k < (outline ? 8 : 1); ++k) {
        SDL_FRect at = dst;
        if (outline) at.x += rimSteps[k].x, at.y += rimSteps[k].y;
        Blit& b = blits_.emplace_back();
        b.texture = texture;
        b.color = mod;
        b.src = {0, 0, w, h};
        b.clipped = label.clip.enabled;
        b.clip = clipBox;
        if (straight) {
          b.kind = Blit::Kind::Copy;
          b.dst = {Round(at.x), Round(at.y), w, h};
        } else {
          b.kind = angle == 0 ? Blit::Kind::Stretch : Blit::Kind::Turn;
          b.fdst = at;
          b.angle = static_cast<float>(angle);
        }
      }
    }
  }
}

SDL_Texture* Renderer::BakedRun(SDL_Texture* from, uint64_t labelId, uint64_t version, int w, int h,
                                SDL_Color mod) {
  const uint32_t packed =
      (uint32_t(mod.r) << 24) | (uint32_t(mod.g) << 16) | (uint32_t(mod.b) << 8) | mod.a;
  Look key;
  key.Add(from);
  key.Add(labelId);
  key.Add(version);
  key.Add(w);
  key.Add(h);
  key.Add(packed);
  auto it = baked_.find(key.h);
  if (it != baked_.end()) {
    Baked& b = it->second;
    if (b.from == from && b.labelId == labelId && b.version == version && b.w == w && b.h == h &&
        b.mod == packed) {
      b.lastUse = frame_;
      return b.texture;
    }
    return nullptr;  // a clash of keys: drawn as it is
  }
  if (w > ImageCache::kMaxEdge || h > ImageCache::kMaxEdge) return nullptr;
  SDL_Texture* out =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, out) != 0) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(from, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(from, mod.a);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, from, nullptr, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  sdlClipKnown_ = false;
  SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
  baked_[key.h] = Baked{from, labelId, version, w, h, packed, out, frame_};
  return out;
}

bool Renderer::Prefetch(const ui::DrawList& list, const std::function<bool()>& timeUp) {
  wanted_.clear();
  for (size_t c = 0; c < list.commands.size();) {
    const ui::DrawCommand& cmd = list.commands[c];
    if (cmd.kind != ui::DrawCommand::Kind::Quad || cmd.index >= list.quads.size()) {
      ++c;
      continue;
    }
    c = Want(list, c);
  }
  return wanted_.empty() || images_.Prefetch(wanted_, timeUp);
}

size_t Renderer::Want(const ui::DrawList& list, size_t c) {
  ImageCache::Wanted w;
  const size_t end = WantedAt(list, c, w);
  if (!w.name.empty() && !images_.Holds(w.name, w.drawWidth, w.drawHeight)) wanted_.push_back(w);
  return end;
}

size_t Renderer::WantedAt(const ui::DrawList& list, size_t c, ImageCache::Wanted& out) const {
  const ui::DrawQuad& q = list.quads[list.commands[c].index];
  size_t end = PiecesEnd(list, c);
  int w = 0, h = 0, ox, oy;
  bool single;
  Upright u;
  if (q.texture.empty() || q.vertexCount < 3 || q.color.a <= 0) {
    end = c + 1;
  } else if (end - c >= 2 && SlicedSource(list, c, end, w, h)) {
    // the composite's source
  } else {
    end = c + 1;
    if (!UprightOf(q, u) || !CopyGeometry(u, w, h, ox, oy, single)) {
      w = std::max(1, Round((q.corners[2] - q.corners[1]).length()));
      h = std::max(1, Round((q.corners[0] - q.corners[1]).length()));
    }
  }
  out = w > 0 && h > 0 ? ImageCache::Wanted{q.texture, w, h} : ImageCache::Wanted{};
  return end;
}

size_t Renderer::MakeTextures(const ui::DrawList& list, size_t from,
                              const std::function<bool()>& timeUp, bool& passedOver) {
  // Resolved as a frame resolves its quads, into blits that are let go at once.
  const size_t blits = blits_.size(), vertices = vertices_.size();
  wanted_.clear();
  size_t c = from;
  while (c < list.commands.size()) {
    const ui::DrawCommand& cmd = list.commands[c];
    if (cmd.kind != ui::DrawCommand::Kind::Quad || cmd.index >= list.quads.size()) {
      ++c;
      continue;
    }
    ImageCache::Wanted w;
    const size_t next = WantedAt(list, c, w);
    // Taking a decode still under way would wait for it; a later look finds it done.
    if (w.name.empty()) {
      c = next;
      continue;
    }
    if (!images_.Ready(w.name, w.drawWidth, w.drawHeight)) {
      if (!images_.Holds(w.name, w.drawWidth, w.drawHeight)) wanted_.push_back(w);
      passedOver = true;
      c = next;
      continue;
    }
    const int64_t made = images_.texturesMade();
    const size_t pieces = PiecesEnd(list, c);
    if (pieces - c >= 2 && ResolveSliced(list, c, pieces)) {
      c = pieces;
    } else {
      ResolveQuad(list.quads[cmd.index]);
      ++c;
    }
    blits_.resize(blits);
    vertices_.resize(vertices);
    if (images_.texturesMade() != made && timeUp()) break;
  }
  if (!wanted_.empty()) images_.Prefetch(wanted_);
  return c;
}

void Renderer::Repaint(const ui::DrawList& list, const std::vector<DamageTracker::Item>& items,
                       const PixelBox& area, engine::Color background, SDL_Texture* under,
                       size_t first) {
  if (area.empty()) return;
  sdlClipKnown_ = false;
  ClipTo(nullptr);
  SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  if (under) {
    SDL_RenderCopy(renderer_, under, &r, &r);
  } else {
    first = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                           ToByte(background.b), ToByte(background.a));
    SDL_RenderFillRect(renderer_, &r);
  }
  const size_t n = std::min({list.commands.size(), items.size(), spans_.size()});
  // From the top down: what an opaque cover above hides in the area is not drawn, and nothing
  // under a cover of the whole area is.
  hidden_.assign(n, 0);
  coversAbove_.clear();
  size_t from = std::min(first, n);
  for (size_t i = n; i-- > from;) {
    if (!items[i].box.Overlaps(area)) {
      hidden_[i] = 1;
      continue;
    }
    const PixelBox part = items[i].box.Intersect(area);
    for (const PixelBox& c : coversAbove_)
      if (c.Intersect(part) == part) {
        hidden_[i] = 1;
        break;
      }
    if (hidden_[i]) continue;
    const PixelBox cover = items[i].cover.Intersect(area);
    if (cover == area) {
      from = i;
      break;
    }
    if (!cover.empty() && coversAbove_.size() < kCoversKept) coversAbove_.push_back(cover);
  }
  for (size_t i = from; i < n; ++i) {
    if (hidden_[i]) continue;
    const Span& s = spans_[i];
    for (uint32_t k = s.first; k < s.first + s.count; ++k) Run(blits_[k], &area);
  }
  ClipTo(nullptr);
}

PixelBox Renderer::ClipBox(const ui::ClipRect& clip) {
  // Whole pixels that the clip covers at least half of, as the rasterizer's pixel centres do.
  int x0 = Round(clip.x);
  int y0 = Round(clip.y);
  int x1 = Round(clip.x + clip.width);
  int y1 = Round(clip.y + clip.height);
  return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

void Renderer::ClipTo(const PixelBox* box) {
  if (sdlClipKnown_ && !box && !sdlClipOn_) return;
  if (sdlClipKnown_ && box && sdlClipOn_ && *box == sdlClip_) return;
  sdlClipKnown_ = true;
  sdlClipOn_ = box != nullptr;
  if (!box) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  sdlClip_ = *box;
  SDL_Rect r{box->x0, box->y0, std::max(0, box->x1 - box->x0), std::max(0, box->y1 - box->y0)};
  if (r.w == 0 || r.h == 0) {
    // Some SDL releases take an empty clip rectangle as "no clipping"; clip to a pixel off
    // the target instead.
    r = SDL_Rect{-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::Sample(SDL_Texture* texture, bool texelForTexel) {
  // A straight copy takes each texel as it is: nearest sampling gives the pixels linear
  // filtering gives there, at a good part less of a software GL driver's time per pixel. Drawn
  // scaled, a texture filters. The software renderer copies texel for texel either way.
  if (bakeTints_) return;
  // A texture not seen before is set either way: its address may be a gone one's.
  if (nearest_.size() > 4096) nearest_.clear();
  auto [it, added] = nearest_.try_emplace(texture, texelForTexel);
  if (!added && it->second == texelForTexel) return;
  // SDL sets the mode at once, binding the texture behind its own back: what was queued with
  // the old mode is drawn first, and the next draw, with this texture, binds it again.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, texelForTexel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  it->second = texelForTexel;
}

void Renderer::Run(const Blit& b, const PixelBox* area) {
  PixelBox limit = b.clipped ? b.clip : kEverywhere;
  if (area) limit = limit.Intersect(*area);
  if (limit.empty()) return;
  const bool limited = b.clipped || area;
  if (b.kind == Blit::Kind::Fill || b.kind == Blit::Kind::Copy) {
    // Cut by hand: whole pixels, so the cut copy is the same as the whole one, and no clip
    // rectangle comes between copies that SDL could draw together.
    PixelBox d{b.dst.x, b.dst.y, b.dst.x + b.dst.w, b.dst.y + b.dst.h};
    if (limited) d = d.Intersect(limit);
    if (d.empty()) return;
    ClipTo(nullptr);
    SDL_Rect dst{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    if (b.kind == Blit::Kind::Fill) {
      SDL_SetRenderDrawBlendMode(renderer_, b.blend);
      SDL_SetRenderDrawColor(renderer_, b.color.r, b.color.g, b.color.b, b.color.a);
      SDL_RenderFillRect(renderer_, &dst);
      return;
    }
    SDL_Rect src{b.src.x + (d.x0 - b.dst.x), b.src.y + (d.y0 - b.dst.y), dst.w, dst.h};
    SDL_SetTextureColorMod(b.texture, b.color.r, b.color.g, b.color.b);
    SDL_SetTextureAlphaMod(b.texture, b.color.a);
    SDL_SetTextureBlendMode(b.texture, b.blend);
    Sample(b.texture, true);
    SDL_RenderCopy(renderer_, b.texture, &src, &dst);
    return;
  }
  ClipTo(limited ? &limit : nullptr);
  if (b.texture) Sample(b.texture, false);
  if (b.kind == Blit::Kind::Geometry) {
    indices_.clear();
    for (uint32_t i = 1; i + 1 < b.vertexCount; ++i) {
      indices_.push_back(static_cast<int>(b.firstVertex));
      indices_.push_back(static_cast<int>(b.firstVertex + i));
      indices_.push_back(static_cast<int>(b.firstVertex + i + 1));
    }
    if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, b.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    return;
  }
  SDL_SetTextureColorMod(b.texture, b.color.r, b.color.g, b.color.b);
  SDL_SetTextureAlphaMod(b.texture, b.color.a);
  SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
  if (b.kind == Blit::Kind::Turn) {
    SDL_FPoint pivot{0, 0};
    SDL_RenderCopyExF(renderer_, b.texture, &b.src, &b.fdst, b.angle, &pivot, SDL_FLIP_NONE);
  } else if (b.flip) {
    SDL_RenderCopyExF(renderer_, b.texture, &b.src, &b.fdst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(b.flip));
  } else {
    SDL_RenderCopyF(renderer_, b.texture, &b.src, &b.fdst);
  }
}

}  // namespace platform
