/*
 * Sets up the game scene's manager components, reusing or creating their parent object; the screen
 * builders then look some of them up in the scene.
 */
#include "game/scenes/ManagersBuilder.h"

#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/KayitUyarisi.h"
#include "game/market/BorsaManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/skills/PremiumYetenekManager.h"
#include "game/startup/SettingsManager.h"
#include "game/store/AdMobManager.h"
#include "game/store/NotificationManager.h"
#include "game/store/StoreManager.h"

namespace game {

void BuildManagers(engine::Scene& scene) {
  engine::GameObject* managers = scene.Find("Managers");
  // Only this parent is looked up first; the children below are created unconditionally, so call
  // this once per scene.
  if (!managers) managers = &scene.CreateObject("Managers");
  managers->CreateChild("MoneyManager").AddComponent<MoneyManager>();
  // Must exist before BuildMainScreen for the desk objects to be handed over.
  managers->CreateChild("YatirimManager").AddComponent<YatirimManager>();
  managers->CreateChild("StatisticsManager").AddComponent<StatisticsManager>();
  managers->CreateChild("StoreManager").AddComponent<StoreManager>();
  // BuildMarketPanel returns without adding anything if this component is absent.
  managers->CreateChild("BorsaManager").AddComponent<BorsaManager>();
  managers->CreateChild("AchievementManager").AddComponent<AchievementManager>();
  managers->CreateChild("PremiumYetenekManager").AddComponent<PremiumYetenekManager>();
  // Created through the scene, not under "Managers", so its path has no "Managers/" prefix.
  scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
  managers->CreateChild("KayitUyarisi").AddComponent<KayitUyarisi>();
  managers->CreateChild("AdMobManager").AddComponent<AdMobManager>();
  managers->CreateChild("SettingsManager").AddComponent<SettingsManager>();
}

}  // namespace game
