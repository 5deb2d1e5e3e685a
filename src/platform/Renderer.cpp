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

void Renderer::DrawLabel(const ui::DrawLabel& label, const ui::DrawList& list) {
  if (label.runCount == 0 || label.alpha <= 0) return;
  if (label.firstRun + static_cast<size_t>(label.runCount) > list.runs.size()) return;
  SetClip(label.clip);
  const auto& textures = texts_.Get(label, list);
  double angle = label.rotation;
  double rad = angle * M_PI / 180.0;
  float sinA = static_cast<float>(std::sin(rad)), cosA = static_cast<float>(std::cos(rad));
  for (uint32_t i = 0; i < label.runCount && i < textures.size(); ++i) {
    const ui::DrawTextRun& run = list.runs[label.firstRun + i];
    const TextCache::RunTexture& t = textures[i];
    if (!t.texture) continue;
    Uint8 alpha = ToByte(run.color.a * label.alpha);
    if (alpha == 0) continue;
    SDL_SetTextureColorMod(t.texture, ToByte(run.color.r * label.tint.r),
                           ToByte(run.color.g * label.tint.g), ToByte(run.color.b * label.tint.b));
    SDL_SetTextureAlphaMod(t.texture, alpha);
    // Centred vertically in the run's line box, along the label's own down axis.
    float dy = (run.height * label.scaleY - static_cast<float>(t.height)) * 0.5f;
    SDL_FRect dst{run.position.x - dy * sinA, run.position.y + dy * cosA,
                  static_cast<float>(t.width), static_cast<float>(t.height)};
    if (angle == 0) {
      SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    } else {
      SDL_FPoint pivot{0, 0};
      SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
    }
  }
}

}  // namespace platform
