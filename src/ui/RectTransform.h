#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/Affine2.h"

namespace ui {

class Canvas;

enum class Axis { Horizontal, Vertical };

// The rectangle of a UI element, placed relative to its parent's rectangle.
//
// Units are canvas units (the 1080 x 1920 reference), y grows upward. An element's anchors are
// fractions of the parent's rectangle; with anchorMin == anchorMax the element is pinned to a
// point and sizeDelta is its size, otherwise it stretches and sizeDelta is added to the span.
// anchoredPosition is the pivot's offset from the anchor reference point (the anchors' span
// interpolated at the pivot). World space is the canvas: (0, 0) its lower-left corner,
// (1080, 1920) its upper-right.
//
// Only the z rotation turns the element on screen; x and y angles are kept and read back but
// have no effect in this flat toolkit.
class RectTransform final : public engine::Component {
 public:
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{0, 0};
  engine::Vec2 sizeDelta{100, 100};
  engine::Vec3 localScale{1, 1, 1};

  // Rotation angles in degrees, each read back in [0, 360): -45 reads 315.
  engine::Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(engine::Vec3 degrees) { euler_ = degrees; }
  // Turns about the element's own z axis (counter-clockwise for positive degrees).
  void Rotate(float zDegrees) { euler_.z += zDegrees; }
  // The turn about z as it was set and turned, not read back into [0, 360).
  float zDegrees() const { return euler_.z; }

  // The element's rectangle in its own space, relative to its pivot (as resolved now under
  // its parent).
  engine::Rect rect() const;
  engine::Vec2 size() const {
    engine::Rect r = rect();
    return {r.width, r.height};
  }
  // Sets the width or height while keeping the anchors (the other size stays).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetWidth(float w) { SetSizeWithCurrentAnchors(Axis::Horizontal, w); }
  void SetHeight(float h) { SetSizeWithCurrentAnchors(Axis::Vertical, h); }
  // Stretches over the whole parent rectangle.
  void StretchToParent();

  // The pivot's position in the parent's space (relative to the parent's pivot); z is kept
  // as a plain value.
  engine::Vec3 localPosition() const;
  void SetLocalPosition(engine::Vec3 p);

  // Moves along the element's own axes (x right, y up as it is rotated) by a distance in
  // canvas units, whatever the parents' scales.
  void Translate(engine::Vec2 selfDelta);
  // How far Translate(selfDelta) moves anchoredPosition under parents that turn and scale as
  // `parentLinear` (ParentLinear()); false when they squash the plane, and it does not move.
  // It depends only on those, selfDelta and zDegrees(), so elements moved together can share it.
  bool TranslationOf(engine::Vec2 selfDelta, const Affine2& parentLinear, engine::Vec2& move) const;
  // The parents' turns and scales (where they lie left out), through which Translate maps.
  Affine2 ParentLinear() const;
  // The same for the children of obj.
  static Affine2 LinearOf(const engine::GameObject* obj);

  // Local space (relative to the pivot) to canvas space.
  Affine2 localToWorld() const;
  engine::Vec2 TransformPoint(engine::Vec2 local) const { return localToWorld().Apply(local); }
  // False when the element or a parent has a scale of 0.
  bool InverseTransformPoint(engine::Vec2 world, engine::Vec2& local) const;
  // Canvas-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(engine::Vec2 out[4]) const;

  // A screen point (pixels, top-left origin) as a point of this rectangle's space, relative
  // to its pivot. False when the element lies in no canvas or cannot be inverted. Positions
  // from engine::Input have a lower-left origin: pass them through Canvas::FromBottomLeft.
  bool ScreenPointToLocalPoint(engine::Vec2 screen, engine::Vec2& local) const;
  // True when the screen point lies inside this rectangle (rotation and scale included).
  bool ContainsScreenPoint(engine::Vec2 screen) const;

  // The canvas this element is drawn on (the outermost one above it, itself included).
  Canvas* canvas() const;
  // The rectangle of the parent element, or null at the top of a tree.
  RectTransform* parentRect() const;

  // How this element sits in a parent whose own rectangle (relative to its pivot) is
  // parentRect: the local map to parent space and the element's rectangle.
  void Resolve(const engine::Rect& parentRect, Affine2& local, engine::Rect& rect) const;
  // The same for a copy of the element that stands elsewhere: at anchoredPosition, turned by
  // zDegrees and scaled by scale instead of its own.
  void ResolveCopy(const engine::Rect& parentRect, engine::Vec2 anchoredPosition, float zDegrees,
                   engine::Vec2 scale, Affine2& local, engine::Rect& rect) const;
  // The space that children of obj live in: its map to canvas space and its rectangle.
  static void SpaceOf(const engine::GameObject* obj, Affine2& toWorld, engine::Rect& rect);
  // One step of a walk down the tree: the space of obj given its parent's space (canvasRoot
  // for the object that carries the canvas).
  static void NodeSpace(const engine::GameObject& obj, const Affine2& parentToWorld,
                        const engine::Rect& parentRect, bool canvasRoot, Affine2& toWorld,
                        engine::Rect& rect);

 private:
  engine::Vec3 euler_{0, 0, 0};
  float localZ_ = 0;
};

// The rectangle of a canvas root in its own space (pivot at its centre).
engine::Rect CanvasRootRect();

}  // namespace ui
