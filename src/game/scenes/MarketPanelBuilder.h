#pragma once

#include "engine/Scene.h"

namespace game {

// The market content of the bottom panel ("BorsaIcerik"): the scrolling chart backdrop, the
// buy/sell mode control, the market rows under the list and the instrument icons. Runs after
// the main screen is built; without the market manager or the content nothing is added.
void BuildMarketPanel(engine::Scene& scene);

}  // namespace game
