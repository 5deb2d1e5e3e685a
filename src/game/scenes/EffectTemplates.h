#pragma once

#include "engine/GameObject.h"

namespace game {

class UIManager;

// The effect layer over the main screen with the tap-text and coin templates, set on the main
// screen's manager. Call it after the screen and before its windows and modal panels, so the
// effects draw over the one and under the others.
void BuildEffectTemplates(engine::GameObject& canvas, UIManager& ekran);

}  // namespace game
