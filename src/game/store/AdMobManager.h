#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RewardedAdService.h"

namespace game {

// The game's gateway to the rewarded-ad service: holds at most one loaded ad, shows it on
// request and runs the caller's action when the player has earned the reward.
class AdMobManager : public engine::Component {
 public:
  static engine::Ref<AdMobManager> instance;

  void Awake() override;
  void Start() override;
  // Brings the service's results onto the main thread.
  void Update() override;
  void OnDestroy() override;

  void ReklamiYukle();
  // Shows the held ad; the action runs once, on the main thread, when its reward is reported,
  // and never when no ad is ready, the ad is closed early or the scene was replaced.
  void OdulluReklamGoster(std::function<void()> basariliOldugundaNeOlsun);

  const std::string& adUnitId() const { return adUnitId_; }
  bool reklamHazir() const { return yukluReklam_ != engine::RewardedAdService::kNone; }

  // Results of the service waiting for the main thread. Any thread may post; once the manager
  // is gone nothing more is taken.
  class Gelenler;

 private:
  void YuklemeSonucu(engine::RewardedAdService::Handle reklam,
                     const std::optional<std::string>& hata);

  std::shared_ptr<engine::RewardedAdService> servis_;
  engine::RewardedAdService::Handle yukluReklam_ = engine::RewardedAdService::kNone;
  std::string adUnitId_;
  std::shared_ptr<Gelenler> gelenler_;
};

}  // namespace game
