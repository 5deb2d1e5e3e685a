#include "game/scenes/Scenes.h"

#include "game/scenes/GameScene.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kGameScene, "Game", BuildGameScene);
}

// The game scene until the loading screen exists.
int FirstScene() {
  return kGameScene;
}

}  // namespace game
