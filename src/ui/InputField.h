#pragma once

#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/UIEvent.h"

namespace ui {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// A one-line text field. The player focuses it with a click and types through text-input
// events; it shows its text in textComponent, or the placeholder while the text is empty.
// Lengths and the caret count code points, so a Turkish letter is one step.
// Set textComponent and placeholder before the field wakes, or call Refresh afterwards.
class InputField final : public engine::Component {
 public:
  engine::Ref<Label> textComponent;
  engine::Ref<Label> placeholder;
  // Most code points the text may hold; 0 for no limit.
  int characterLimit = 0;
  bool interactable = true;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit, line breaks and broken bytes dropped); caret at its end.
  void SetText(std::string_view text);
  // Caret position in code points, 0 .. length.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int pos);

  bool focused() const { return focused_; }
  void Focus();
  void Blur();

  // Typed text (an SDL text-input event), inserted at the caret while focused.
  void OnTextInput(std::string_view utf8);
  void OnKey(EditKey key);

  void Awake() override { Refresh(); }
  // Shows the text or the placeholder.
  void Refresh();

 private:
  void Changed();
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace ui
