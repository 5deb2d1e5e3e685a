/*
 * Edits one line of UTF-8 text. The caret counts code points while std::string counts bytes, so
 * edits convert through utf8::OffsetOf. Typing and deleting end in Changed, which updates the
 * labels before listeners run; SetText refreshes every time but notifies only when the text
 * differs.
 */
#include "ui/InputField.h"

#include <algorithm>

#include "ui/Utf8.h"

namespace ui {

void InputField::SetText(std::string_view text) {
  std::string clean;
  utf8::AppendClean(clean, text, false);
  // Counted after cleaning, so dropped characters use no room. With a limit of 3, "ağaç" is cut at
  // byte 4, because ğ takes two bytes, leaving "ağa".
  if (characterLimit > 0 && utf8::Count(clean) > size_t(characterLimit))
    clean.resize(utf8::OffsetOf(clean, size_t(characterLimit)));
  bool changed = clean != text_;
  text_ = std::move(clean);
  caret_ = int(utf8::Count(text_));
  Refresh();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int pos) {
  caret_ = std::clamp(pos, 0, int(utf8::Count(text_)));
}

void InputField::Focus() {
  if (!interactable) return;
  focused_ = true;
  caret_ = int(utf8::Count(text_));
}

void InputField::Blur() {
  // Without this check a repeated Blur would raise onEndEdit again.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view input) {
  if (!focused_ || !interactable) return;
  std::string add;
  utf8::AppendClean(add, input, false);
  if (add.empty()) return;
  if (characterLimit > 0) {
    size_t have = utf8::Count(text_);
    // The text can already exceed a limit that was lowered later; returning here keeps the
    // unsigned subtraction below from wrapping.
    if (have >= size_t(characterLimit)) return;
    size_t room = size_t(characterLimit) - have;
    if (utf8::Count(add) > room) add.resize(utf8::OffsetOf(add, room));
  }
  size_t at = utf8::OffsetOf(text_, size_t(caret_));
  text_.insert(at, add);
  caret_ += int(utf8::Count(add));
  Changed();
}

void InputField::OnKey(EditKey key) {
  if (!focused_) return;
  int len = int(utf8::Count(text_));
  switch (key) {
    case EditKey::Backspace: {
      if (caret_ == 0) return;
      size_t end = utf8::OffsetOf(text_, size_t(caret_));
      // Steps back a whole code point, so removing ğ erases two bytes while the caret moves by
      // one.
      size_t start = utf8::Previous(text_, end);
      text_.erase(start, end - start);
      --caret_;
      Changed();
      return;
    }
    case EditKey::Delete: {
      if (caret_ >= len) return;
      size_t start = utf8::OffsetOf(text_, size_t(caret_));
      text_.erase(start, utf8::Next(text_, start) - start);
      Changed();
      return;
    }
    case EditKey::Left:
      caret_ = std::max(0, caret_ - 1);
      return;
    case EditKey::Right:
      caret_ = std::min(len, caret_ + 1);
      return;
    case EditKey::Home:
      caret_ = 0;
      return;
    case EditKey::End:
      caret_ = len;
      return;
    case EditKey::Enter:
      Blur();
      return;
  }
}

void InputField::Changed() {
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Label* t = textComponent.get()) {
    // What the player typed is shown as typed, tags and all.
    t->SetRichText(false);
    t->SetWordWrap(false);
    t->SetText(text_);
  }
  if (Label* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace ui
