/*
 * Fills the scene by running its builders in a fixed order, as later ones look up objects by type
 * or name that must already exist.
 */
#include "game/scenes/GameScene.h"

#include "game/scenes/AchievementPanelBuilder.h"
#include "game/scenes/AmbientBuilder.h"
#include "game/scenes/MainScreenLayout.h"
#include "game/scenes/ManagersBuilder.h"
#include "game/scenes/MarketPanelBuilder.h"
#include "game/scenes/SettingsWindowBuilder.h"
#include "game/scenes/SkillButtonsBuilder.h"
#include "game/scenes/SkillShopBuilder.h"
#include "game/scenes/StatisticsPanelBuilder.h"
#include "game/scenes/StorePanelBuilder.h"

namespace game {

void BuildGameScene(engine::Scene& scene) {
  BuildManagers(scene);
  BuildMainScreen(scene);
  BuildStatisticsPanel(scene);
  BuildAchievementPanel(scene);
  BuildMarketPanel(scene);
  BuildStorePanel(scene);
  BuildSkillShop(scene);
  BuildSkillButtons(scene);
  BuildSettingsWindow(scene);
  // Last, so that the black opening curtain it appends to the canvas covers the screen built
  // before.
  BuildAmbient(scene);
}

}  // namespace game
