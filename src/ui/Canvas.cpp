/*
 * Fits the fixed reference canvas into the window and gathers the canvases to draw. Scale and
 * origin are worked out from screenSize() on each call, so conversions follow a resize at once.
 */
#include "ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace ui {

using engine::Vec2;

void Canvas::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

Vec2 Canvas::screenSize() const {
  // Every size returned is positive on both sides, so scaleFactor() is above zero and
  // ScreenToCanvas can divide by it.
  if (width_ > 0 && height_ > 0) return {float(width_), float(height_)};
  if (engine::Engine::exists()) {
    const auto& d = engine::Engine::current().device();
    if (d.screenWidth > 0 && d.screenHeight > 0)
      return {float(d.screenWidth), float(d.screenHeight)};
  }
  return kReferenceSize;
}

float Canvas::scaleFactor() const {
  Vec2 s = screenSize();
  return std::min(s.x / kReferenceSize.x, s.y / kReferenceSize.y);
}

Vec2 Canvas::screenExtent() const {
  return kReferenceSize * scaleFactor();
}

Vec2 Canvas::screenOrigin() const {
  return (screenSize() - screenExtent()) * 0.5f;
}

// In a 1080 x 2400 window the scale is 1 and the origin (0, 240), so pixel (540, 240) becomes
// (540, 1920), the canvas's top edge. Letterbox pixels land outside the canvas.
Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
  float s = scaleFactor();
  Vec2 o = screenOrigin();
  return {(p.x - o.x) / s, kReferenceSize.y - (p.y - o.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  float s = scaleFactor();
  Vec2 o = screenOrigin();
  return {o.x + p.x * s, o.y + (kReferenceSize.y - p.y) * s};
}

Vec2 Canvas::FromBottomLeft(Vec2 p) const {
  return {p.x, screenSize().y - p.y};
}

namespace {
void CollectBelow(const engine::GameObject& obj, std::vector<Canvas*>& out) {
  for (auto& ch : obj.children()) {
    if (ch->destroyed() || !ch->activeSelf()) continue;
    // A disabled canvas is not listed, but the search goes on below it.
    if (auto* c = ch->GetComponent<Canvas>(); c && c->enabled()) {
      out.push_back(c);  // a canvas inside it is part of its tree
      continue;
    }
    CollectBelow(*ch, out);
  }
}
}  // namespace

void Canvas::Collect(engine::Scene& scene, std::vector<Canvas*>& out) {
  size_t first = out.size();
  CollectBelow(scene.root(), out);
  // Sorts only what this call appended; equal orders keep tree order.
  std::stable_sort(out.begin() + first, out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::Collect(engine::SceneManager& scenes, std::vector<Canvas*>& out) {
  size_t first = out.size();
  // One sort after all scenes are gathered, so sortingOrder ranks canvases across scenes.
  scenes.ForEachScene([&](engine::Scene& s) { CollectBelow(s.root(), out); });
  std::stable_sort(out.begin() + first, out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace ui
