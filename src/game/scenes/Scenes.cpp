/*
 * Registers the splash and game scenes with their builders and names the splash as the opening
 * one.
 */
#include "game/scenes/Scenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/SplashScene.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kSplashScene, "Splash", BuildSplashScene);
  scenes.Register(kGameScene, "Game", BuildGameScene);
}

int FirstScene() {
  return kSplashScene;
}

}  // namespace game
