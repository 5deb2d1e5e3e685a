#pragma once

#include "engine/GameObject.h"

namespace game {

class UIManager;

// The "time away" panel over the main screen: the amount label and the collect and double
// buttons, set on the main screen's manager. The manager hides it before the first frame and
// the economy shows it when there is something to collect.
void BuildOfflinePanel(engine::GameObject& canvas, UIManager& ekran);

}  // namespace game
