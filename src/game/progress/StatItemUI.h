#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Label;
}  // namespace ui

namespace game {

// One row of the statistics panel: a title and its value, or a section header.
class StatItemUI : public engine::Component {
 public:
  engine::Ref<ui::Label> baslikYazisi;
  engine::Ref<ui::Label> degerYazisi;

  void Kur(const std::string& baslik, const std::string& deger, bool kategoriBasligiMi);
};

}  // namespace game
