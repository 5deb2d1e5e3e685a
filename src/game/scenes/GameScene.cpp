#include "game/scenes/GameScene.h"

namespace game {

void BuildGameScene(engine::Scene& scene) { scene.CreateObject("Managers"); }

}  // namespace game
