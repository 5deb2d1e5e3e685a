#include "engine/Culture.h"

#include <unicode/calendar.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// Ticks per ICU millisecond.
constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

icu::Locale LocaleOf(const std::string& icuName) {
  return icuName.empty() ? icu::Locale::getRoot() : icu::Locale(icuName.c_str());
}

std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// ICU knows the language (not just falls back to its root data).
bool IsKnownLanguage(const icu::Locale& loc) {
  const char* lang = loc.getLanguage();
  if (lang == nullptr || *lang == '\0') return false;
  int32_t count = 0;
  const icu::Locale* all = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    if (std::string_view(all[i].getLanguage()) == lang) return true;
  }
  return false;
}

// Narrow and no-break spaces of ICU's patterns (en-US writes "2:05:09\u202FPM") become plain
// blanks, so the text is what a player types and what older texts hold.
void PlainBlanks(icu::UnicodeString& s) {
  s.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x202F)), icu::UnicodeString(u' '));
  s.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x00A0)), icu::UnicodeString(u' '));
}

// A two-digit year cannot hold year 1 or 2126; the general form writes the whole year.
void WholeYear(icu::UnicodeString& pattern) {
  icu::UnicodeString out;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length();) {
    UChar ch = pattern.charAt(i);
    if (ch == u'\'') {
      quoted = !quoted;
      out.append(ch);
      ++i;
      continue;
    }
    if (!quoted && ch == u'y') {
      int32_t run = 0;
      while (i + run < pattern.length() && pattern.charAt(i + run) == u'y') ++run;
      out.append(run == 2 ? icu::UnicodeString(u"y") : pattern.tempSubString(i, run));
      i += run;
      continue;
    }
    out.append(ch);
    ++i;
  }
  pattern = out;
}

icu::UnicodeString PatternOf(icu::DateFormat* f) {
  icu::UnicodeString p;
  if (auto* s = dynamic_cast<icu::SimpleDateFormat*>(f)) s->toPattern(p);
  return p;
}

// Formats on the Gregorian calendar back to year 1, in UTC: the ticks are local already.
std::unique_ptr<icu::SimpleDateFormat> MakeFormat(const icu::Locale& base,
                                                  const icu::UnicodeString& pattern) {
  UErrorCode st = U_ZERO_ERROR;
  icu::Locale loc(base);
  loc.setKeywordValue("calendar", "gregorian", st);
  st = U_ZERO_ERROR;
  auto fmt = std::make_unique<icu::SimpleDateFormat>(pattern, loc, st);
  if (U_FAILURE(st)) return nullptr;
  auto* cal = new icu::GregorianCalendar(icu::TimeZone::getGMT()->clone(), loc, st);
  if (U_FAILURE(st)) {
    delete cal;
    return nullptr;
  }
  cal->setGregorianChange(-1.0e300, st);
  fmt->adoptCalendar(cal);
  return fmt;
}

struct DatePatterns {
  icu::UnicodeString date;
  icu::UnicodeString longTime;
  icu::UnicodeString shortTime;
};

DatePatterns PatternsOf(const icu::Locale& base) {
  UErrorCode st = U_ZERO_ERROR;
  icu::Locale loc(base);
  loc.setKeywordValue("calendar", "gregorian", st);
  std::unique_ptr<icu::DateFormat> d(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, loc));
  std::unique_ptr<icu::DateFormat> t(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, loc));
  std::unique_ptr<icu::DateFormat> s(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, loc));
  DatePatterns p;
  p.date = d ? PatternOf(d.get()) : icu::UnicodeString(u"y-MM-dd");
  p.longTime = t ? PatternOf(t.get()) : icu::UnicodeString(u"HH:mm:ss");
  p.shortTime = s ? PatternOf(s.get()) : icu::UnicodeString(u"HH:mm");
  WholeYear(p.date);
  PlainBlanks(p.date);
  PlainBlanks(p.longTime);
  PlainBlanks(p.shortTime);
  return p;
}

double ToUDate(int64_t ticks) {
  int64_t rel = ticks - kUnixEpochTicks;
  int64_t ms = rel / kTicksPerMs;
  if (rel % kTicksPerMs < 0) --ms;
  return static_cast<double>(ms);
}

}  // namespace

Culture Culture::Invariant() {
  return Culture();
}

Culture Culture::FromName(std::string_view name) {
  std::string tag(name.substr(0, name.find_first_of(".@")));
  if (tag.empty() || tag == "C" || tag == "POSIX") return Invariant();
  for (char& ch : tag) {
    if (ch == '_') ch = '-';
  }
  UErrorCode st = U_ZERO_ERROR;
  icu::Locale loc = icu::Locale::forLanguageTag(tag, st);
  if (U_FAILURE(st) || loc.isBogus() || !IsKnownLanguage(loc)) return Invariant();

  Culture c;
  c.icuLocale_ = loc.getName();
  st = U_ZERO_ERROR;
  std::string bcp = loc.toLanguageTag<std::string>(st);
  c.name_ = U_SUCCESS(st) ? bcp : tag;

  st = U_ZERO_ERROR;
  icu::DecimalFormatSymbols sym(loc, st);
  if (U_SUCCESS(st)) {
    c.decimal_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    c.group_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    c.minus_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  }
  st = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> nf(icu::NumberFormat::createInstance(loc, st));
  if (auto* df = dynamic_cast<icu::DecimalFormat*>(nf.get()); df != nullptr && U_SUCCESS(st)) {
    if (df->getGroupingSize() > 0) c.groupSize_ = df->getGroupingSize();
    c.secondaryGroupSize_ =
        df->getSecondaryGroupingSize() > 0 ? df->getSecondaryGroupingSize() : c.groupSize_;
  }
  return c;
}

Culture Culture::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') return FromName(value);
  }
  return Invariant();
}

const Culture& Culture::current() {
  return Engine::current().culture();
}

std::string Culture::ToUpper(std::string_view text) const {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  s.toUpper(LocaleOf(icuLocale_));
  return Utf8(s);
}

std::string Culture::FormatDateTime(int64_t localTicks) const {
  localTicks = std::clamp<int64_t>(localTicks, 0, DateTime::kMaxTicks);
  icu::Locale loc = LocaleOf(icuLocale_);
  DatePatterns p = PatternsOf(loc);
  auto fmt = MakeFormat(loc, p.date + u" " + p.longTime);
  if (!fmt) return {};
  icu::UnicodeString out;
  fmt->format(ToUDate(localTicks), out);
  return Utf8(out);
}

std::optional<int64_t> Culture::ParseDateTime(std::string_view text) const {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  PlainBlanks(s);
  s.trim();
  if (s.isEmpty()) return std::nullopt;
  icu::Locale loc = LocaleOf(icuLocale_);
  DatePatterns p = PatternsOf(loc);
  // The written form first; then the same date with minutes only or with no time at all.
  const icu::UnicodeString patterns[] = {p.date + u" " + p.longTime, p.date + u" " + p.shortTime,
                                         p.date};
  for (const icu::UnicodeString& pattern : patterns) {
    auto fmt = MakeFormat(loc, pattern);
    if (!fmt) continue;
    fmt->setLenient(false);
    UErrorCode st = U_ZERO_ERROR;
    fmt->setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, true, st);
    icu::ParsePosition pos(0);
    UDate when = fmt->parse(s, pos);
    if (pos.getErrorIndex() >= 0 || pos.getIndex() != s.length()) continue;
    double ticks = when * static_cast<double>(kTicksPerMs) + static_cast<double>(kUnixEpochTicks);
    if (!(ticks >= 0) || ticks > static_cast<double>(DateTime::kMaxTicks)) continue;
    return static_cast<int64_t>(when) * kTicksPerMs + kUnixEpochTicks;
  }
  return std::nullopt;
}

}  // namespace engine
