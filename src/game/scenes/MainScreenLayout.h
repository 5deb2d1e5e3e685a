#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game {

class UIManager;

// Builds the main screen of the game scene: the canvas with the top strip, cash and incomes,
// the tap button, the desk objects, the tap-power row, the sliding bottom panel with its four
// contents, the navigation bar, the capsule menu and the window host, and the UIManager that
// drives them. Desk objects are handed to the YatirimManager when the scene already has one.
UIManager& BuildMainScreen(engine::Scene& scene);

// One row of a list (an investment, the tap-power upgrade): icon, name and level, income, and a
// buy button with quantity and price. Made under parent as its last child.
engine::GameObject& MakeListRow(engine::GameObject& parent);

}  // namespace game
