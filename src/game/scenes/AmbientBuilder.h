#pragma once

#include "engine/Scene.h"

namespace game {

// The game screen's ambient pieces: drifting decorations in the sky, the breathing glow behind
// the main button, the top strip kept clear of a display cut-out and the opening fade.
void BuildAmbient(engine::Scene& scene);

}  // namespace game
