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
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  cTop = -1e30f;
  cBottom = 1e30f;
  for (Vec2 w : corners) {
    Vec2 p;
    if (!v->InverseTransformPoint(w, p)) return false;
    cTop = std::max(cTop, p.y);
    cBottom = std::min(cBottom, p.y);
  }
  engine::Rect r = v->rect();
  vTop = r.y + r.height;
  vBottom = r.y;
  return true;
}

void ScrollRect::Shift(float dy) {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v || dy == 0) return;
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
  ScrollBy(0);
}

float ScrollRect::verticalNormalizedPosition() const {
  float cTop, cBottom, vTop, vBottom;
  if (!Measure(cTop, cBottom, vTop, vBottom)) return 1;
  float range = (cTop - cBottom) - (vTop - vBottom);
  if (range <= 0) return 1;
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
  if (RectTransform* c = content.get())
    if (auto* layout = c->gameObject().GetComponent<VerticalLayoutGroup>()) layout->Rebuild();
  Clamp();
}

}  // namespace ui
