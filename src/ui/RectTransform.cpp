/*
 * Resolves anchored rectangles into maps from an element's space to canvas space. Nothing is
 * cached: rect, localToWorld and the corner and point queries climb the parents through SpaceOf,
 * so they reflect the fields as they are now and cost more the deeper the element lies. NodeSpace
 * takes the same step downwards for a caller that already holds the parent's space. The setters
 * work backwards, turning a wanted size, position or movement into sizeDelta or anchoredPosition.
 */
#include "ui/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/Canvas.h"

namespace ui {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

float Normalize360(float deg) {
  if (!std::isfinite(deg)) return 0;
  // fmod keeps the sign of its input: 725 gives 5, while -45 stays -45 and becomes 315 below.
  float r = std::fmod(deg, 360.f);
  if (r < 0) r += 360.f;
  // A tiny negative angle rounds up to 360 in single precision.
  if (r >= 360.f) r = 0;
  return r;
}

// The parent's rectangle as seen from an element: the anchor points and the span between
// them, in parent space.
struct AnchorSpan {
  Vec2 minPt, maxPt;
};

AnchorSpan SpanIn(const Rect& p, Vec2 aMin, Vec2 aMax) {
  return {{p.x + p.width * aMin.x, p.y + p.height * aMin.y},
          {p.x + p.width * aMax.x, p.y + p.height * aMax.y}};
}

// A Canvas whose direct parent has a RectTransform is nested; it is resolved like an ordinary
// element.
bool IsCanvasRoot(const GameObject& obj) {
  if (!obj.GetComponent<Canvas>()) return false;
  GameObject* p = obj.parent();
  return !p || !p->GetComponent<RectTransform>();
}

}  // namespace

Rect CanvasRootRect() {
  Vec2 s = Canvas::kReferenceSize;
  // For the 1080 x 1920 reference this is x -540, y -960. Root maps then shift by (540, 960),
  // which puts the lower-left corner at (0, 0).
  return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

Vec3 RectTransform::localEulerAngles() const {
  return {Normalize360(euler_.x), Normalize360(euler_.y), Normalize360(euler_.z)};
}

namespace {

// An element with these anchors, pivot and size, placed at `at`, turned and scaled, in a parent
// whose rectangle is `parent`.
inline void Place(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                  Vec2 at, float zDegrees, Vec2 scale, Affine2& local, Rect& r) {
  // Take a parent {-100, -50, 200, 100}, anchors (0, 0) to (1, 0), a centred pivot, sizeDelta
  // (-20, 30) and offset (0, 15). The span is (200, 0), the size (180, 30), the reference point
  // (0, -50) and the pivot lands at (0, -35). The result is a bar along the bottom edge with 10
  // units free on each side.
  AnchorSpan s = SpanIn(parent, anchorMin, anchorMax);
  Vec2 span = s.maxPt - s.minPt;
  Vec2 sz = span + sizeDelta;
  Vec2 ref{s.minPt.x + span.x * pivot.x, s.minPt.y + span.y * pivot.y};
  Vec2 pos = ref + at;
  // The rectangle is relative to the pivot, so turning and scaling happen about the pivot and
  // leave the rectangle's own numbers unscaled.
  r = {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
  local = Affine2::TRS(pos, zDegrees, scale);
}

}  // namespace

void RectTransform::Resolve(const Rect& parent, Affine2& local, Rect& r) const {
  Place(parent, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, euler_.z,
        {localScale.x, localScale.y}, local, r);
}

void RectTransform::ResolveCopy(const Rect& parent, Vec2 at, float zDegrees, Vec2 scale,
                                Affine2& local, Rect& r) const {
  Place(parent, anchorMin, anchorMax, pivot, sizeDelta, at, zDegrees, scale, local, r);
}

// Recursion ends at a canvas or past the top of the tree. The result for an object must agree with
// what NodeSpace gives on the way down.
void RectTransform::SpaceOf(const GameObject* obj, Affine2& toWorld, Rect& r) {
  if (!obj) {
    toWorld = {};
    r = {};
    return;
  }
  if (auto* rt = obj->GetComponent<RectTransform>()) {
    // Tested before anything is resolved: a root's own anchors, size, turn and scale are ignored
    // in favour of the reference rectangle.
    if (IsCanvasRoot(*obj)) {
      r = CanvasRootRect();
      toWorld = Affine2::TRS({-r.x, -r.y}, 0, {1, 1});
      return;
    }
    Affine2 pm;
    Rect pr;
    // The parent comes first, because anchors are fractions of its rectangle.
    SpaceOf(obj->parent(), pm, pr);
    Affine2 local;
    rt->Resolve(pr, local, r);
    toWorld = pm * local;
    return;
  }
  if (obj->GetComponent<Canvas>()) {
    r = CanvasRootRect();
    toWorld = Affine2::TRS({-r.x, -r.y}, 0, {1, 1});
    return;
  }
  // A plain object passes its parent's space through (a holder without a rectangle).
  SpaceOf(obj->parent(), toWorld, r);
}

// Multiplies turns and scales down from the canvas with zero offsets, so no anchors or rectangles
// need resolving.
Affine2 RectTransform::LinearOf(const GameObject* obj) {
  if (!obj) return {};
  if (auto* rt = obj->GetComponent<RectTransform>()) {
    if (IsCanvasRoot(*obj)) return {};
    return LinearOf(obj->parent()) *
           Affine2::TRS({}, rt->euler_.z, {rt->localScale.x, rt->localScale.y});
  }
  if (obj->GetComponent<Canvas>()) return {};
  return LinearOf(obj->parent());
}

void RectTransform::NodeSpace(const GameObject& obj, const Affine2& pm, const Rect& pr,
                              bool canvasRoot, Affine2& m, Rect& r) {
  if (canvasRoot) {
    r = CanvasRootRect();
    m = Affine2::TRS({-r.x, -r.y}, 0, {1, 1});
    return;
  }
  if (auto* rt = obj.GetComponent<RectTransform>()) {
    Affine2 local;
    rt->Resolve(pr, local, r);
    m = pm * local;
    return;
  }
  // An object without a RectTransform hands its parent's space on to its children, as in SpaceOf.
  m = pm;
  r = pr;
}

Rect RectTransform::rect() const {
  Affine2 m;
  Rect r;
  SpaceOf(&gameObject(), m, r);
  return r;
}

Affine2 RectTransform::localToWorld() const {
  Affine2 m;
  Rect r;
  SpaceOf(&gameObject(), m, r);
  return m;
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  // Asks the direct parent alone; a holder without a RectTransform in between gives null.
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  // Anchors that meet on this axis span nothing, whatever the parent: no need to resolve it.
  if (axis == Axis::Horizontal && anchorMin.x == anchorMax.x) {
    sizeDelta.x = value;
    return;
  }
  if (axis == Axis::Vertical && anchorMin.y == anchorMax.y) {
    sizeDelta.y = value;
    return;
  }
  Affine2 pm;
  Rect pr;
  SpaceOf(gameObject().parent(), pm, pr);
  // With stretched anchors sizeDelta is the difference to the span: a width of 180 over a span of
  // 200 stores -20.
  AnchorSpan s = SpanIn(pr, anchorMin, anchorMax);
  if (axis == Axis::Horizontal)
    sizeDelta.x = value - (s.maxPt.x - s.minPt.x);
  else
    sizeDelta.y = value - (s.maxPt.y - s.minPt.y);
}

// Covers the parent for any pivot, since the pivot's position and the rectangle's offset cancel
// out. Turn and scale are left as they are.
void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Vec3 RectTransform::localPosition() const {
  Affine2 pm;
  Rect pr;
  SpaceOf(gameObject().parent(), pm, pr);
  Affine2 local;
  Rect r;
  Resolve(pr, local, r);
  return {local.tx, local.ty, localZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec3 now = localPosition();
  // The pivot's position is the anchor reference point plus anchoredPosition, so the same
  // difference applies to both. A pivot at -35 with offset 15, sent to -20, gets offset 30.
  anchoredPosition = anchoredPosition + Vec2{p.x - now.x, p.y - now.y};
  localZ_ = p.z;
}

Affine2 RectTransform::ParentLinear() const {
  return LinearOf(gameObject().parent());
}

void RectTransform::Translate(Vec2 d) {
  Vec2 move;
  if (TranslationOf(d, ParentLinear(), move)) anchoredPosition = anchoredPosition + move;
}

// Maps d to canvas directions, restores its length there, then maps back into the parent's space,
// where anchoredPosition lives. Under a parent scaled by 2, d (10, 0) becomes (20, 0), is cut to
// (10, 0) and returns as a move of (5, 0). The element's own scale is left out, and move is
// untouched on failure.
bool RectTransform::TranslationOf(Vec2 d, const Affine2& pm, Vec2& move) const {
  // The direction turns with the element (and every parent) but the distance is not scaled.
  // Only directions are mapped: the parents' turns and scales, not where they lie.
  Affine2 world = pm * Affine2::TRS({}, euler_.z, {1, 1});
  Vec2 wd = world.ApplyVector(d);
  float len = std::sqrt(wd.x * wd.x + wd.y * wd.y);
  float want = d.length();
  // A zero movement has no direction, and the test avoids dividing by its length.
  if (len > 0) wd = wd * (want / len);
  Affine2 inv;
  if (!pm.Invert(inv)) return false;
  move = inv.ApplyVector(wd);
  return true;
}

bool RectTransform::InverseTransformPoint(Vec2 world, Vec2& local) const {
  Affine2 inv;
  if (!localToWorld().Invert(inv)) return false;
  local = inv.Apply(world);
  return true;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Affine2 m;
  Rect r;
  SpaceOf(&gameObject(), m, r);
  // The order follows the element's own corners, so on a turned element out[0] need not be the
  // lowest or leftmost on screen.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // Climbs to the top instead of stopping at the first hit, so that the outermost canvas wins.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  Canvas* c = canvas();
  if (!c) return false;
  return InverseTransformPoint(c->ScreenToCanvas(screen), local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 p;
  if (!ScreenPointToLocalPoint(screen, p)) return false;
  // Both the point and the rectangle are relative to the pivot in the element's own space, so a
  // plain box test covers turned and scaled elements.
  return rect().Contains(p);
}

}  // namespace ui
