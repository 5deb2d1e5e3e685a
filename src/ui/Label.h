#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Graphic.h"
#include "ui/RichText.h"

namespace ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text label: UTF-8 text with rich-text tags (see ParseRichText), laid out in its rectangle
// with alignment and word wrapping. Layout is lazy and cached; it is rebuilt when text, size,
// style, colour, measurer or rectangle size changed, or at once through ForceLayout.
class Label final : public Graphic {
 public:
  // One laid-out piece of a line: text[begin .. begin + length) of layoutText(), its box
  // relative to the rectangle's top-left corner (x right, y down), in canvas units.
  struct Run {
    uint32_t begin = 0, length = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float fontSize = 0;
    bool bold = false;
    engine::Color color;  // the label's colour (alpha 1) or a tag's colour, alpha included
    bool operator==(const Run&) const = default;
  };

  Label();

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool on);
  HAlign horizontalAlignment() const { return hAlign_; }
  VAlign verticalAlignment() const { return vAlign_; }
  void SetAlignment(HAlign h, VAlign v);
  bool wordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  bool richText() const { return richText_; }
  // False shows tags as typed (an input field's text).
  void SetRichText(bool on);
  // With shrink to fit, a text too wide or too high for the rectangle is laid out smaller, all
  // its sizes by one factor, so that it fits; a text that fits keeps its sizes.
  bool shrinkToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool on);
  // A rim of this colour and width (canvas units) drawn around every glyph, so that the text
  // reads on light and dark backgrounds alike; width 0 draws none. It fades with the label.
  const engine::Color& outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(engine::Color color, float width);

  // Lays the text out now in the current rectangle, also while the label is hidden.
  void ForceLayout();
  // Lays the text out for a rectangle of this size unless the cached layout still holds.
  void EnsureLayout(engine::Vec2 rectSize);
  // Whether the cached layout holds for a rectangle of this size (EnsureLayout would do nothing).
  bool LaidOutFor(engine::Vec2 rectSize) const;

  // Other texts the label is known to show later (a title that follows the panel it names),
  // for a backend that prepares ahead what is not drawn yet.
  void SetTextsAhead(const std::vector<std::string>& texts);
  bool hasTextsAhead() const { return !ahead_.empty(); }
  // One label per text ahead, each with this label's look now, on no object: lay them out in
  // this label's rectangle.
  const std::vector<std::unique_ptr<Label>>& LabelsAhead();

  const std::vector<Run>& runs() const { return runs_; }
  std::string_view RunText(const Run& r) const {
    return std::string_view(layoutText_).substr(r.begin, r.length);
  }
  const std::string& layoutText() const { return layoutText_; }
  int lineCount() const { return lineCount_; }
  // Width of the widest line and height of all lines, in canvas units.
  engine::Vec2 textSize() const { return textSize_; }

  // Stable for the label's life; the backend keys its cached texture on it.
  uint64_t id() const { return id_; }
  // Changes when what the laid-out text shows changes (not for its alpha).
  uint64_t version() const { return version_; }

 private:
  void Build(engine::Vec2 rectSize);
  // One layout of the text with every font size multiplied by `scale`.
  void LayOut(engine::Vec2 rectSize, float scale);

  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  bool wordWrap_ = true;
  bool richText_ = true;
  bool shrinkToFit_ = false;
  engine::Color outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;

  bool dirty_ = true;
  engine::Vec2 laidSize_{-1, -1};
  uint64_t laidColorStamp_ = ~0ull;
  uint64_t laidMeasurer_ = 0;

  std::string layoutText_;
  std::vector<Run> runs_;
  int lineCount_ = 0;
  engine::Vec2 textSize_;
  uint64_t id_;
  uint64_t version_ = 0;

  // Reused between builds so a rebuild does not allocate once warmed up.
  std::vector<TextSpan> spans_;
  std::string prevText_;
  std::vector<Run> prevRuns_;

  std::vector<std::unique_ptr<Label>> ahead_;
};

}  // namespace ui
