#pragma once

#include "engine/GameObject.h"

namespace game {

class UIManager;

// The effect layer over the main screen with the tap-text and coin templates, set on the main
// screen's manager. Call it after the rest of the screen is built so the effects draw on top.
void BuildEffectTemplates(engine::GameObject& canvas, UIManager& ekran);

}  // namespace game
