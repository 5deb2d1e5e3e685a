/*
 * Tests rich text parsing and label layout by turning both into short strings that can be compared
 * with a table. Parse runs the parser and Describe writes its spans out with their styles; Lines
 * does the same for the runs of a laid out label. The layout tests call ForceLayout after each
 * change and then read runs, sizes or the version. Their numbers come from the approximate
 * measurer, apart from the last test, which installs its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/RichText.h"
#include "ui/TextMeasurer.h"
#include "ui_fixture.h"

using engine::Vec2;
using ui::Label;

namespace {

// "text{style}" per span, "|" for a line break; style letters: b bold, #RRGGBBAA own colour,
// sN a size other than the base 50.
std::string Describe(std::string_view src, const std::vector<ui::TextSpan>& spans) {
  std::string out;
  for (auto& s : spans) {
    if (s.lineBreak) {
      out += "|";
      continue;
    }
    // Spans hold byte offsets into src, end not included, so src has to be the very text that was
    // parsed.
    out += std::string(src.substr(s.begin, s.end - s.begin)) + "{";
    if (s.style.bold) out += "b";
    if (s.style.ownColor) {
      char hex[16];
      // The half rounds to the nearest byte value; plain truncation could turn 0x80 into 7F after
      // the trip through float.
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", int(s.style.color.r * 255 + 0.5f),
                    int(s.style.color.g * 255 + 0.5f), int(s.style.color.b * 255 + 0.5f),
                    int(s.style.color.a * 255 + 0.5f));
      out += hex;
    }
    if (s.style.size != 50) out += "s" + std::to_string(int(s.style.size));
    out += "}";
  }
  return out;
}

std::string Parse(std::string_view src) {
  ui::TextStyle base;
  // Has to be the same 50 that Describe treats as the base, or every span would show a size.
  base.size = 50;
  std::vector<ui::TextSpan> spans;
  ui::ParseRichText(src, base, true, spans);
  return Describe(src, spans);
}

// A colour of six digits gets the alpha FF, and 80% of the base size 50 is 40. A tag that is never
// closed holds to the end of the text, and a newline becomes a span of its own.
TEST(RichText, TagsNestAndCloseByKind) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"Nakit", "Nakit{}"},
      {"<b>Tiklama Gucu</b> Lvl 3", "Tiklama Gucu{b} Lvl 3{}"},
      {"Toplam: <color=#00FF00>12.5 $/s</color>", "Toplam: {}12.5 $/s{#00FF00FF}"},
      {"<color=#FF000080>yarı</color>", "yarı{#FF000080}"},
      {"<size=80%>Henüz alım yapılmadı.</size>", "Henüz alım yapılmadı.{s40}"},
      {"<size=20>açık kaldı", "açık kaldı{s20}"},
      {"Net Servet\n<color=#00ff00>200 $</color>", "Net Servet{}|200 ${#00FF00FF}"},
      {"<b><color=#FF0000>a<size=10>b</size></color>c</b>d",
       "a{b#FF0000FF}b{b#FF0000FFs10}c{b}d{}"},
      // Tags of different kinds may close out of order.
      {"<b>x<color=#0000FF>y</b>z</color>w", "x{b}y{b#0000FFFF}z{#0000FFFF}w{}"},
      {"a\n\nb", "a{}||b{}"},
  };
  for (auto& c : cases) EXPECT_EQ(Parse(c.in), c.out) << c.in;
}

// A tag that is not understood stays in the text and does not split the span, so the whole input
// comes back as one piece. In "<<b>x" the first bracket is plain text and the real tag after it
// still works.
TEST(RichText, BrokenOrUnknownTagsStayAsText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<color=#GG0000>x", "<color=#GG0000>x{}"},
      {"<color=#FF00>x", "<color=#FF00>x{}"},
      {"<color=red>x</color>", "<color=red>x</color>{}"},
      {"<b", "<b{}"},
      {"a</b>", "a</b>{}"},
      {"</color></size>", "</color></size>{}"},
      {"<i>x</i>", "<i>x</i>{}"},
      {"1 < 2 > 0", "1 < 2 > 0{}"},
      {"<<b>x", "<{}x{b}"},
      {"<size=-5>x", "<size=-5>x{}"},
      {"<size=abc>x", "<size=abc>x{}"},
      {"<size=>x", "<size=>x{}"},
      {"<>", "<>{}"},
      {"<color=#00FF00>typing half a ta", "typing half a ta{#00FF00FF}"},
      {"<color=#00FF00>cut <col", "cut <col{#00FF00FF}"},
  };
  for (auto& c : cases) EXPECT_EQ(Parse(c.in), c.out) << c.in;
}

// Lines of a top-aligned label whose lines are all `lineHeight` high, "/" between them (so an
// empty line shows as "//").
std::string Lines(const Label& l, float lineHeight = 12) {
  std::string out;
  int line = 0;
  for (auto& r : l.runs()) {
    // The line number comes from the run's y, rounded so that a small float error cannot move it
    // to the line before. Runs on one line are joined without a separator, and a jump of two lines
    // writes two slashes. The runs have to come from top to bottom.
    int at = int(r.y / lineHeight + 0.5f);
    for (; line < at; ++line) out += "/";
    out += std::string(l.RunText(r));
  }
  return out;
}

struct LabelLayout : UiTest {
  Label& Make(Vec2 size, std::string_view text, float fontSize = 10) {
    auto& rt = Element(root(), "label", {0, 0}, size);
    auto& l = rt.gameObject().AddComponent<Label>();
    l.SetFontSize(fontSize);
    l.SetText(text);
    return l;
  }
};

// The approximate measure: 5 units per code point at size 10 (5.5 bold), lines 12 high.
TEST_F(LabelLayout, WordsWrapAtTheRectangleWidth) {
  struct Case {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"aaaa bbbb cccc", 50, "aaaa bbbb/cccc"},
      {"aaaa bbbb cccc", 0, "aaaa bbbb cccc"},   // no width: one line
      {"abcdefghijkl", 50, "abcdefghij/kl"},     // a word longer than the line is broken
      {"şşşş ğğğğ üüüü", 50, "şşşş ğğğğ/üüüü"},  // by code points, not bytes
      {"a\n\nb", 50, "a//b"},
      {"<b>Tiklama</b> Gucu", 200, "Tiklama Gucu"},
  };
  for (auto& c : cases) {
    auto& l = Make({c.width, 100}, c.text);
    l.ForceLayout();
    EXPECT_EQ(Lines(l), c.lines) << c.text;
    // The expected number of lines is one more than the slashes, so "a//b" stands for three lines
    // and a height of 36.
    int lines = 1;
    for (const char* p = c.lines; *p; ++p) lines += *p == '/';
    EXPECT_EQ(l.lineCount(), lines) << c.text;
    EXPECT_NEAR(l.textSize().y, 12.f * float(lines), 1e-3) << c.text;
  }
  auto& tr = Make({0, 0}, "İşçi");
  tr.ForceLayout();
  // Four code points of 5 units; the 7 bytes would have given 35.
  EXPECT_NEAR(tr.textSize().x, 20, 1e-3);
}

// The text is 10 x 12 in a box of 100 x 100, and runs are placed from the box's top left corner:
// (100 - 10) / 2 = 45 and (100 - 12) / 2 = 44 when centred, 90 and 88 at the far edges.
TEST_F(LabelLayout, AlignmentPlacesLinesInTheRectangle) {
  auto& l = Make({100, 100}, "ab");
  l.SetAlignment(ui::HAlign::Center, ui::VAlign::Middle);
  l.ForceLayout();
  ASSERT_EQ(l.runs().size(), 1u);
  EXPECT_NEAR(l.runs()[0].x, 45, 1e-3);
  EXPECT_NEAR(l.runs()[0].y, 44, 1e-3);
  l.SetAlignment(ui::HAlign::Right, ui::VAlign::Bottom);
  l.ForceLayout();
  EXPECT_NEAR(l.runs()[0].x, 90, 1e-3);
  EXPECT_NEAR(l.runs()[0].y, 88, 1e-3);
}

// At size 20 the A is 10 wide and 24 high. The smaller text is 12 high, so it starts at y 24 - 12
// = 12, and "b " with its space takes x 10 to 20.
TEST_F(LabelLayout, MixedSizesShareALine) {
  auto& l = Make({200, 100}, "<size=20>A</size>b <color=#FF0000>c</color>");
  l.ForceLayout();
  ASSERT_EQ(l.runs().size(), 3u);
  EXPECT_EQ(l.RunText(l.runs()[0]), "A");
  EXPECT_EQ(l.RunText(l.runs()[1]), "b ");
  EXPECT_EQ(l.RunText(l.runs()[2]), "c");
  EXPECT_NEAR(l.textSize().y, 24, 1e-3);  // the tallest piece
  EXPECT_NEAR(l.runs()[1].y, 12, 1e-3);   // smaller text sits on the line's bottom
  EXPECT_NEAR(l.runs()[1].x, 10, 1e-3);
  EXPECT_NEAR(l.runs()[2].x, 20, 1e-3);
  EXPECT_EQ(l.runs()[2].color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(LabelLayout, LayoutCanBeRebuiltWhileHidden) {
  auto& l = Make({100, 100}, "eski");
  l.ForceLayout();
  l.gameObject().SetActive(false);
  l.SetText("Sirket Yasi: 1g 01s");
  l.ForceLayout();
  EXPECT_EQ(l.layoutText(), "Sirket Yasi: 1g 01s");
  EXPECT_EQ(l.lineCount(), 1);
}

TEST_F(LabelLayout, VersionChangesOnlyWithWhatTheTextShows) {
  auto& l = Make({50, 100}, "aaaa bbbb");
  l.ForceLayout();
  uint64_t v = l.version();
  // Lays out, compares with the version last seen and remembers the new one, so each check judges
  // only the changes made since the check before.
  auto bumped = [&] {
    l.ForceLayout();
    bool changed = l.version() != v;
    v = l.version();
    return changed;
  };
  l.SetText("aaaa bbbb");
  EXPECT_FALSE(bumped()) << "same text";
  l.SetColor({1, 1, 1, 0.3f});
  EXPECT_FALSE(bumped()) << "alpha only";
  // Written straight to the rectangle without telling the label, so the layout has to notice the
  // new size by itself.
  l.rectTransform()->sizeDelta.y = 300;
  EXPECT_FALSE(bumped()) << "taller box, same layout";
  l.SetColor({1, 0, 0, 0.3f});
  EXPECT_TRUE(bumped()) << "red";
  l.SetText("aaaa bbbc");
  EXPECT_TRUE(bumped()) << "text";
  l.SetFontSize(12);
  EXPECT_TRUE(bumped()) << "size";
  l.SetBold(true);
  EXPECT_TRUE(bumped()) << "bold";
  l.SetFontSize(10);
  l.SetBold(false);
  l.ForceLayout();
  // Takes the version again after going back to size 10 without bold, so that the last check sees
  // only the change of width. The text is 45 wide and no longer fits in 30.
  v = l.version();
  l.rectTransform()->sizeDelta.x = 30;  // now wraps differently
  EXPECT_TRUE(bumped()) << "narrower";
}

// Shrink to fit: a text too big for its box is laid out with every size scaled by one factor
// until it fits; one that fits is left alone. Approximate measure: 5 units per code point at
// size 10, lines 12 high.
TEST_F(LabelLayout, ShrinkToFitScalesEverySizeByOneFactor) {
  struct Case {
    const char* what;
    const char* text;
    Vec2 box;
    bool shrinks;
  } cases[] = {
      {"fits", "abcd", {100, 20}, false},
      {"fits exactly", "abcdefghij", {50, 12}, false},
      {"too wide", "abcdefghijklmnopqrst", {50, 20}, true},
      {"too many lines", "ab\ncd\nef\ngh", {100, 24}, true},
      {"mixed sizes", "<size=20>A</size>bcdefghijklmnop <b>q</b>", {40, 30}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same text without shrinking serves as the reference. Wrapping is off in both labels so
    // that their runs match one to one and their font sizes can be compared by index.
    auto& plain = Make(c.box, c.text);
    plain.SetWordWrap(false);
    plain.ForceLayout();
    auto& l = Make(c.box, c.text);
    l.SetWordWrap(false);
    l.SetShrinkToFit(true);
    l.ForceLayout();
    EXPECT_LE(l.textSize().x, c.box.x + 1e-3f);
    EXPECT_LE(l.textSize().y, c.box.y + 1e-3f);
    ASSERT_EQ(l.runs().size(), plain.runs().size());
    EXPECT_EQ(l.layoutText(), plain.layoutText());
    // The first run gives the factor, and the loop below checks that the other runs were scaled by
    // the same one, which keeps the ratio of mixed sizes.
    const float factor = l.runs()[0].fontSize / plain.runs()[0].fontSize;
    if (c.shrinks)
      EXPECT_LT(factor, 1);
    else
      EXPECT_EQ(factor, 1);
    for (size_t i = 0; i < l.runs().size(); ++i)
      EXPECT_NEAR(l.runs()[i].fontSize, plain.runs()[i].fontSize * factor, 1e-3) << i;
  }

  // A box without a size keeps the text as it is; a longer text shrinks further.
  auto& none = Make({0, 0}, "abcdefghij");
  none.SetShrinkToFit(true);
  none.ForceLayout();
  EXPECT_EQ(none.runs()[0].fontSize, 10);
  auto& grows = Make({50, 12}, "abcdefghij");
  grows.SetShrinkToFit(true);
  grows.ForceLayout();
  // Wrapping is still on here: at size 10 the 20 letters would break into two lines, 24 high in a
  // box of 12, so the size has to go down.
  grows.SetText("abcdefghijabcdefghij");
  grows.ForceLayout();
  EXPECT_LE(grows.textSize().x, 50 + 1e-3f);
  EXPECT_LT(grows.runs()[0].fontSize, 10);
}

TEST_F(LabelLayout, ANewMeasurerLaysLabelsOutAgain) {
  struct Wide : ui::TextMeasurer {
    float Width(std::string_view t, float size, bool) const override {
      // Counts bytes and uses the full size for each, so "ab" at size 10 measures 20 instead of 10
      // and the two measurers cannot be confused.
      return float(t.size()) * size;
    }
    float LineHeight(float size, bool) const override { return size; }
  } wide;
  auto& l = Make({0, 0}, "ab");
  l.ForceLayout();
  EXPECT_NEAR(l.textSize().x, 10, 1e-3);
  ui::TextMeasurer::SetCurrent(&wide);
  // Neither the text nor the style has changed; the new measurer alone has to make the old layout
  // stale.
  l.ForceLayout();
  EXPECT_NEAR(l.textSize().x, 20, 1e-3);
  // The measurer is a local object, so the shared pointer has to be cleared before it goes out of
  // scope. The checks above are EXPECT and not ASSERT, so a failed one does not skip this line.
  ui::TextMeasurer::SetCurrent(nullptr);
}

}  // namespace
