#pragma once

#include "engine/Scene.h"

namespace game {

// The economy and statistics managers of the game scene, each on its own object under
// "Managers" ("Managers/MoneyManager", "Managers/YatirimManager", "Managers/StatisticsManager").
void BuildManagers(engine::Scene& scene);

}  // namespace game
