/*
 * Counts a timed ad down each frame and ends it through one of three routes: Update pays the
 * reward and closes, Kapat drops the reward and closes, OnDestroy covers removal from outside.
 * kapali_ lets only the first of them report the closing.
 */
#include "game/store/HouseAd.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

void HouseAd::Start() {
  kalan_ = uzunlukSaniye > 0 ? uzunlukSaniye : 0;
  YaziyiGuncelle();
}

void HouseAd::Update() {
  if (kapali_) return;
  kalan_ -= engine::Time::deltaTime();
  if (kalan_ <= 0) {
    kalan_ = 0;
    // Emptied before the call, so a callback that reaches back into this object can't be paid
    // twice.
    if (auto odul = std::exchange(odulKazanildi, nullptr)) odul();
    Bitir();
    return;
  }
  YaziyiGuncelle();
}

void HouseAd::YaziyiGuncelle() {
  if (ui::Image* cubuk = ilerlemeCubugu.get())
    cubuk->SetFillAmount(uzunlukSaniye > 0 ? 1 - kalan_ / uzunlukSaniye : 1);
  // Rounded up: 14.2 seconds left shows 15.
  int saniye = static_cast<int>(std::ceil(kalan_));
  if (saniye == gosterilenSaniye_) return;
  gosterilenSaniye_ = saniye;
  if (ui::Label* yazi = geriSayimYazisi.get())
    yazi->SetText("Ödül " + std::to_string(saniye) + " sn sonra");
}

void HouseAd::Kapat() {
  odulKazanildi = nullptr;
  Bitir();
}

void HouseAd::Bitir() {
  if (kapali_) return;
  kapali_ = true;
  if (auto k = std::exchange(kapandi, nullptr)) k();
  engine::Destroy(gameObject());
}

void HouseAd::OnDestroy() {
  // Gone with its scene before the end: a close without the reward.
  odulKazanildi = nullptr;
  if (kapali_) return;
  kapali_ = true;
  if (auto k = std::exchange(kapandi, nullptr)) k();
}

}  // namespace game
