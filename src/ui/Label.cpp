/*
 * Turns a label's text into positioned runs of one style each and keeps the result until something
 * it depends on changes. Setters of layout inputs store the value and mark the layout dirty;
 * EnsureLayout checks that flag, the rectangle size, the colour stamp and the measurer generation,
 * and calls Build when one of them no longer matches. Build runs LayOut, repeats it at smaller
 * scales for shrink to fit, and raises version_ if the text or the runs came out different. LayOut
 * parses spans, gathers them into words and lines, writes the runs, and aligns them last, when all
 * line sizes are known.
 */
#include "ui/Label.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "ui/RectTransform.h"
#include "ui/TextMeasurer.h"
#include "ui/Utf8.h"

namespace ui {

using engine::Vec2;

namespace {

// Counting starts at 1, and the counter is atomic so that labels made on different threads get
// different ids.
std::atomic<uint64_t> gNextLabelId{1};

// Bytes [b, e) of text_ in one style, either all spaces or none. style points into spans_, so
// spans_ must not change while fragments are in use.
struct Frag {
  uint32_t b = 0, e = 0;
  const TextStyle* style = nullptr;
  float width = 0;
  bool space = false;
};

// A line's runs reach from firstRun to the next line's firstRun; an empty line owns no runs but
// keeps its height.
struct Line {
  size_t firstRun;
  float width, height;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

Label::Label() : id_(gNextLabelId++) {}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void Label::SetFontSize(float size) {
  // Written as !(size > 0) so that NaN is refused along with zero and negative sizes; the old size
  // then stays.
  if (!(size > 0) || !std::isfinite(size) || size == fontSize_) return;
  fontSize_ = size;
  dirty_ = true;
}

void Label::SetBold(bool on) {
  if (on == bold_) return;
  bold_ = on;
  dirty_ = true;
}

void Label::SetAlignment(HAlign h, VAlign v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  dirty_ = true;
}

void Label::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  dirty_ = true;
}

void Label::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  dirty_ = true;
}

void Label::SetShrinkToFit(bool on) {
  if (on == shrinkToFit_) return;
  shrinkToFit_ = on;
  dirty_ = true;
}

void Label::SetOutline(engine::Color color, float width) {
  outlineColor_ = color;
  // The outline takes no part in the layout, so dirty_ is left alone. A negative, NaN or infinite
  // width becomes 0.
  outlineWidth_ = std::isfinite(width) && width > 0 ? width : 0;
}

void Label::ForceLayout() {
  RectTransform* rt = rectTransform();
  // Without a rectangle the size is 0 x 0, which turns wrapping and shrinking off in the layout.
  EnsureLayout(rt ? rt->size() : Vec2{0, 0});
}

bool Label::LaidOutFor(Vec2 rectSize) const {
  return !dirty_ && rectSize == laidSize_ && colorStamp() == laidColorStamp_ &&
         TextMeasurer::generation() == laidMeasurer_;
}

void Label::SetTextsAhead(const std::vector<std::string>& texts) {
  // This destroys the earlier labels, so pointers taken from LabelsAhead() do not outlive the
  // call.
  ahead_.clear();
  for (const std::string& t : texts) {
    auto& label = ahead_.emplace_back(std::make_unique<Label>());
    label->SetText(t);
  }
}

const std::vector<std::unique_ptr<Label>>& Label::LabelsAhead() {
  for (auto& label : ahead_) {
    // Every setter leaves the layout alone when nothing changes.
    label->SetColor(color());
    label->SetFontSize(fontSize_);
    label->SetBold(bold_);
    label->SetAlignment(hAlign_, vAlign_);
    label->SetWordWrap(wordWrap_);
    label->SetRichText(richText_);
    label->SetShrinkToFit(shrinkToFit_);
    label->SetOutline(outlineColor_, outlineWidth_);
  }
  return ahead_;
}

void Label::EnsureLayout(Vec2 rectSize) {
  if (LaidOutFor(rectSize)) return;
  Build(rectSize);
  dirty_ = false;
  laidSize_ = rectSize;
  laidColorStamp_ = colorStamp();
  laidMeasurer_ = TextMeasurer::generation();
}

void Label::Build(Vec2 rectSize) {
  // The last result moves aside for the comparison at the end, and its buffers trade places with
  // the older ones, which LayOut clears and refills.
  std::swap(prevText_, layoutText_);
  std::swap(prevRuns_, runs_);
  LayOut(rectSize, 1);
  if (shrinkToFit_ && rectSize.x > 0 && rectSize.y > 0) {
    // Widths and heights follow the font size nearly in proportion; hinting at small sizes can
    // round a little up, so a few tighter tries follow the first guess.
    auto over = [&] { return textSize_.x > rectSize.x || textSize_.y > rectSize.y; };
    float scale = 1;
    for (int attempt = 0; attempt < 8 && over(); ++attempt) {
      float fit = std::min(rectSize.x / std::max(textSize_.x, 1e-6f),
                           rectSize.y / std::max(textSize_.y, 1e-6f));
      // Text 200 x 40 in a 100 x 50 rectangle gives fit 0.5, so size 36 is tried at 18. If that
      // comes out 101 wide, fit is 0.99 and the 0.97 cap takes over, giving scale 0.485. After
      // eight tries the last layout stands, even if it is still too large.
      scale *= std::min(fit, 0.97f);
      LayOut(rectSize, scale);
    }
  }
  // Runs hold the label's colour with alpha 1, so a change of the label's alpha alone compares
  // equal and keeps the version.
  if (layoutText_ != prevText_ || runs_ != prevRuns_) ++version_;
}

void Label::LayOut(Vec2 rectSize, float scale) {
  const TextMeasurer& m = TextMeasurer::current();
  TextStyle base;
  base.size = fontSize_;
  base.bold = bold_;
  base.color = {color().r, color().g, color().b, 1};
  ParseRichText(text_, base, richText_, spans_);
  if (scale != 1) {
    base.size *= scale;
    // Scaling follows parsing so that absolute sizes from tags shrink by the same factor as the
    // label's own size.
    for (TextSpan& sp : spans_) sp.style.size *= scale;
  }

  layoutText_.clear();
  runs_.clear();

  const float maxWidth = rectSize.x;
  const bool wrap = wordWrap_ && maxWidth > 0;
  std::string_view src = text_;

  // A label whose text changes every frame (the cash) is laid out every frame: the working
  // lists are kept between builds so that does not allocate.
  static thread_local std::vector<Line> lines;
  static thread_local std::vector<Frag> line, word;
  lines.clear();
  line.clear();
  word.clear();
  float lineW = 0, wordW = 0;
  bool afterWrap = false;  // the current line began where a wrap broke the text

  auto lineHasWord = [&] {
    for (auto& f : line)
      if (!f.space) return true;
    return false;
  };
  auto endLine = [&] {
    // Trailing spaces count neither for the line's width nor for alignment. This is also where the
    // spaces before a wrapped word disappear.
    while (!line.empty() && line.back().space) {
      lineW -= line.back().width;
      line.pop_back();
    }
    float h = 0;
    for (auto& f : line) h = std::max(h, m.LineHeight(f.style->size, f.style->bold));
    // A blank line has no fragment to measure, so it takes the height of the label's base style.
    if (line.empty()) h = m.LineHeight(base.size, base.bold);
    Line L{runs_.size(), lineW, h};
    float x = 0;
    for (auto& f : line) {
      const TextStyle& st = *f.style;
      // Neighbours that look the same join into one run, but not across lines: a line's first
      // fragment finds no run past firstRun and starts a new one.
      bool merge = runs_.size() > L.firstRun && runs_.back().fontSize == st.size &&
                   runs_.back().bold == st.bold && runs_.back().color == st.color;
      if (merge) {
        runs_.back().length += f.e - f.b;
        runs_.back().width += f.width;
      } else {
        Run r;
        // Offsets count in layoutText_, which lacks tags, line breaks and trimmed spaces, and so
        // differ from offsets in text_.
        r.begin = uint32_t(layoutText_.size());
        r.length = f.e - f.b;
        r.x = x;
        r.width = f.width;
        r.height = m.LineHeight(st.size, st.bold);
        r.fontSize = st.size;
        r.bold = st.bold;
        r.color = st.color;
        runs_.push_back(r);
      }
      layoutText_.append(src.substr(f.b, f.e - f.b));
      x += f.width;
    }
    lines.push_back(L);
    line.clear();
    lineW = 0;
  };
  auto commitWord = [&] {
    if (word.empty()) return;
    // A word may hold several fragments when a tag changes style inside it; they wrap together by
    // their summed width. Requiring a word on the line keeps leading spaces from producing a blank
    // line.
    if (wrap && lineHasWord() && lineW + wordW > maxWidth) {
      endLine();
      afterWrap = true;
    }
    if (wrap && wordW > maxWidth) {
      // A word wider than the line is broken between code points.
      for (auto& f : word) {
        for (uint32_t i = f.b; i < f.e;) {
          uint32_t j = uint32_t(utf8::Next(src, i));
          float cw = m.Width(src.substr(i, j - i), f.style->size, f.style->bold);
          // A line takes at least one code point, even one wider than the rectangle, so a very
          // narrow label still makes progress.
          if (lineHasWord() && lineW + cw > maxWidth) {
            endLine();
            afterWrap = true;
          }
          // Code points of the same span that follow each other grow one fragment instead of
          // adding one each.
          if (!line.empty() && !line.back().space && line.back().style == f.style &&
              line.back().e == i) {
            line.back().e = j;
            line.back().width += cw;
          } else {
            line.push_back({i, j, f.style, cw, false});
          }
          lineW += cw;
          i = j;
        }
      }
    } else {
      for (auto& f : word) line.push_back(f);
      lineW += wordW;
    }
    word.clear();
    wordW = 0;
  };

  // Empty text yields no lines and size 0 x 0. Other text closes a last line after the loop, so
  // "a\n" counts two lines.
  if (!text_.empty()) {
    for (const TextSpan& sp : spans_) {
      if (sp.lineBreak) {
        commitWord();
        endLine();
        afterWrap = false;
        continue;
      }
      for (uint32_t i = sp.begin; i < sp.end;) {
        uint32_t j = i;
        bool space = IsSpace(src[i]);
        while (j < sp.end && IsSpace(src[j]) == space) ++j;
        float w = m.Width(src.substr(i, j - i), sp.style.size, sp.style.bold);
        if (space) {
          commitWord();
          // Spaces that a wrap pushed to the start of a line are dropped.
          if (!(line.empty() && afterWrap)) {
            line.push_back({i, j, &sp.style, w, true});
            lineW += w;
          }
        } else {
          word.push_back({i, j, &sp.style, w, false});
          wordW += w;
        }
        i = j;
      }
    }
    commitWord();
    endLine();
  }

  float totalH = 0, maxW = 0;
  for (auto& L : lines) {
    totalH += L.height;
    maxW = std::max(maxW, L.width);
  }
  float y = 0;
  // Text taller than the rectangle gets a negative start: 130 in 100 begins at -15 and sticks out
  // equally at both ends.
  if (vAlign_ == VAlign::Middle) y = (rectSize.y - totalH) * 0.5f;
  if (vAlign_ == VAlign::Bottom) y = rectSize.y - totalH;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& L = lines[li];
    size_t end = li + 1 < lines.size() ? lines[li + 1].firstRun : runs_.size();
    float dx = 0;
    if (hAlign_ == HAlign::Center) dx = (rectSize.x - L.width) * 0.5f;
    if (hAlign_ == HAlign::Right) dx = rectSize.x - L.width;
    for (size_t k = L.firstRun; k < end; ++k) {
      runs_[k].x += dx;
      runs_[k].y = y + (L.height - runs_[k].height);
    }
    y += L.height;
  }
  lineCount_ = int(lines.size());
  textSize_ = {maxW, totalH};
}

}  // namespace ui
