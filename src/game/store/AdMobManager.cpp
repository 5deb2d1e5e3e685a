#include "game/store/AdMobManager.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/GameSettings.h"
#include "engine/Log.h"
#include "game/interface/UIManager.h"

namespace game {

engine::Ref<AdMobManager> AdMobManager::instance;

namespace {
// The ad unit every rewarded ad of the game is requested for.
constexpr const char* kVarsayilanAdUnitId = "zentara-house-rewarded-001";
}  // namespace

class AdMobManager::Gelenler {
 public:
  using Is = std::function<void(AdMobManager&)>;
  // False once closed: the work is dropped.
  bool Gonder(Is is) {
    std::lock_guard lock(m_);
    if (kapali_) return false;
    isler_.push_back(std::move(is));
    return true;
  }
  std::vector<Is> Al() {
    std::lock_guard lock(m_);
    return std::exchange(isler_, {});
  }
  void Kapat() {
    std::vector<Is> atilan;
    std::lock_guard lock(m_);
    kapali_ = true;
    atilan.swap(isler_);
  }

 private:
  std::mutex m_;
  bool kapali_ = false;
  std::vector<Is> isler_;
};

void AdMobManager::Awake() {
  if (!instance) instance = ref<AdMobManager>();
  adUnitId_ = engine::GameSettings::Current().String("rewardedAdUnitId", kVarsayilanAdUnitId);
  gelenler_ = std::make_shared<Gelenler>();
  servis_ = engine::RewardedAdService::Current();
}

void AdMobManager::Start() {
  if (servis_) servis_->Start([] {});
  ReklamiYukle();
}

void AdMobManager::Update() {
  for (auto& is : gelenler_->Al()) is(*this);
}

void AdMobManager::OnDestroy() {
  gelenler_->Kapat();
  if (servis_ && yukluReklam_ != engine::RewardedAdService::kNone) servis_->Release(yukluReklam_);
  yukluReklam_ = engine::RewardedAdService::kNone;
}

void AdMobManager::ReklamiYukle() {
  if (yukluReklam_ != engine::RewardedAdService::kNone) {
    if (servis_) servis_->Release(yukluReklam_);
    yukluReklam_ = engine::RewardedAdService::kNone;
  }
  if (!servis_) {
    // A device without the service never gets an ad; said once a run, not at every request.
    static bool soylendi = false;
    if (!std::exchange(soylendi, true))
      engine::Log::Error("Reklam yüklenemedi: reklam servisi yok");
    return;
  }
  std::weak_ptr<engine::RewardedAdService> servis = servis_;
  servis_->Load(adUnitId_, [gelenler = gelenler_, servis](engine::RewardedAdService::Handle reklam,
                                                          std::optional<std::string> hata) {
    bool alindi =
        gelenler->Gonder([reklam, hata](AdMobManager& m) { m.YuklemeSonucu(reklam, hata); });
    // A manager that is gone takes no ad: it goes back to the service.
    if (!alindi && reklam != engine::RewardedAdService::kNone)
      if (auto s = servis.lock()) s->Release(reklam);
  });
}

void AdMobManager::YuklemeSonucu(engine::RewardedAdService::Handle reklam,
                                 const std::optional<std::string>& hata) {
  if (reklam != engine::RewardedAdService::kNone && !hata) {
    // The later of two loads wins; the earlier ad is freed, not forgotten.
    if (yukluReklam_ != engine::RewardedAdService::kNone && yukluReklam_ != reklam && servis_)
      servis_->Release(yukluReklam_);
    yukluReklam_ = reklam;
    return;
  }
  if (reklam != engine::RewardedAdService::kNone && servis_) servis_->Release(reklam);
  engine::Log::Error("Reklam yüklenemedi: " + hata.value_or(""));
}

void AdMobManager::OdulluReklamGoster(std::function<void()> basariliOldugundaNeOlsun) {
  if (yukluReklam_ != engine::RewardedAdService::kNone && servis_ &&
      servis_->CanShow(yukluReklam_)) {
    engine::RewardedAdService::Handle gosterilen = std::exchange(yukluReklam_, {});
    // The action belongs to this one show and runs at most once.
    auto eylem = std::make_shared<std::function<void()>>(std::move(basariliOldugundaNeOlsun));
    std::weak_ptr<engine::RewardedAdService> servis = servis_;
    servis_->Show(
        gosterilen,
        [gelenler = gelenler_, eylem] {
          gelenler->Gonder([eylem](AdMobManager&) {
            if (auto calisacak = std::exchange(*eylem, nullptr)) calisacak();
          });
        },
        // The shown ad is freed only once it has left the screen.
        [servis, gosterilen] {
          if (auto s = servis.lock()) s->Release(gosterilen);
        });
  } else if (UIManager* ui = UIManager::instance.get()) {
    ui->MesajYaz("Reklam yükleniyor, lütfen tekrar deneyin...");
  }
  ReklamiYukle();
}

}  // namespace game
