#include "ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/ImageCopies.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/RawImage.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/TextMeasurer.h"
#include "ui/Utf8.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

// Colours may leave [0, 1] in game code (a fade that runs past zero); the backend gets them
// clamped.
Color Mul(const Color& a, const Color& b, float alpha) {
  using engine::Clamp01;
  return {Clamp01(a.r * b.r), Clamp01(a.g * b.g), Clamp01(a.b * b.b), Clamp01(a.a * b.a * alpha)};
}

bool Empty(const ClipRect& c) {
  return c.enabled && !(c.width > 0 && c.height > 0);
}

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  if (!a.enabled) return b;
  if (!b.enabled) return a;
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {true, x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A point of the unit square's edge ([-1, 1] on both axes) in the direction of angle deg.
Vec2 EdgePoint(float deg) {
  float r = deg * kPi / 180.f;
  float c = std::cos(r), s = std::sin(r);
  float k = std::max(std::fabs(c), std::fabs(s));
  return {c / k, s / k};
}

struct Builder {
  DrawList& out;
  const Canvas& canvas;
  float scale;
  Vec2 origin;
  // Hidden objects and see-through ones too: their pictures (BuildHiddenPictures), or the labels
  // that are not drawn now (BuildHiddenLabels).
  enum class Hidden : uint8_t { No, Pictures, Labels };
  Hidden hidden = Hidden::No;
  bool everything = false;
  // Only the pictures of what is shown: no label is laid out.
  bool picturesOnly = false;
  // Labels that may still be laid out in this walk (Hidden::Labels); those past it, or past the
  // time it may take, are left out.
  int* layoutsLeft = nullptr;
  const std::function<bool()>* timeUp = nullptr;
  bool leftOut = false;
  // The window, in pixels.
  float windowWidth = 0, windowHeight = 0;
  // When set, the picture images are drawn with (one they may show instead, decoded ahead).
  std::string_view spriteInstead = {};

  // The part of the window a clip keeps.
  ClipRect InWindow(const ClipRect& clip) const {
    return Intersect({true, 0, 0, windowWidth, windowHeight}, clip);
  }

  std::string_view SpriteOf(const Image& img) const {
    return spriteInstead.empty() ? std::string_view(img.activeSprite()) : spriteInstead;
  }

  // The pictures an image may show instead of the one it shows now: its own under an override,
  // and the picture of its button while it cannot be pressed.
  void EmitOtherPictures(const GameObject& o, const Image& img, const Affine2& m, const Rect& r,
                         const ClipRect& clip) {
    std::string_view others[2];
    if (!img.overrideSprite.empty()) others[0] = img.sprite;
    if (const Button* b = o.GetComponent<Button>())
      if (!b->disabledSprite.empty() && (!b->targetGraphic || b->targetGraphic.get() == &img))
        others[1] = b->disabledSprite;
    for (std::string_view other : others) {
      if (other.empty() || other == img.activeSprite()) continue;
      spriteInstead = other;
      EmitImage(img, m, r, 1, clip);
      spriteInstead = {};
    }
  }

  Vec2 ToScreen(Vec2 w) const {
    return {origin.x + w.x * scale, origin.y + (Canvas::kReferenceSize.y - w.y) * scale};
  }

  // Local point at fractions (fx, fy) of the rectangle, on screen.
  Vec2 At(const Affine2& m, const Rect& r, float fx, float fy) const {
    return ToScreen(m.Apply({r.x + r.width * fx, r.y + r.height * fy}));
  }

  DrawQuad& NewQuad(const Affine2& m, const Rect& r, const ClipRect& clip) {
    out.commands.push_back({DrawCommand::Kind::Quad, uint32_t(out.quads.size())});
    DrawQuad& q = out.quads.emplace_back();
    q.corners[0] = At(m, r, 0, 0);
    q.corners[1] = At(m, r, 0, 1);
    q.corners[2] = At(m, r, 1, 1);
    q.corners[3] = At(m, r, 1, 0);
    q.clip = clip;
    return q;
  }

  // The quad over fractions [x0, x1] x [y0, y1] of the rectangle, with texture coordinates
  // mapped from uv.
  static void Box(DrawQuad& q, const Builder& b, const Affine2& m, const Rect& r, float x0,
                  float y0, float x1, float y1, const Rect& uv) {
    const float fx[4] = {x0, x0, x1, x1}, fy[4] = {y0, y1, y1, y0};
    for (int i = 0; i < 4; ++i) {
      q.vertices[i].position = b.At(m, r, fx[i], fy[i]);
      q.vertices[i].uv = {uv.x + uv.width * fx[i], uv.y + uv.height * fy[i]};
    }
    q.vertexCount = 4;
  }

  // Whether nothing of the element's rectangle could reach the window inside its clip: a
  // frame leaves it out (a closed panel below the screen, rows scrolled out of their list), so
  // it costs nothing further down. Lists of hidden pictures keep everything.
  bool OutOfSight(const Affine2& m, const Rect& r, const ClipRect& clip) const {
    if (hidden != Hidden::No) return false;
    ClipRect box = ScreenBox(m, r);
    if (!std::isfinite(box.x + box.y + box.width + box.height)) return false;
    // A pixel or two of margin: rounding and filtering reach a little past the corners.
    constexpr float kRim = 2;
    ClipRect view = InWindow(clip);
    return box.x + box.width + kRim <= view.x || box.x - kRim >= view.x + view.width ||
           box.y + box.height + kRim <= view.y || box.y - kRim >= view.y + view.height ||
           Empty(view);
  }

  void EmitImage(const Image& img, const Affine2& m, const Rect& r, float alpha,
                 const ClipRect& clip) {
    if (OutOfSight(m, r, clip)) return;
    Color c = Mul(img.color(), img.tint(), alpha);
    if (everything) c.a = 1;
    if (c.a <= 0) return;
    float t = img.fillAmount();
    if (img.fillMethod != FillMethod::None && t <= 0) return;
    if (img.fillMethod == FillMethod::None && Sliced(img, m, r, c, clip)) return;
    DrawQuad& q = NewQuad(m, r, clip);
    q.texture = SpriteOf(img);
    q.color = c;
    const Rect full{0, 0, 1, 1};
    if (img.fillMethod == FillMethod::None || t >= 1) {
      Box(q, *this, m, r, 0, 0, 1, 1, full);
    } else if (img.fillMethod == FillMethod::Horizontal) {
      if (img.fillOrigin == 1)
        Box(q, *this, m, r, 1 - t, 0, 1, 1, full);
      else
        Box(q, *this, m, r, 0, 0, t, 1, full);
    } else if (img.fillMethod == FillMethod::Vertical) {
      if (img.fillOrigin == 1)
        Box(q, *this, m, r, 0, 1 - t, 1, 1, full);
      else
        Box(q, *this, m, r, 0, 0, 1, t, full);
    } else {
      Radial(q, m, r, img.fillOrigin, img.fillClockwise, t);
    }
  }

  // Nine quads: corners at the border's own size, edges stretched along one axis, the middle
  // along both. Every quad keeps the element's full rectangle as its corners, so the backend
  // rasterizes the picture once, at the size of the whole element. False when the image is not
  // sliced or lacks what slicing needs.
  bool Sliced(const Image& img, const Affine2& m, const Rect& r, const Color& c,
              const ClipRect& clip) {
    const Vec2 px = img.spritePixelSize;
    const SliceBorder& b = img.border;
    if (img.type != ImageType::Sliced || SpriteOf(img).empty() || !(px.x > 0) || !(px.y > 0) ||
        !(r.width > 0) || !(r.height > 0))
      return false;
    auto part = [](float v) { return std::isfinite(v) ? std::max(0.f, v) : 0.f; };
    float l = part(b.left), bo = part(b.bottom), ri = part(b.right), t = part(b.top);
    if (l + ri > px.x || bo + t > px.y || l + ri + bo + t <= 0) return false;
    float s = std::isfinite(img.borderScale) && img.borderScale > 0 ? img.borderScale : 1;
    // On the element, in canvas units; shrunk together when they do not fit.
    float wl = l * s, wr = ri * s, hb = bo * s, ht = t * s;
    if (wl + wr > r.width) {
      float k = r.width / (wl + wr);
      wl *= k;
      wr *= k;
    }
    if (hb + ht > r.height) {
      float k = r.height / (hb + ht);
      hb *= k;
      ht *= k;
    }
    const float fx[4] = {0, wl / r.width, 1 - wr / r.width, 1};
    const float fy[4] = {0, hb / r.height, 1 - ht / r.height, 1};
    const float u[4] = {0, l / px.x, 1 - ri / px.x, 1};
    const float v[4] = {0, bo / px.y, 1 - t / px.y, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (fx[i + 1] <= fx[i] || fy[j + 1] <= fy[j]) continue;
        DrawQuad& q = NewQuad(m, r, clip);
        q.texture = SpriteOf(img);
        q.color = c;
        const float qx[4] = {fx[i], fx[i], fx[i + 1], fx[i + 1]};
        const float qy[4] = {fy[j], fy[j + 1], fy[j + 1], fy[j]};
        const float qu[4] = {u[i], u[i], u[i + 1], u[i + 1]};
        const float qv[4] = {v[j], v[j + 1], v[j + 1], v[j]};
        for (int k = 0; k < 4; ++k) {
          q.vertices[k].position = At(m, r, qx[k], qy[k]);
          q.vertices[k].uv = {qu[k], qv[k]};
        }
        q.vertexCount = 4;
      }
    return true;
  }

  // A pie slice of the rectangle from the centre: starts at the middle of the origin's edge
  // and sweeps t of a full turn.
  void Radial(DrawQuad& q, const Affine2& m, const Rect& r, int origin, bool clockwise, float t) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.f : 1.f;
    float sweep = t * 360.f;
    int n = 0;
    auto put = [&](Vec2 e) {
      float fx = (e.x + 1) * 0.5f, fy = (e.y + 1) * 0.5f;
      q.vertices[n].position = At(m, r, fx, fy);
      q.vertices[n].uv = {fx, fy};
      ++n;
    };
    put({0, 0});
    put(EdgePoint(start));
    // Corners passed on the way, in sweep order.
    for (int k = 0; k < 4; ++k) {
      // Offsets of the corners from the start along the sweep: 45, 135, 225, 315 degrees
      // from the middle of an edge.
      float off = 45.f + 90.f * float(k);
      if (off >= sweep) break;
      put(EdgePoint(start + dir * off));
    }
    put(EdgePoint(start + dir * sweep));
    q.vertexCount = uint8_t(n);
  }

  // The image once per shown copy, each placed in the parent's space as the element would be.
  void EmitCopies(const Image& img, const RectTransform& rt, const ImageCopies& copies,
                  const Affine2& pm, const Rect& pr, float alpha, const ClipRect& clip) {
    for (const ImageCopies::Copy& copy : copies.copies) {
      if (!copy.shown) continue;
      Affine2 local;
      Rect r;
      rt.ResolveCopy(pr, copy.anchoredPosition, copy.zDegrees, copy.scale, local, r);
      EmitImage(img, pm * local, r, alpha, clip);
    }
  }

  void EmitRaw(const RawImage& img, const Affine2& m, const Rect& r, float alpha,
               const ClipRect& clip) {
    if (OutOfSight(m, r, clip)) return;
    Color c = Mul(img.color(), img.tint(), alpha);
    if (everything) c.a = 1;
    if (c.a <= 0) return;
    DrawQuad& q = NewQuad(m, r, clip);
    q.texture = img.texture;
    q.color = c;
    Box(q, *this, m, r, 0, 0, 1, 1, img.uvRect);
  }

  void Axes(const Affine2& m, DrawLabel& d) const {
    d.scaleX = std::sqrt(m.a * m.a + m.b * m.b) * scale;
    d.scaleY = std::sqrt(m.c * m.c + m.d * m.d) * scale;
    // Counter-clockwise in canvas space is clockwise-negative on a y-down screen.
    d.rotation = -std::atan2(m.b, m.a) * 180.f / kPi;
  }

  void EmitLabel(Label& label, const Affine2& m, const Rect& r, float alpha, const ClipRect& clip) {
    label.EnsureLayout({r.width, r.height});
    float a = engine::Clamp01(label.color().a * label.tint().a * alpha);
    if (everything) a = 1;
    if (a <= 0 || label.runs().empty()) return;
    out.commands.push_back({DrawCommand::Kind::Label, uint32_t(out.labels.size())});
    DrawLabel& d = out.labels.emplace_back();
    d.labelId = label.id();
    d.version = label.version();
    d.alpha = a;
    d.tint = {label.tint().r, label.tint().g, label.tint().b, 1};
    d.outline = label.outlineColor();
    d.outlineWidth = label.outlineWidth();
    d.corners[0] = At(m, r, 0, 0);
    d.corners[1] = At(m, r, 0, 1);
    d.corners[2] = At(m, r, 1, 1);
    d.corners[3] = At(m, r, 1, 0);
    Axes(m, d);
    d.firstRun = uint32_t(out.runs.size());
    d.clip = clip;
    float top = r.y + r.height;
    for (const Label::Run& run : label.runs()) {
      DrawTextRun& t = out.runs.emplace_back();
      t.text = label.RunText(run);
      t.fontSize = run.fontSize;
      t.pixelSize = run.fontSize * d.scaleY;
      t.bold = run.bold;
      t.color = run.color;
      t.offset = {run.x, run.y};
      t.width = run.width;
      t.height = run.height;
      t.position = ToScreen(m.Apply({r.x + run.x, top - run.y}));
    }
    d.runCount = uint32_t(out.runs.size()) - d.firstRun;
  }

  // Whether the label may be listed in this walk of hidden labels: laid out already, or one of
  // the layouts left to it.
  bool MayLayOut(const Label& label, const Rect& r) {
    if (!layoutsLeft || label.LaidOutFor({r.width, r.height})) return true;
    if (*layoutsLeft <= 0 || (timeUp && *timeUp && (*timeUp)())) {
      leftOut = true;
      return false;
    }
    --*layoutsLeft;
    return true;
  }

  // A label below the screen (a closed panel) or scrolled out of its list is left out of a
  // frame: nothing of it could be seen, and it need not be rasterized until it comes into
  // sight. Hidden labels are listed the other way round: `keepOutOfSight` keeps every label,
  // otherwise only those out of sight are kept.
  void EmitLabelInSight(Label& label, const Affine2& m, const Rect& r, float alpha,
                        const ClipRect& clip, bool keepOutOfSight) {
    size_t before = out.labels.size();
    EmitLabel(label, m, r, alpha, clip);
    if (out.labels.size() == before) return;
    bool inSight = InSight(out.labels.back());
    bool keep = hidden == Hidden::Labels ? keepOutOfSight || !inSight : inSight;
    if (keep) return;
    out.runs.resize(out.labels.back().firstRun);
    out.labels.pop_back();
    out.commands.pop_back();
  }

  // Whether some run of the label may reach the window inside its clip: each run is taken as
  // reaching as far as its diagonal, in any direction, so turned labels count too.
  bool InSight(const DrawLabel& d) const {
    ClipRect view = InWindow(d.clip);
    if (Empty(view)) return false;
    const float rim = std::fabs(d.outlineWidth * d.scaleY) + 2;
    for (uint32_t i = 0; i < d.runCount; ++i) {
      const DrawTextRun& run = out.runs[d.firstRun + i];
      float reach = std::hypot(run.width * d.scaleX, run.height * d.scaleY) + rim;
      if (!std::isfinite(reach)) return true;
      const Vec2& p = run.position;
      if (p.x + reach > view.x && p.x - reach < view.x + view.width && p.y + reach > view.y &&
          p.y - reach < view.y + view.height)
        return true;
    }
    return false;
  }

  // The caret of a focused field: a thin bar after the code point before it, blinking.
  void EmitCaret(const InputField& f, float alpha, const ClipRect& clip) {
    Label* label = f.textComponent.get();
    if (!label || !label->isActiveAndEnabled()) return;
    if (engine::Engine::exists() && std::fmod(engine::Time::time(), 1.0) >= 0.5) return;
    RectTransform* rt = label->rectTransform();
    if (!rt) return;
    Affine2 m = rt->localToWorld();
    Rect r = rt->rect();
    label->EnsureLayout({r.width, r.height});
    const TextMeasurer& meas = TextMeasurer::current();
    std::string_view text = f.text();
    float prefix = meas.Width(text.substr(0, utf8::OffsetOf(text, size_t(f.caretPosition()))),
                              label->fontSize(), label->bold());
    float full = meas.Width(text, label->fontSize(), label->bold());
    float lineH = meas.LineHeight(label->fontSize(), label->bold());
    float x = 0;
    if (label->horizontalAlignment() == HAlign::Center) x = (r.width - full) * 0.5f;
    if (label->horizontalAlignment() == HAlign::Right) x = r.width - full;
    float y = 0;  // from the top
    if (label->verticalAlignment() == VAlign::Middle) y = (r.height - lineH) * 0.5f;
    if (label->verticalAlignment() == VAlign::Bottom) y = r.height - lineH;
    Rect bar{r.x + x + prefix, r.y + r.height - y - lineH, 4, lineH};
    Color c = label->color();
    c.a *= alpha;
    if (c.a <= 0) return;
    DrawQuad& q = NewQuad(m, bar, clip);
    q.color = c;
    Box(q, *this, m, bar, 0, 0, 1, 1, {0, 0, 1, 1});
  }

  void Walk(const GameObject& o, const Affine2& pm, const Rect& pr, bool root, float alpha,
            ClipRect clip, bool shown = true) {
    if (o.destroyed() || (!o.activeSelf() && !everything)) return;
    // One pass over the components sorts out what this object is; exact type checks are much
    // cheaper than a chain of failing dynamic_casts on every object of every frame.
    const RectTransform* rt = nullptr;
    const InputField* field = nullptr;
    const ImageCopies* copies = nullptr;
    bool hasGraphic = false, hasMask = false;
    for (auto& comp : o.components()) {
      engine::Component* c = comp.get();
      const std::type_info& t = typeid(*c);
      if (t == typeid(RectTransform)) {
        rt = static_cast<const RectTransform*>(c);
      } else if (t == typeid(Image) || t == typeid(Label) || t == typeid(RawImage)) {
        hasGraphic = true;
      } else if (!c->enabled()) {
        continue;
      } else if (t == typeid(CanvasGroup)) {
        alpha *= engine::Clamp01(static_cast<const CanvasGroup*>(c)->alpha);
      } else if (t == typeid(RectMask)) {
        hasMask = true;
      } else if (t == typeid(InputField)) {
        if (static_cast<const InputField*>(c)->focused()) field = static_cast<const InputField*>(c);
      } else if (t == typeid(ImageCopies)) {
        copies = static_cast<const ImageCopies*>(c);
      }
    }
    shown = shown && o.activeSelf() && alpha > 0;
    if (everything) alpha = 1;
    if (alpha <= 0) return;
    Affine2 m;
    Rect r;
    if (root) {
      RectTransform::NodeSpace(o, pm, pr, true, m, r);
    } else if (rt) {
      Affine2 local;
      rt->Resolve(pr, local, r);
      m = pm * local;
    } else {
      m = pm;
      r = pr;
    }
    // A mask clips what lies below it, not its own graphics.
    ClipRect childClip = hasMask ? Intersect(clip, ScreenBox(m, r)) : clip;
    if (hasGraphic) {
      for (auto& comp : o.components()) {
        engine::Component* c = comp.get();
        if (!c->enabled()) continue;
        const std::type_info& t = typeid(*c);
        if (hidden == Hidden::Labels) {
          if (t == typeid(Label)) {
            auto& label = *static_cast<Label*>(c);
            // Shown ones are laid out by every frame; those out of sight are not drawn.
            const bool drawn = shown && label.color().a * label.tint().a > 0;
            if (drawn || MayLayOut(label, r)) EmitLabelInSight(label, m, r, alpha, clip, !drawn);
            if (label.hasTextsAhead())
              for (auto& ahead : label.LabelsAhead())
                if (MayLayOut(*ahead, r)) EmitLabel(*ahead, m, r, alpha, clip);
          }
        } else if (t == typeid(Image) && copies && rt && !root) {
          EmitCopies(*static_cast<Image*>(c), *rt, *copies, pm, pr, alpha, clip);
        } else if (t == typeid(Image)) {
          EmitImage(*static_cast<Image*>(c), m, r, alpha, clip);
          if (hidden == Hidden::Pictures) EmitOtherPictures(o, *static_cast<Image*>(c), m, r, clip);
        } else if (t == typeid(RawImage)) {
          EmitRaw(*static_cast<RawImage*>(c), m, r, alpha, clip);
        } else if (everything || picturesOnly) {
          continue;
        } else if (t == typeid(Label))
          EmitLabelInSight(*static_cast<Label*>(c), m, r, alpha, clip, true);
      }
    }
    // Nothing under a mask that keeps nothing of the window could be seen.
    if (hasMask && hidden == Hidden::No && Empty(InWindow(childClip))) return;
    for (auto& ch : o.children()) Walk(*ch, m, r, false, alpha, childClip, shown);
    if (field && !everything && !picturesOnly) EmitCaret(*field, alpha, childClip);
  }

  ClipRect ScreenBox(const Affine2& m, const Rect& r) const {
    Vec2 p[4] = {At(m, r, 0, 0), At(m, r, 0, 1), At(m, r, 1, 1), At(m, r, 1, 0)};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& v : p) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    return {true, x0, y0, x1 - x0, y1 - y0};
  }
};

// Tells the canvas the window's size and starts `out`'s canvas area from it.
Builder BuilderFor(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out) {
  canvas.SetScreenSize(windowWidth, windowHeight);
  Builder b{out, canvas, canvas.scaleFactor(), canvas.screenOrigin()};
  b.windowWidth = static_cast<float>(windowWidth);
  b.windowHeight = static_cast<float>(windowHeight);
  Vec2 ext = canvas.screenExtent();
  out.canvasArea = {true, b.origin.x, b.origin.y, ext.x, ext.y};
  out.scaleFactor = b.scale;
  return b;
}

void BuildShown(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out,
                bool picturesOnly) {
  Builder b = BuilderFor(canvas, windowWidth, windowHeight, out);
  b.picturesOnly = picturesOnly;
  const GameObject& root = canvas.gameObject();
  if (!canvas.isActiveAndEnabled()) return;
  b.Walk(root, Affine2{}, Rect{}, true, 1, ClipRect{});
}

bool BuildHidden(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out,
                 Builder::Hidden what, int* layouts, const std::function<bool()>* timeUp) {
  Builder b = BuilderFor(canvas, windowWidth, windowHeight, out);
  b.hidden = what;
  b.everything = true;
  b.layoutsLeft = layouts;
  b.timeUp = timeUp;
  b.Walk(canvas.gameObject(), Affine2{}, Rect{}, true, 1, ClipRect{});
  return !b.leftOut;
}

}  // namespace

void BuildDrawList(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out) {
  BuildShown(canvas, windowWidth, windowHeight, out, false);
}

void BuildShownPictures(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out) {
  BuildShown(canvas, windowWidth, windowHeight, out, true);
}

void BuildHiddenPictures(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out) {
  BuildHidden(canvas, windowWidth, windowHeight, out, Builder::Hidden::Pictures, nullptr, nullptr);
}

bool BuildHiddenLabels(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out,
                       int& layouts, const std::function<bool()>& timeUp) {
  return BuildHidden(canvas, windowWidth, windowHeight, out, Builder::Hidden::Labels, &layouts,
                     &timeUp);
}

}  // namespace ui
