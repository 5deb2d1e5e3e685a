#pragma once

#include "engine/Scene.h"

namespace game {

// Fills the settings window of the game scene: the three switches, the promo-code panel, the
// reset confirmation, the music and effects sources and the money sound.
void BuildSettingsWindow(engine::Scene& scene);

}  // namespace game
