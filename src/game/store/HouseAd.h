#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace game {

// The game's own full-window rewarded ad: counts its length down in game time, reports the
// reward when the count reaches its end and closes; a close before that gives no reward. It
// reports its closing exactly once, also when the scene goes away under it.
class HouseAd : public engine::Component {
 public:
  float uzunlukSaniye = 15;
  std::function<void()> odulKazanildi;
  std::function<void()> kapandi;
  engine::Ref<ui::Label> geriSayimYazisi;
  engine::Ref<ui::Image> ilerlemeCubugu;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The player's close: early, so without the reward.
  void Kapat();

  float kalanSaniye() const { return kalan_; }
  bool bitti() const { return kapali_; }

 private:
  void YaziyiGuncelle();
  void Bitir();

  float kalan_ = 0;
  int gosterilenSaniye_ = -1;
  bool kapali_ = false;
};

}  // namespace game
