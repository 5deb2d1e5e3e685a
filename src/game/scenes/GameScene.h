#pragma once

#include "engine/Scene.h"

namespace game {

// Fills the game scene (build index 1): the managers, the screen and its scene data.
void BuildGameScene(engine::Scene& scene);

}  // namespace game
