#pragma once

#include "engine/Scene.h"

namespace game {

// The managers of the game scene, each on its own object under "Managers"
// ("Managers/MoneyManager", "Managers/YatirimManager", "Managers/StatisticsManager",
// "Managers/StoreManager", "Managers/BorsaManager", "Managers/AdMobManager").
void BuildManagers(engine::Scene& scene);

}  // namespace game
