#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

// The screen references of one list row: an investment, the tap-power upgrade or a market
// instrument. It has no behaviour; the owner of the list writes into it.
class YatirimItemUI : public engine::Component {
 public:
  // Not read: a row's icon is the child image named "Image".
  engine::Ref<ui::Image> ikonImage;
  engine::Ref<ui::Label> isimVeSeviyeYazisi;
  engine::Ref<ui::Label> getiriYazisi;
  engine::Ref<ui::Label> fiyatYazisi;
  engine::Ref<ui::Label> miktarYazisi;
  engine::Ref<ui::Button> satinAlButonu;

  // What a click on the row means: the view's button when the row has a view with one, else
  // the button on the row's own object; null when there is neither.
  static ui::Button* SatirButonu(engine::GameObject& row);
};

}  // namespace game
