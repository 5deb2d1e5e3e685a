#pragma once

#include "engine/Scene.h"

namespace game {

// The store's scene data: its rows in the store content of the bottom panel (with an icon per
// catalogue row), the Gold Coin balance in the top bar and the campaign countdown above the
// desks. Runs after the main screen is built; a screen without these places leaves the store
// without them.
void BuildStorePanel(engine::Scene& scene);

}  // namespace game
