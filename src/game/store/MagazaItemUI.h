#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

// The screen references of one store row; the store writes into them.
class MagazaItemUI : public engine::Component {
 public:
  engine::Ref<ui::Image> ikon;
  engine::Ref<ui::Label> baslikYazisi;
  engine::Ref<ui::Label> aciklamaYazisi;
  engine::Ref<ui::Label> fiyatYazisi;
  engine::Ref<ui::Button> satinAlButonu;
};

}  // namespace game
