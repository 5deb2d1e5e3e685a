#pragma once

#include "engine/Scene.h"

namespace game {

// Fills the skills content of the bottom panel: the row templates of the active and passive
// premium skills, the two lists they go under and the skills' icons, handed to the
// PremiumYetenekManager of the scene.
void BuildSkillShop(engine::Scene& scene);

}  // namespace game
