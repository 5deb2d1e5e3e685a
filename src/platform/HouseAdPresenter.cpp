/*
 * Makes a presenter that captures nothing and looks the active scene up at each call, so it can be
 * made before the engine exists and follows scene changes between ads.
 */
#include "platform/HouseAdPresenter.h"

#include <utility>

#include "engine/Engine.h"
#include "game/scenes/HouseAdScreen.h"

namespace platform {

DesktopRewardedAdService::Presenter HouseAdPresenter() {
  return [](double seconds, std::function<void()> onEarned, std::function<void()> onClosed) {
    engine::Scene* scene =
        engine::Engine::exists() ? engine::Engine::current().scenes().active() : nullptr;
    if (!scene) {
      if (onClosed) onClosed();
      return;
    }
    game::ShowHouseAd(*scene, static_cast<float>(seconds), std::move(onEarned),
                      std::move(onClosed));
  };
}

}  // namespace platform
