#pragma once

#include "engine/Scene.h"

namespace game {

// Fills the splash scene (build index 0): the loading screen and its manager.
void BuildSplashScene(engine::Scene& scene);

}  // namespace game
