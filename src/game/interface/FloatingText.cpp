#include "game/interface/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

void FloatingText::Start() {
  basladi_ = true;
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

float FloatingText::TuvalOlcegi(const ui::Canvas* tuval) {
  return tuval ? tuval->scaleFactor() : 0;
}

engine::Vec2 FloatingText::Yukselis(float dt, float tuvalOlcegi) {
  // The speed is in screen pixels, so on a smaller window the text still clears the finger.
  const float olcek = tuvalOlcegi > 0 ? tuvalOlcegi : 1;
  return {0, kYukselmeHizi * dt / olcek};
}

void FloatingText::Update() {
  // Its maker steps it: nothing left for the frame walks, for good.
  if (sahibiAdimlar_) {
    engine::Component::Update();
    return;
  }
  const float dt = engine::Time::deltaTime();
  ui::RectTransform* rt = yer_.get();
  if (!rt && (rt = gameObject().GetComponent<ui::RectTransform>()))
    yer_ = rt->ref<ui::RectTransform>();
  engine::Vec2 kayma;
  bool kayar = false;
  if (rt) {
    const ui::Canvas* c = tuval_.get();
    if (!c || !gameObject().IsDescendantOf(c->gameObject())) {
      ui::Canvas* bulunan = rt->canvas();
      tuval_ = bulunan ? bulunan->ref<ui::Canvas>() : engine::Ref<ui::Canvas>();
      c = bulunan;
    }
    kayar = rt->TranslationOf(Yukselis(dt, TuvalOlcegi(c)), rt->ParentLinear(), kayma);
  }
  Adimla(dt, engine::Time::time(), kayar ? &kayma : nullptr);
}

void FloatingText::Adimla(float dt, double simdi, const engine::Vec2* kayma) {
  if (simdi >= bitis_) {
    gameObject().SetActive(false);
    return;
  }
  ui::RectTransform* rt = yer_.get();
  if (rt && kayma) rt->anchoredPosition = rt->anchoredPosition + *kayma;
  // Not clamped: the copy is gone before the alpha would matter below zero.
  alpha.a -= kSolmaHizi * dt;
  if (ui::Label* l = text.get()) l->SetColor(alpha);
}

}  // namespace game
