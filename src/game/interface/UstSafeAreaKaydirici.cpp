#include "game/interface/UstSafeAreaKaydirici.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace game {

void UstSafeAreaKaydirici::Awake() {
  if (auto* rt = gameObject().GetComponent<ui::RectTransform>()) {
    panel = rt->ref<ui::RectTransform>();
    baslangicPozisyonu = rt->anchoredPosition;
  }
  GuncelleSafeArea();
}

void UstSafeAreaKaydirici::Update() {
  const engine::Rect& safe = engine::Engine::current().device().safeArea;
  // A new window size changes the scale between pixels and canvas units too.
  if (safe != sonSafeArea || OlcekFaktoru() != sonOlcek) GuncelleSafeArea();
}

float UstSafeAreaKaydirici::OlcekFaktoru() const {
  const ui::RectTransform* rt = panel.get();
  const ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
  const float f = canvas ? canvas->scaleFactor() : 1;
  return f > 0 ? f : 1;
}

void UstSafeAreaKaydirici::GuncelleSafeArea() {
  const engine::Device& device = engine::Engine::current().device();
  sonSafeArea = device.safeArea;
  sonOlcek = OlcekFaktoru();
  ui::RectTransform* rt = panel.get();
  if (!rt) return;
  // A safe area reported above the screen's top edge is no cut-out: the panel never moves up.
  const float insetPiksel = std::max(
      0.0f, static_cast<float>(device.screenHeight) - (sonSafeArea.height + sonSafeArea.y));
  rt->anchoredPosition = {baslangicPozisyonu.x, baslangicPozisyonu.y - insetPiksel / sonOlcek};
}

}  // namespace game
