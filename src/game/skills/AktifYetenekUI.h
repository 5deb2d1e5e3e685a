#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace ui

namespace game {

// The screen references of one active-skill shop row; the skill manager writes into it.
class AktifYetenekUI : public engine::Component {
 public:
  engine::Ref<ui::Image> yetenekIkonu;
  engine::Ref<ui::Label> yetenekAdiYazisi;
  engine::Ref<ui::Label> aciklamaYazisi;
  engine::Ref<ui::Slider> seviyeSlider;
  engine::Ref<ui::Label> seviyeRakamYazisi;
  engine::Ref<ui::Button> satinAlButonu;
  engine::Ref<ui::Label> maliyetYazisi;
};

}  // namespace game
