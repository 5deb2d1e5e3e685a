#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace ui {

// The root of a UI tree, drawn over the screen.
//
// The tree is laid out on a reference canvas of 1080 x 1920 units. On a window of another size
// the canvas is scaled by min(w / 1080, h / 1920), so all of it fits, and centred; the rest of
// the window is letterbox.
//
// Screen points: every screen position the toolkit takes or gives is in window pixels with the
// origin at the TOP-LEFT and y downward, as SDL reports them. This class is the one place that
// converts between them and canvas units (origin lower-left, y upward). Positions from
// engine::Input (lower-left origin) go through FromBottomLeft first.
//
// The canvas object's own RectTransform (if any) always covers the whole reference canvas;
// its anchors and sizes are not used. Distances that game code moves things by (Translate)
// are canvas units too, so motion looks the same on every window size.
class Canvas final : public engine::Component {
 public:
  static constexpr engine::Vec2 kReferenceSize{1080, 1920};

  // Canvases are drawn, and take pointer hits in reverse, in this order (lowest first).
  int sortingOrder = 0;

  // The window size in pixels; until a backend sets it, the engine's device screen size.
  void SetScreenSize(int width, int height);
  engine::Vec2 screenSize() const;
  // Pixels per canvas unit.
  float scaleFactor() const;
  // Where the canvas lies on the screen: top-left corner (pixels) and size (pixels).
  engine::Vec2 screenOrigin() const;
  engine::Vec2 screenExtent() const;

  engine::Vec2 ScreenToCanvas(engine::Vec2 screen) const;
  engine::Vec2 CanvasToScreen(engine::Vec2 canvasPoint) const;
  // A lower-left-origin pixel position (engine::Input, the safe area) in top-left origin.
  engine::Vec2 FromBottomLeft(engine::Vec2 bottomLeftPixels) const;

  // The active canvases at the top of UI trees in a scene (or in every scene the manager runs),
  // appended to out in drawing order.
  static void Collect(engine::Scene& scene, std::vector<Canvas*>& out);
  static void Collect(engine::SceneManager& scenes, std::vector<Canvas*>& out);

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace ui
