#pragma once

#include "engine/Scene.h"

namespace game {

// The statistics panel's scene data: the row template, the list its rows go under and the
// menu control that rebuilds it. Runs after the main screen is built; a screen without the
// list or the control leaves the panel without them.
void BuildStatisticsPanel(engine::Scene& scene);

}  // namespace game
