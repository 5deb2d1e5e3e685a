#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace ui {
class Label;
}  // namespace ui

namespace game {

class FloatingText;

// The tap texts of the main screen. A text whose time is over is hidden by its FloatingText
// instead of being removed, and the next tap sets it back to how a fresh copy of the template
// stands and puts it last on the layer, so a tap makes no copy of the template. Only copies of a
// plain function with a FloatingText and a label are kept; other templates make and remove a
// copy per tap.
class TiklamaYazilari {
 public:
  // A tap text on `katman` that goes `omur` seconds from now: a kept one or a new copy.
  engine::GameObject* Yap(const engine::Template& sablon, engine::GameObject& katman, float omur);

 private:
  using Sablon = engine::GameObject& (*)(engine::GameObject&);
  struct Yazi {
    engine::Ref<engine::GameObject> kopya;
    engine::Ref<FloatingText> hareket;
    engine::Ref<ui::Label> etiket;
    Sablon sablon = nullptr;
    // How the label of a fresh copy stands.
    engine::Color tazeRenk;
    std::string tazeMetin;
    double bitis = 0;  // game time it goes
  };
  std::vector<Yazi> yazilar_;
};

}  // namespace game
