/*
 * Splits text into spans of one style, given as byte offsets into the source, with accepted tags
 * left out and each line break as an empty span of its own. ParseRichText scans the bytes and
 * hands tag bodies to Parser::Apply, which changes a bold counter and the colour and size stacks;
 * Current derives the style from these. Bold, colour and size are tracked apart, so their tags may
 * overlap without nesting. Scanning bytes suits UTF-8, where '<', '>' and line breaks do not occur
 * inside longer sequences.
 */
#include "ui/RichText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ui {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes '#' with six or eight hex digits; without the last pair alpha stays 1. "#FF8000" gives 1,
// 128 / 255 (about 0.502) and 0.
bool ParseHexColor(std::string_view v, engine::Color& out) {
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    int hi = HexDigit(v[1 + 2 * k]), lo = HexDigit(v[2 + 2 * k]);
    if (hi < 0 || lo < 0) return false;
    parts[k] = float(hi * 16 + lo) / 255.f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// "36", "80%", "12.5": a positive finite number, optionally a share of the label's size.
bool ParseSize(std::string_view v, float labelSize, float& out) {
  bool percent = !v.empty() && v.back() == '%';
  if (percent) v.remove_suffix(1);
  if (v.empty() || v.size() > 16) return false;
  // Keeps out forms that strtof would accept: signs, exponents, hex, "inf", "nan" and leading
  // blanks.
  for (char c : v)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
  // strtof needs a terminated string, which a view into the text is not.
  std::string s(v);
  char* end = nullptr;
  float n = std::strtof(s.c_str(), &end);
  // The end check refuses input read only in part, such as "1.2.3".
  if (end != s.c_str() + s.size() || !std::isfinite(n) || n <= 0) return false;
  // A percentage refers to the label's size, not to an enclosing size tag: "80%" of 36 is 28.8.
  out = percent ? labelSize * n / 100.f : n;
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool StartsNoCase(std::string_view a, std::string_view prefix) {
  return a.size() >= prefix.size() && EqualsNoCase(a.substr(0, prefix.size()), prefix);
}

// ParseRichText fills this by position, so the order of the fields matters.
struct Parser {
  std::string_view src;
  const TextStyle& base;
  std::vector<TextSpan>& out;
  int bold = 0;
  std::vector<engine::Color>& colors;
  std::vector<float>& sizes;
  uint32_t spanStart = 0;

  // The innermost open colour and size win. Tags can add bold but not remove it from a label that
  // is bold itself.
  TextStyle Current() const {
    TextStyle s = base;
    if (bold > 0) s.bold = true;
    if (!colors.empty()) {
      s.color = colors.back();
      s.ownColor = true;
    }
    if (!sizes.empty()) s.size = sizes.back();
    return s;
  }
  void Flush(uint32_t end) {
    // Text of no length makes no span. The caller moves spanStart on.
    if (end > spanStart) out.push_back({spanStart, end, Current(), false});
  }
  // Applies a tag body (between '<' and '>'); false when it is not a tag we take.
  bool Apply(std::string_view tag) {
    if (EqualsNoCase(tag, "b")) {
      ++bold;
      return true;
    }
    if (EqualsNoCase(tag, "/b")) {
      // A closing tag with nothing open is refused and so shows as text; the colour and size tags
      // do the same.
      if (bold == 0) return false;
      --bold;
      return true;
    }
    if (StartsNoCase(tag, "color=")) {
      engine::Color c;
      if (!ParseHexColor(tag.substr(6), c)) return false;
      colors.push_back(c);
      return true;
    }
    if (EqualsNoCase(tag, "/color")) {
      if (colors.empty()) return false;
      colors.pop_back();
      return true;
    }
    if (StartsNoCase(tag, "size=")) {
      float s;
      if (!ParseSize(tag.substr(5), base.size, s)) return false;
      sizes.push_back(s);
      return true;
    }
    if (EqualsNoCase(tag, "/size")) {
      if (sizes.empty()) return false;
      sizes.pop_back();
      return true;
    }
    return false;
  }
};

}  // namespace

void ParseRichText(std::string_view src, const TextStyle& base, bool rich,
                   std::vector<TextSpan>& out) {
  out.clear();
  // The tag stacks are kept between calls: labels that change every frame parse every frame.
  static thread_local std::vector<engine::Color> colors;
  static thread_local std::vector<float> sizes;
  colors.clear();
  sizes.clear();
  Parser p{src, base, out, 0, colors, sizes, 0};
  uint32_t n = uint32_t(src.size());
  uint32_t i = 0;
  while (i < n) {
    char c = src[i];
    if (c == '\n' || c == '\r') {
      p.Flush(i);
      uint32_t next = i + 1;
      // "\r\n" counts as one break.
      if (c == '\r' && next < n && src[next] == '\n') ++next;
      // The stacks are not touched here, so open tags carry on into the next line.
      out.push_back({i, i, p.Current(), true});
      i = next;
      p.spanStart = i;
      continue;
    }
    if (rich && c == '<') {
      size_t close = src.find('>', i + 1);
      size_t reopen = src.find('<', i + 1);
      // A '<' opens a tag only if a '>' comes before the next '<'. In "a < <b>x" the first one is
      // plain text and the second starts the tag.
      if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
        std::string_view tag = src.substr(i + 1, close - i - 1);
        // Taken before Apply changes the style, because the text up to the tag still has the old
        // one. "ab<b>cd" gives [0, 2) in the base style and [5, 7) in bold.
        TextStyle before = p.Current();
        if (p.Apply(tag)) {
          if (i > p.spanStart) out.push_back({p.spanStart, i, before, false});
          i = uint32_t(close + 1);
          p.spanStart = i;
          continue;
        }
        // Not a tag we take: it stays in the text as typed.
      }
    }
    ++i;
  }
  // Closes the last stretch of text; tags still open simply apply up to the end.
  p.Flush(n);
}

}  // namespace ui
