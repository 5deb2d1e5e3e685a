#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageCache.h"
#include "platform/TextCache.h"

namespace platform {

namespace {

Uint8 ToByte(float v) {
  if (!(v > 0)) return 0;  // NaN included
  if (v >= 1) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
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

// Hash of the bytes of what decides a command's pixels.
struct Look {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void Add(const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Add(std::string_view s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    Add(s.size());
  }
  void Add(const ui::ClipRect& c) {
    Add(c.enabled);
    if (c.enabled) Add(ClipKey{c.x, c.y, c.width, c.height});
  }
  struct ClipKey {
    float x, y, w, h;
  };
};

// Pixels that a box of float corners can touch (rounding and filtering included).
PixelBox Around(float x0, float y0, float x1, float y1) {
  if (!std::isfinite(x0 + y0 + x1 + y1)) return {};
  auto lo = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e6f))) - 1; };
  auto hi = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e6f))) + 1; };
  return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : renderer_(renderer), images_(images), texts_(texts) {
  vertices_.reserve(8);
  indices_.reserve(16);
}

void Renderer::Clear(engine::Color c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {};
  clipSet_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(const ui::DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const ui::DrawCommand& cmd : list.commands) DrawCommand(cmd, list);
  SetClip({});
}

void Renderer::DrawCommand(const ui::DrawCommand& cmd, const ui::DrawList& list) {
  if (cmd.kind == ui::DrawCommand::Kind::Quad) {
    if (cmd.index < list.quads.size()) DrawQuad(list.quads[cmd.index]);
  } else if (cmd.index < list.labels.size()) {
    DrawLabel(list.labels[cmd.index], list);
  }
}

void Renderer::Measure(const ui::DrawList& list, std::vector<DamageTracker::Item>& out) {
  out.clear();
  out.reserve(list.commands.size());
  // Pictures seen for the first time (the first frame, a panel's first opening) decode side by
  // side on worker threads.
  Prefetch(list);
  // Labels first, so text is rasterized while the workers still decode the pictures.
  out.resize(list.commands.size());
  for (int pass = 0; pass < 2; ++pass)
    for (size_t c = 0; c < list.commands.size(); ++c)
      if ((list.commands[c].kind == ui::DrawCommand::Kind::Label) == (pass == 0))
        MeasureCommand(list, list.commands[c], out[c]);
}

void Renderer::MeasureCommand(const ui::DrawList& list, const ui::DrawCommand& cmd,
                              DamageTracker::Item& item) {
  {
    Look look;
    PixelBox box;
    if (cmd.kind == ui::DrawCommand::Kind::Quad) {
      if (cmd.index >= list.quads.size()) return;
      const ui::DrawQuad& q = list.quads[cmd.index];
      if (q.vertexCount < 3 || q.color.a <= 0) return;
      look.Add(q.texture);
      look.Add(TextureOf(q));
      look.Add(q.color);
      look.Add(q.vertexCount);
      float x0 = q.vertices[0].position.x, x1 = x0;
      float y0 = q.vertices[0].position.y, y1 = y0;
      for (int i = 0; i < q.vertexCount && i < 7; ++i) {
        look.Add(q.vertices[i]);
        x0 = std::min(x0, q.vertices[i].position.x);
        x1 = std::max(x1, q.vertices[i].position.x);
        y0 = std::min(y0, q.vertices[i].position.y);
        y1 = std::max(y1, q.vertices[i].position.y);
      }
      look.Add(q.clip);
      box = Around(x0, y0, x1, y1);
      if (q.clip.enabled) box = box.Intersect(ClipBox(q.clip));
    } else {
      if (cmd.index >= list.labels.size()) return;
      const ui::DrawLabel& label = list.labels[cmd.index];
      if (label.runCount == 0 || label.alpha <= 0) return;
      if (label.firstRun + static_cast<size_t>(label.runCount) > list.runs.size()) return;
      look.Add(label.labelId);
      look.Add(label.version);
      look.Add(label.alpha);
      look.Add(label.tint);
      look.Add(label.scaleX);
      look.Add(label.scaleY);
      look.Add(label.rotation);
      look.Add(label.clip);
      look.Add(label.outlineWidth);
      look.Add(label.outline);
      const float rim = RimOf(label);
      const auto& textures = texts_.Get(label, list);
      double rad = label.rotation * M_PI / 180.0;
      float sinA = static_cast<float>(std::sin(rad)), cosA = static_cast<float>(std::cos(rad));
      for (uint32_t i = 0; i < label.runCount && i < textures.size(); ++i) {
        const ui::DrawTextRun& run = list.runs[label.firstRun + i];
        const TextCache::RunTexture& t = textures[i];
        look.Add(run.color);
        look.Add(run.position);
        look.Add(run.pixelSize);
        look.Add(t.texture);
        if (!t.texture) continue;
        SDL_FRect d = RunDestination(label, run, t, sinA, cosA);
        // The corners of the run turned about its top-left, as the copy turns it.
        float xs[4] = {0, d.w, d.w, 0}, ys[4] = {0, 0, d.h, d.h};
        float bx0 = d.x, bx1 = d.x, by0 = d.y, by1 = d.y;
        for (int k = 0; k < 4; ++k) {
          float x = d.x + xs[k] * cosA - ys[k] * sinA, y = d.y + xs[k] * sinA + ys[k] * cosA;
          bx0 = std::min(bx0, x);
          bx1 = std::max(bx1, x);
          by0 = std::min(by0, y);
          by1 = std::max(by1, y);
        }
        box = box.Union(Around(bx0 - rim, by0 - rim, bx1 + rim, by1 + rim));
      }
      if (label.clip.enabled) box = box.Intersect(ClipBox(label.clip));
    }
    item.look = look.h;
    item.box = box.empty() ? PixelBox{} : box;
  }
}

void Renderer::Prefetch(const ui::DrawList& list) {
  wanted_.clear();
  for (const ui::DrawQuad& q : list.quads) {
    if (q.texture.empty() || q.vertexCount < 3 || q.color.a <= 0) continue;
    auto [w, h] = DrawSizeOf(q);
    if (!images_.Holds(q.texture, w, h)) wanted_.push_back({q.texture, w, h});
  }
  if (!wanted_.empty()) images_.Prefetch(wanted_);
}

void Renderer::Repaint(const ui::DrawList& list, const std::vector<DamageTracker::Item>& items,
                       const PixelBox& area, engine::Color background) {
  if (area.empty()) return;
  limited_ = true;
  area_ = area;
  clipSet_ = false;
  SetClip({});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                         ToByte(background.b), ToByte(background.a));
  SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < list.commands.size() && i < items.size(); ++i)
    if (items[i].box.Overlaps(area)) DrawCommand(list.commands[i], list);
  limited_ = false;
  clipSet_ = false;
  SetClip({});
}

PixelBox Renderer::ClipBox(const ui::ClipRect& clip) {
  // Whole pixels that the clip covers at least half of, as the rasterizer's pixel centres do.
  int x0 = static_cast<int>(std::lround(clip.x));
  int y0 = static_cast<int>(std::lround(clip.y));
  int x1 = static_cast<int>(std::lround(clip.x + clip.width));
  int y1 = static_cast<int>(std::lround(clip.y + clip.height));
  return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

void Renderer::SetClip(const ui::ClipRect& clip) {
  if (clipSet_ && clip == clip_) return;
  clip_ = clip;
  clipSet_ = true;
  if (!clip.enabled && !limited_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  PixelBox b = clip.enabled ? ClipBox(clip) : area_;
  if (limited_) b = b.Intersect(area_);
  SDL_Rect r{b.x0, b.y0, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0)};
  if (r.w == 0 || r.h == 0) {
    // Some SDL releases take an empty clip rectangle as "no clipping"; clip to a pixel off
    // the target instead.
    r = SDL_Rect{-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::DrawQuad(const ui::DrawQuad& q) {
  if (q.vertexCount < 3 || q.color.a <= 0) return;
  SetClip(q.clip);
  SDL_Texture* texture = TextureOf(q);
  SDL_Color color{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
  if (DrawUprightQuad(q, texture, color)) return;
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i < q.vertexCount && i < 7; ++i) {
    const ui::DrawVertex& v = q.vertices[i];
    // The draw list's texture origin is at the bottom-left; SDL's at the top-left.
    vertices_.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, color,
                                   SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

std::pair<int, int> Renderer::DrawSizeOf(const ui::DrawQuad& q) {
  // Draw size: the element's rectangle, for sharp pictures.
  float w = (q.corners[2] - q.corners[1]).length();
  float h = (q.corners[0] - q.corners[1]).length();
  return {static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
}

SDL_Texture* Renderer::TextureOf(const ui::DrawQuad& q) {
  if (q.texture.empty()) return nullptr;
  auto [w, h] = DrawSizeOf(q);
  return images_.Get(q.texture, w, h);
}

bool Renderer::DrawUprightQuad(const ui::DrawQuad& q, SDL_Texture* texture, SDL_Color color) {
  // Most of a screen is upright rectangles. Copies are faster than triangles in the software
  // renderer, and SDL 2.26's software triangles crash on large textures (a full-screen
  // backdrop), so rectangles never go through them.
  if (q.vertexCount != 4) return false;
  const ui::DrawVertex* v = q.vertices;
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  // Corners in the toolkit's order: bottom-left, top-left, top-right, bottom-right.
  bool upright = same(v[0].position.x, v[1].position.x) && same(v[2].position.x, v[3].position.x) &&
                 same(v[1].position.y, v[2].position.y) && same(v[0].position.y, v[3].position.y) &&
                 same(v[0].uv.x, v[1].uv.x) && same(v[2].uv.x, v[3].uv.x) &&
                 same(v[1].uv.y, v[2].uv.y) && same(v[0].uv.y, v[3].uv.y);
  if (!upright) return false;
  float x0 = v[1].position.x, x1 = v[2].position.x;  // screen x of u0 and u1
  float yTop = v[1].position.y, yBottom = v[0].position.y;
  float u0 = v[1].uv.x, u1 = v[2].uv.x;
  float vTop = v[1].uv.y, vBottom = v[0].uv.y;
  if (!std::isfinite(x0 + x1 + yTop + yBottom + u0 + u1 + vTop + vBottom)) return true;
  // Edges snap to whole pixels, so pieces that meet (the nine of a sliced picture) share
  // their edge exactly: no seam, no overlap.
  auto snapped = [](float a, float b, float c, float d) {
    float l = std::round(std::min(a, b)), t = std::round(std::min(c, d));
    return SDL_FRect{l, t, std::round(std::max(a, b)) - l, std::round(std::max(c, d)) - t};
  };
  if (!texture) {
    SDL_FRect r = snapped(x0, x1, yTop, yBottom);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &r);
    return true;
  }
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return true;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (u0 == u1 || vTop == vBottom) return true;
  // Walk the texture rectangle in whole repeats of the texture: each piece is one copy.
  float uLo = std::min(u0, u1), uHi = std::max(u0, u1);
  float vLo = std::min(vTop, vBottom), vHi = std::max(vTop, vBottom);
  // A texture rectangle spanning thousands of repeats is a mistake; draw it stretched once.
  if ((uHi - uLo) * (vHi - vLo) > 256) uLo = vLo = 0, uHi = vHi = 1;
  auto screenX = [&](float u) { return x0 + (x1 - x0) * (u - u0) / (u1 - u0); };
  auto screenY = [&](float vv) { return yTop + (yBottom - yTop) * (vv - vTop) / (vBottom - vTop); };
  int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (yBottom < yTop ? SDL_FLIP_VERTICAL : 0);
  for (float cu = std::floor(uLo); cu < uHi; cu += 1) {
    float a = std::max(uLo, cu), b = std::min(uHi, cu + 1);
    if (b <= a) continue;
    for (float cv = std::floor(vLo); cv < vHi; cv += 1) {
      float c = std::max(vLo, cv), d = std::min(vHi, cv + 1);
      if (d <= c) continue;
      // Texture v grows upward from the bottom row; texel rows grow downward.
      int sx0 = static_cast<int>(std::lround((a - cu) * tw));
      int sx1 = static_cast<int>(std::lround((b - cu) * tw));
      int sy0 = static_cast<int>(std::lround((1 - (d - cv)) * th));
      int sy1 = static_cast<int>(std::lround((1 - (c - cv)) * th));
      SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
      float ax = screenX(a), bx = screenX(b), cy = screenY(c), dy = screenY(d);
      SDL_FRect dst = snapped(ax, bx, cy, dy);
      if (dst.w <= 0 || dst.h <= 0) continue;
      if (flip)
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
      else
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
  }
  return true;
}

void Renderer::DrawLabel(const ui::DrawLabel& label, const ui::DrawList& list) {
  if (label.runCount == 0 || label.alpha <= 0) return;
  if (label.firstRun + static_cast<size_t>(label.runCount) > list.runs.size()) return;
  SetClip(label.clip);
  const auto& textures = texts_.Get(label, list);
  double angle = label.rotation;
  double rad = angle * M_PI / 180.0;
  float sinA = static_cast<float>(std::sin(rad)), cosA = static_cast<float>(std::cos(rad));
  // The outline is the white glyphs stamped in its colour around each run, under every run.
  float rim = RimOf(label);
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
      if (outline)
        SDL_SetTextureColorMod(t.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
      else
        SDL_SetTextureColorMod(t.texture, ToByte(c.r * label.tint.r), ToByte(c.g * label.tint.g),
                               ToByte(c.b * label.tint.b));
      SDL_SetTextureAlphaMod(t.texture, alpha);
      // A font rasterized at a whole pixel size, hinted, can come out wider than the layout
      // measured the run; shrunk back into its box it leaves the next run its place, and the
      // blank between the two stays.
      SDL_FRect dst = RunDestination(label, run, t, sinA, cosA);
      for (int k = 0; k < (outline ? 8 : 1); ++k) {
        SDL_FRect at = dst;
        if (outline) at.x += rimSteps[k].x, at.y += rimSteps[k].y;
        if (angle == 0) {
          SDL_RenderCopyF(renderer_, t.texture, nullptr, &at);
        } else {
          SDL_FPoint pivot{0, 0};
          SDL_RenderCopyExF(renderer_, t.texture, nullptr, &at, angle, &pivot, SDL_FLIP_NONE);
        }
      }
    }
  }
}

}  // namespace platform
