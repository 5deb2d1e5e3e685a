#pragma once

#include "engine/Scene.h"

namespace game {

// The row of skill buttons above the desk of the main screen: one per active skill of the
// built-in catalogue, each with its icon, cooldown overlay and countdown.
void BuildSkillButtons(engine::Scene& scene);

}  // namespace game
