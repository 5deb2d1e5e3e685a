/*
 * Types into a text field through the event system and checks its text, caret, placeholder and
 * focus, then tests the UTF-8 helpers by themselves. The fixture builds a field with a text label
 * and a hint label; a tap on it gives it the focus, and from then on TextInput and Key reach it.
 * Positions and limits count code points, which the Turkish letters of two bytes bring out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Utf8.h"
#include "ui_fixture.h"

using ui::EditKey;
using ui::InputField;

namespace {

struct PromoField : UiTest {
  ui::EventSystem events;
  InputField* field = nullptr;
  ui::Label* text = nullptr;
  ui::Label* hint = nullptr;

  PromoField() {
    auto& rt = Element(root(), "promoInput", {0, 0}, {600, 100});
    rt.gameObject().AddComponent<ui::Image>();
    text =
        &Element(rt.gameObject(), "Text", {0, 0}, {580, 80}).gameObject().AddComponent<ui::Label>();
    hint = &Element(rt.gameObject(), "Placeholder", {0, 0}, {580, 80})
                .gameObject()
                .AddComponent<ui::Label>();
    hint->SetText("Kod...");
    // The field is set up before it wakes, as a scene does.
    scene->BeginBuild();
    field = &rt.gameObject().AddComponent<InputField>();
    field->textComponent = text->ref<ui::Label>();
    field->placeholder = hint->ref<ui::Label>();
    scene->EndBuild();
  }
  void Tap(engine::Vec2 p) {
    events.PointerDown(p);
    events.PointerUp(p);
  }
};

TEST_F(PromoField, TypingAndDeletingTurkishLetters) {
  EXPECT_TRUE(hint->enabled());
  Tap(Screen(540, 960));
  ASSERT_TRUE(events.wantsTextInput());
  // Four of these letters take two bytes, so the text is 9 bytes long while the caret ends at 5.
  for (const char* typed : {"k", "ı", "ş", "İ", "ğ"}) events.TextInput(typed);
  EXPECT_EQ(field->text(), "kışİğ");
  EXPECT_EQ(text->text(), "kışİğ");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(field->caretPosition(), 5);

  events.Key(EditKey::Backspace);  // one letter of two bytes
  EXPECT_EQ(field->text(), "kışİ");
  // The caret goes from 4 back to 2, between ı and ş. Typing Ö there moves it to 3, so Delete
  // takes the ş that follows.
  events.Key(EditKey::Left);
  events.Key(EditKey::Left);
  events.TextInput("Ö");
  EXPECT_EQ(field->text(), "kıÖşİ");
  events.Key(EditKey::Delete);
  EXPECT_EQ(field->text(), "kıÖİ");
  events.Key(EditKey::Home);
  events.Key(EditKey::Backspace);  // nothing before the caret
  EXPECT_EQ(field->text(), "kıÖİ");
  // Only four letters are left; the other six presses find nothing after the caret and have to be
  // harmless.
  for (int i = 0; i < 10; ++i) events.Key(EditKey::Delete);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());
}

TEST_F(PromoField, TheLimitCountsLettersNotBytes) {
  field->characterLimit = 5;
  Tap(Screen(540, 960));
  // Eight letters against a limit of five: what fits is kept instead of the whole input being
  // refused. SetText below is cut in the same way.
  events.TextInput("İstanbul");
  EXPECT_EQ(field->text(), "İstan");
  events.TextInput("ş");
  EXPECT_EQ(field->text(), "İstan");
  field->SetText("çğıöşü");
  EXPECT_EQ(field->text(), "çğıöş");
  EXPECT_EQ(ui::utf8::Count(field->text()), 5u);
}

TEST_F(PromoField, OnlyAFocusedFieldTakesTyping) {
  std::vector<std::string> ended;
  // Receives the final text when the field loses the focus, not after each piece of typing.
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  events.TextInput("x");
  EXPECT_EQ(field->text(), "");
  Tap(Screen(540, 960));
  events.TextInput("MAVIZARF");
  Tap(Screen(540, 300));  // pressing elsewhere ends editing
  EXPECT_FALSE(events.wantsTextInput());
  EXPECT_EQ(ended, (std::vector<std::string>{"MAVIZARF"}));
  events.TextInput("y");
  EXPECT_EQ(field->text(), "MAVIZARF");

  // A field that is hidden while focused stops taking keys.
  Tap(Screen(540, 960));
  field->gameObject().SetActive(false);
  events.Key(EditKey::Backspace);
  events.TextInput("z");
  EXPECT_EQ(field->text(), "MAVIZARF");
  EXPECT_FALSE(events.wantsTextInput());
}

TEST_F(PromoField, TypedTextIsCleanedAndShownAsTyped) {
  Tap(Screen(540, 960));
  // The newline, the tab and the escape character are dropped, and the letters around them stay.
  events.TextInput("a\nb\t\x1b");
  events.TextInput("\xff\xfe");  // not UTF-8
  events.TextInput("\xC5");      // half a letter
  events.TextInput("<b>x</b>");
  EXPECT_EQ(field->text(), "ab<b>x</b>");
  // With rich text on, the label would take the typed <b> for a tag and hide it from the user.
  EXPECT_FALSE(text->richText());
  text->ForceLayout();
  EXPECT_EQ(text->layoutText(), "ab<b>x</b>");
}

TEST(Utf8, StepsByCodePointAndSurvivesBrokenBytes) {
  // Six bytes: a at 0, ş at 1, İ at 3 and the lone lead byte at 5, which counts as one step of its
  // own. Going back from the end therefore visits 5, 3, 1 and 0.
  std::string s = "aşİ\xC5";  // a truncated letter at the end
  EXPECT_EQ(ui::utf8::Count(s), 4u);
  size_t end = s.size();
  size_t p = ui::utf8::Previous(s, end);
  EXPECT_EQ(p, end - 1);
  p = ui::utf8::Previous(s, p);
  EXPECT_EQ(s.substr(p, 2), "İ");
  p = ui::utf8::Previous(s, p);
  EXPECT_EQ(s.substr(p, 2), "ş");
  // The inner call reaches 0 and the outer one starts there, so stepping back from the start has
  // to stay at the start.
  EXPECT_EQ(ui::utf8::Previous(s, ui::utf8::Previous(s, p)), 0u);
  // An index past the last letter gives the end of the string.
  EXPECT_EQ(ui::utf8::OffsetOf(s, 100), s.size());
  std::string clean;
  ui::utf8::AppendClean(clean, "\xE2\x82", false);  // cut three-byte sequence
  EXPECT_EQ(clean, "");
  ui::utf8::AppendClean(clean, "\xC0\xAF", false);  // overlong slash
  EXPECT_EQ(clean, "");
}

}  // namespace
