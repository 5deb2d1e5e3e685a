#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/Graphic.h"
#include "ui/UIEvent.h"

namespace ui {

// A clickable control. A click is a press and release over it; it reaches the button only
// while the button is interactable (its own flag and every CanvasGroup above it), otherwise the
// button still takes the hit, so nothing below it is clicked, but runs nothing.
// Its state shows as a tint on its target graphic.
class Button : public engine::Component {
 public:
  UIEvent<> onClick;
  // The graphic that shows the state; when unset, the graphic on the button's own object.
  engine::Ref<Graphic> targetGraphic;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // When set and the target graphic is an image: the picture it shows while the button is not
  // interactable, in place of the disabled tint.
  std::string disabledSprite;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, and no CanvasGroup above says otherwise.
  bool IsInteractable() const;

  // What a click does: runs the actions when interactable, and no more of them once one has
  // destroyed the button. Returns whether they ran.
  bool Click();

  // Pointer state, from the event system.
  void SetPressed(bool pressed);
  bool pressed() const { return pressed_; }

  void Awake() override;
  // Shows the current state on the target graphic (after changing targetGraphic or colours).
  void RefreshTint();

 private:
  Graphic* target() const;
  bool interactable_ = true;
  bool pressed_ = false;
  bool spriteSwapped_ = false;
};

}  // namespace ui
