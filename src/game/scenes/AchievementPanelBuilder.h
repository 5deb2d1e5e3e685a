#pragma once

#include "engine/Scene.h"

namespace game {

// The achievements window's rows: hands the achievement manager its list and row template.
void BuildAchievementPanel(engine::Scene& scene);

}  // namespace game
