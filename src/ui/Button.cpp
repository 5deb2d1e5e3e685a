#include "ui/Button.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace ui {

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Button::Awake() {
  RefreshTint();
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  RefreshTint();
}

bool Button::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
  if (!IsInteractable() || !isActiveAndEnabled()) return false;
  // An action may destroy the button (closing its panel for good); the rest are its own.
  engine::Ref<Button> self = ref<Button>();
  onClick.InvokeWhile([&self] { return static_cast<bool>(self); });
  return true;
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed && interactable_;
  RefreshTint();
}

void Button::RefreshTint() {
  Graphic* g = target();
  if (!g) return;
  Image* image = dynamic_cast<Image*>(g);
  if (image && !disabledSprite.empty()) {
    image->overrideSprite = interactable_ ? std::string() : disabledSprite;
    spriteSwapped_ = !interactable_;
    g->tint_ = pressed_ ? pressedColor : normalColor;
    return;
  }
  // The disabled picture was taken away while it showed.
  if (image && spriteSwapped_) image->overrideSprite.clear();
  spriteSwapped_ = false;
  g->tint_ = !interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

}  // namespace ui
