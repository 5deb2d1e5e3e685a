#include "game/interface/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

void FloatingText::Start() {
  if (ui::Label* l = gameObject().GetComponentInChildren<ui::Label>()) {
    text = l->ref<ui::Label>();
    alpha = l->color();
  }
  if (auto* rt = gameObject().GetComponent<ui::RectTransform>())
    yer_ = rt->ref<ui::RectTransform>();
}

void FloatingText::Yeniden(double zaman) {
  if (ui::Label* l = text.get()) alpha = l->color();
  bitis_ = zaman;
}

void FloatingText::Update() {
  if (engine::Time::time() >= bitis_) {
    gameObject().SetActive(false);
    return;
  }
  const float dt = engine::Time::deltaTime();
  ui::RectTransform* rt = yer_.get();
  if (!rt && (rt = gameObject().GetComponent<ui::RectTransform>()))
    yer_ = rt->ref<ui::RectTransform>();
  if (rt) {
    // The speed is in screen pixels, so on a smaller window the text still clears the finger.
    const ui::Canvas* c = tuval_.get();
    if (!c || !gameObject().IsDescendantOf(c->gameObject())) {
      ui::Canvas* bulunan = rt->canvas();
      tuval_ = bulunan ? bulunan->ref<ui::Canvas>() : engine::Ref<ui::Canvas>();
      c = bulunan;
    }
    const float s = c ? c->scaleFactor() : 0;
    const float olcek = s > 0 ? s : 1;
    rt->Translate({0, kYukselmeHizi * dt / olcek});
  }
  // Not clamped: the copy is gone before the alpha would matter below zero.
  alpha.a -= kSolmaHizi * dt;
  if (ui::Label* l = text.get()) l->SetColor(alpha);
}

}  // namespace game
