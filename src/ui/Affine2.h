#pragma once

#include <cmath>

#include "engine/Math.h"

namespace ui {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate (degrees, counter-clockwise), then scale: the map of a child
  // placed at t with that rotation and scale.
  static Affine2 TRS(engine::Vec2 t, float degrees, engine::Vec2 s) {
    float cs = 1, sn = 0;
    if (degrees != 0) {  // most elements are not turned; skip the trigonometry
      float r = degrees * 3.14159265358979f / 180.f;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  engine::Vec2 Apply(engine::Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  engine::Vec2 ApplyVector(engine::Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  // False when the map squashes the plane (a scale of 0), which has no inverse.
  bool Invert(Affine2& out) const {
    float det = determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    float id = 1.f / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
};

}  // namespace ui
