#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

// The screen references of one achievement row.
class AchievementItemUI : public engine::Component {
 public:
  engine::Ref<ui::Label> baslikYazisi;
  engine::Ref<ui::Label> aciklamaYazisi;
  engine::Ref<ui::Label> ilerlemeYazisi;
  // Stars are drawn only when there are exactly five.
  std::vector<engine::Ref<ui::Image>> yildizImajlari;
  std::string yildizDolu;
  std::string yildizBos;
  engine::Ref<ui::Button> odulButonu;
  engine::Ref<ui::Label> odulButonYazisi;
};

}  // namespace game
