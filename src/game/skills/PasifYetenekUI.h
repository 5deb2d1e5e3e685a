#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

// The screen references of one passive-skill shop row; the skill manager writes into it.
class PasifYetenekUI : public engine::Component {
 public:
  engine::Ref<ui::Label> baslikYazisi;
  engine::Ref<ui::Label> aciklamaYazisi;
  engine::Ref<ui::Button> satinAlButonu;
  engine::Ref<ui::Label> fiyatYazisi;
  engine::Ref<ui::Label> miktarYazisi;
  // Its fill shows level / maximum.
  engine::Ref<ui::Image> arkaplanDolanResim;
};

}  // namespace game
