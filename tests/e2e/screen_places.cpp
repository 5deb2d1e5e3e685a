/*
 * Builds the game's screen inside the test process and measures objects on it. WithPanelOpen runs
 * on top of WithGameScreen, and both pass live objects to a callback. The engine is a local that
 * ends with the call, so callbacks copy coordinates out and keep no pointers.
 */
#include "screen_places.h"

#include <algorithm>
#include <memory>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace e2e {

engine::Vec2 CentreOf(const engine::GameObject& obj) {
  engine::Rect r = BoxOf(obj);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

engine::Rect BoxOf(const engine::GameObject& obj, float inset) {
  auto* rt = obj.GetComponent<ui::RectTransform>();
  // Without a RectTransform the box is empty at (-1, -1), and CentreOf gives that same point.
  if (!rt) return {-1, -1, 0, 0};
  engine::Vec2 c[4];
  rt->GetWorldCorners(c);
  // Corners 0 and 2 are opposite; min and max keep the size positive for a mirrored object.
  float left = std::min(c[0].x, c[2].x), bottom = std::min(c[0].y, c[2].y);
  float width = std::max(c[0].x, c[2].x) - left, height = std::max(c[0].y, c[2].y) - bottom;
  // With an inset of 12, a width of 100 becomes 76, and a width of 20 becomes 0 rather than -4.
  return {left + inset, bottom + inset, std::max(0.f, width - 2 * inset),
          std::max(0.f, height - 2 * inset)};
}

bool WithGameScreen(const std::function<void(engine::Engine&, engine::Scene&)>& read) {
  engine::Engine engine;
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  engine.SetCulture(engine::Culture::FromName("en-US"));
  engine.device().screenWidth = 540;
  engine.device().screenHeight = 960;
  game::RegisterScenes(engine.scenes());
  engine.scenes().LoadSceneNow(game::kGameScene);
  for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60);
  engine::Scene* scene = engine.scenes().active();
  if (!scene) return false;
  read(engine, *scene);
  return true;
}

bool WithPanelOpen(const std::string& navPath, const std::function<void(engine::Scene&)>& read) {
  // WithGameScreen returns true even when the callback leaves early, so this flag tells a missing
  // button or canvas.
  bool found = false;
  bool built = WithGameScreen([&](engine::Engine& engine, engine::Scene& scene) {
    engine::GameObject* nav = scene.Find(navPath);
    engine::GameObject* canvasObj = scene.Find("Canvas");
    auto* canvas = canvasObj ? canvasObj->GetComponent<ui::Canvas>() : nullptr;
    if (!nav || !canvas) return;
    canvas->SetScreenSize(540, 960);
    ui::EventSystem events(&engine.scenes());
    engine::Vec2 at = canvas->CanvasToScreen(CentreOf(*nav));
    events.PointerDown(at);
    events.PointerUp(at);
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
    read(scene);
    found = true;
  });
  return built && found;
}

}  // namespace e2e
