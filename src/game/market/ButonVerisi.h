#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Label;
}

namespace game {

// A caption reference kept on a button of the market screen; the game reads nothing from it.
class ButonVerisi : public engine::Component {
 public:
  engine::Ref<ui::Label> butonYazisi;
};

}  // namespace game
