/*
 * Scrolls by changing the content's anchoredPosition; no separate scroll offset is stored. Drags,
 * direct requests and the per-frame clamp go through ScrollBy, which limits the shift to the range
 * found by Measure and hands it to Shift. Measure and Shift work in the viewport's space with y
 * pointing up, so a positive shift reveals what lies further down. When a rectangle is missing or
 * a needed transform cannot be inverted, the content stays where it is.
 */
#include "ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/VerticalLayoutGroup.h"

namespace ui {

using engine::Vec2;

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Measure(float& cTop, float& cBottom, float& vTop, float& vBottom) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return false;
  // Runs every frame: resolve each rectangle once and map the content straight into the
  // viewport's space.
  Affine2 viewToWorld;
  engine::Rect vr;
  RectTransform::SpaceOf(&v->gameObject(), viewToWorld, vr);
  Affine2 contentToView;
  engine::Rect cr;
  if (c->gameObject().parent() == &v->gameObject()) {
    c->Resolve(vr, contentToView, cr);
  } else {
    Affine2 contentToWorld, worldToView;
    RectTransform::SpaceOf(&c->gameObject(), contentToWorld, cr);
    if (!viewToWorld.Invert(worldToView)) return false;
    contentToView = worldToView * contentToWorld;
  }
  const Vec2 corners[4] = {{cr.x, cr.y},
                           {cr.x, cr.y + cr.height},
                           {cr.x + cr.width, cr.y + cr.height},
                           {cr.x + cr.width, cr.y}};
  // Taking the extremes over all four corners keeps the result right when the content is rotated
  // relative to the viewport.
  cTop = -1e30f;
  cBottom = 1e30f;
  for (Vec2 corner : corners) {
    Vec2 p = contentToView.Apply(corner);
    cTop = std::max(cTop, p.y);
    cBottom = std::min(cBottom, p.y);
  }
  vTop = vr.y + vr.height;
  vBottom = vr.y;
  return true;
}

void ScrollRect::Shift(float dy) {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v || dy == 0) return;
  if (c->gameObject().parent() == &v->gameObject()) {
    c->anchoredPosition.y += dy;  // the viewport's space is the content's parent space
    return;
  }
  // anchoredPosition is in the parent's space, so the step goes from the viewport to the world and
  // then into that space.
  Vec2 world = v->localToWorld().ApplyVector({0, dy});
  Affine2 parentToWorld;
  engine::Rect pr;
  RectTransform::SpaceOf(c->gameObject().parent(), parentToWorld, pr);
  Affine2 inv;
  if (!parentToWorld.Invert(inv)) return;
  c->anchoredPosition = c->anchoredPosition + inv.ApplyVector(world);
}

void ScrollRect::ScrollBy(float dy) {
  float cTop, cBottom, vTop, vBottom;
  if (!Measure(cTop, cBottom, vTop, vBottom)) return;
  float h = cTop - cBottom, vh = vTop - vBottom;
  // How far the content may go: its top from the viewport top down to ...
  float lo = vTop - cTop;                  // shift that puts the top at the top
  // Content 1000 high in a viewport 400 high, already scrolled by 100, gives lo -100 and hi 500.
  // Shorter content gives hi equal to lo, which pins it to the top and keeps the bounds of
  // std::clamp in order.
  float hi = std::max(lo, lo + (h - vh));  // shift that puts the bottom at the bottom
  float want = std::clamp(dy, lo, hi);
  Shift(want);
}

void ScrollRect::DragBy(Vec2 d) {
  RectTransform* v = view();
  if (!v) return;
  Affine2 inv;
  if (!v->localToWorld().Invert(inv)) return;
  ScrollBy(inv.ApplyVector(d).y);
}

void ScrollRect::Clamp() {
  // A zero request still moves content that lies outside the limits, since zero is then clamped to
  // the nearer limit.
  ScrollBy(0);
}

float ScrollRect::verticalNormalizedPosition() const {
  float cTop, cBottom, vTop, vBottom;
  if (!Measure(cTop, cBottom, vTop, vBottom)) return 1;
  float range = (cTop - cBottom) - (vTop - vBottom);
  if (range <= 0) return 1;
  // Scrolled by 150 out of a range of 600, this gives 0.75.
  return engine::Clamp01(1 - (cTop - vTop) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  float cTop, cBottom, vTop, vBottom;
  if (!Measure(cTop, cBottom, vTop, vBottom)) return;
  float range = std::max(0.f, (cTop - cBottom) - (vTop - vBottom));
  float wantTop = vTop + (1 - engine::Clamp01(t)) * range;
  Shift(wantTop - cTop);
}

void ScrollRect::LateUpdate() {
  // Rows are placed before the clamp, because a rebuild may change the content height that the
  // limits depend on.
  if (RectTransform* c = content.get())
    if (auto* layout = c->gameObject().GetComponent<VerticalLayoutGroup>()) layout->Rebuild();
  Clamp();
}

}  // namespace ui
