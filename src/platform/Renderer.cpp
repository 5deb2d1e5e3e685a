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

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : renderer_(renderer), images_(images), texts_(texts) {
  vertices_.reserve(8);
  indices_.reserve(16);
}

void Renderer::Clear(engine::Color c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(const ui::DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const ui::DrawCommand& cmd : list.commands) {
    if (cmd.kind == ui::DrawCommand::Kind::Quad) {
      if (cmd.index < list.quads.size()) DrawQuad(list.quads[cmd.index]);
    } else if (cmd.index < list.labels.size()) {
      DrawLabel(list.labels[cmd.index], list);
    }
  }
  SetClip({});
}

void Renderer::SetClip(const ui::ClipRect& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  if (!clip.enabled) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels that the clip covers at least half of, as the rasterizer's pixel centres do.
  int x0 = static_cast<int>(std::lround(clip.x));
  int y0 = static_cast<int>(std::lround(clip.y));
  int x1 = static_cast<int>(std::lround(clip.x + clip.width));
  int y1 = static_cast<int>(std::lround(clip.y + clip.height));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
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
  SDL_Texture* texture = nullptr;
  if (!q.texture.empty()) {
    // Draw size: the element's rectangle, for sharp pictures.
    float w = (q.corners[2] - q.corners[1]).length();
    float h = (q.corners[0] - q.corners[1]).length();
    texture =
        images_.Get(q.texture, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
  }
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
  float rim = label.outlineWidth > 0 ? std::max(1.0f, label.outlineWidth * label.scaleY) : 0;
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
      float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
      float boxW = run.width * label.scaleX;
      if (boxW > 0 && w > boxW + 0.5f) {
        h *= boxW / w;
        w = boxW;
      }
      // Centred vertically in the run's line box, along the label's own down axis.
      float dy = (run.height * label.scaleY - h) * 0.5f;
      SDL_FRect dst{run.position.x - dy * sinA, run.position.y + dy * cosA, w, h};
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
