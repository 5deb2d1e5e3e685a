#include "game/scenes/GameScene.h"

#include "game/scenes/MainScreenLayout.h"
#include "game/scenes/ManagersBuilder.h"

namespace game {

void BuildGameScene(engine::Scene& scene) {
  scene.CreateObject("Managers");
  BuildManagers(scene);
  BuildMainScreen(scene);
}

}  // namespace game
