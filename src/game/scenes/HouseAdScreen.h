#pragma once

#include <functional>

#include "engine/Scene.h"

namespace game {

class HouseAd;

// Puts the game's own rewarded ad over the whole screen of the scene: a picture, a countdown
// with its bar and a close control. It lives in the scene, so a scene that goes away closes it.
HouseAd& ShowHouseAd(engine::Scene& scene, float seconds, std::function<void()> onEarned,
                     std::function<void()> onClosed);

}  // namespace game
