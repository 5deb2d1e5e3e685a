#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/InputField.h"

namespace engine {
class SceneManager;
}

namespace ui {

class Button;
class Canvas;
class Graphic;
class ScrollRect;
class Slider;

// Routes pointer, wheel and text input to the UI of every scene the engine runs.
//
// Positions are window pixels, top-left origin (see Canvas). A press goes to the topmost
// graphic under the pointer that takes hits: canvases by sorting order, then reverse drawing
// order, skipping hidden objects, disabled graphics, graphics with raycastTarget off, groups
// that do not block raycasts and whatever a RectMask clips. The nearest button, input field or
// interactable slider on that graphic's object or above it handles the press. A click is a
// release over the same button with no drag in between. Moving past dragThreshold pixels
// turns the press into a drag of the nearest scroll list, which then gets no click.
class EventSystem {
 public:
  // With no manager, the current engine's.
  explicit EventSystem(engine::SceneManager* scenes = nullptr) : scenes_(scenes) {}

  void PointerDown(engine::Vec2 screen, int pointerId = 0);
  void PointerMove(engine::Vec2 screen, int pointerId = 0);
  void PointerUp(engine::Vec2 screen, int pointerId = 0);
  // Mouse wheel over a scroll list; positive notches scroll up (toward the first rows).
  void Wheel(engine::Vec2 screen, float notches);
  // Text typed (SDL_TEXTINPUT) and editing keys, for the focused input field.
  void TextInput(std::string_view utf8);
  void Key(EditKey key);

  InputField* focusedField() const { return focused_.get(); }
  // True while a field waits for typing (the backend turns text input on).
  bool wantsTextInput() const { return focused_.get() != nullptr; }

  // The topmost graphic that takes a hit at the point, or null.
  Graphic* Raycast(engine::Vec2 screen);
  // Also the canvas it lies in.
  Graphic* Raycast(engine::Vec2 screen, Canvas** canvas);

  float dragThreshold = 10;

 private:
  struct Press {
    int id = 0;
    engine::Vec2 start, last;
    engine::Ref<Button> button;
    engine::Ref<InputField> field;
    engine::Ref<Slider> slider;
    engine::Ref<ScrollRect> scroll;
    engine::Ref<Canvas> canvas;
    bool dragging = false;
  };
  engine::SceneManager& scenes() const;
  Press* Find(int id);

  engine::SceneManager* scenes_;
  std::vector<Canvas*> canvases_;
  std::vector<Press> presses_;
  // The focused field when it may take keys; drops the focus of one that may not.
  InputField* FieldTakingKeys();
  engine::Ref<InputField> focused_;
};

}  // namespace ui
