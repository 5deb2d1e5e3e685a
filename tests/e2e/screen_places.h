#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace e2e {

// Where things are on the game's own screen, built in the test with the window's default size,
// so that the window tests follow the layout instead of repeating its numbers. Canvas units,
// origin at the lower-left.
engine::Vec2 CentreOf(const engine::GameObject& obj);
// The canvas rectangle of an object, shrunk by `inset` on every side.
engine::Rect BoxOf(const engine::GameObject& obj, float inset = 0);

// Builds a fresh game screen at the window's default size, runs its first frames and hands the
// engine and the scene to `read`. False when the game scene cannot be built.
bool WithGameScreen(const std::function<void(engine::Engine&, engine::Scene&)>& read);

// Builds a fresh game screen, presses the navigation button at `navPath` as a player would, lets
// the bottom panel slide into place and hands the scene to `read`. False when the screen has no
// such button.
bool WithPanelOpen(const std::string& navPath, const std::function<void(engine::Scene&)>& read);

}  // namespace e2e
