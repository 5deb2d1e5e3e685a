#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace ui {
class Label;
}  // namespace ui

namespace game {

class FloatingText;

// The tap texts of a layer, kept on the layer itself. A text whose time is over is hidden
// instead of being removed, and the next tap sets it back to how a fresh copy of the template
// stands and puts it last on the layer, so a tap makes no copy of the template. The kept texts
// rise and fade in one pass of this a frame rather than each in the frame walks. Only copies of a
// plain function with a FloatingText and a label are kept; other templates make and remove a
// copy per tap.
class TiklamaYazilari final : public engine::Component {
 public:
  // A tap text on `katman` that goes `omur` seconds from now: a kept one or a new copy.
  static engine::GameObject* Yap(const engine::Template& sablon, engine::GameObject& katman,
                                 float omur);

  void Update() override;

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
  engine::GameObject* Kat(const engine::Template& sablon, float omur);

  std::vector<Yazi> yazilar_;
};

}  // namespace game
