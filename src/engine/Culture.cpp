/*
 * Builds a culture from ICU data and uses it to upper-case text and to write and read dates.
 * FromName turns a locale name into separators, group sizes and a set of formats, and falls back
 * to the invariant culture for names ICU does not know. PatternsOf is the common source of the
 * date separators and the formats, so both follow the same adjusted patterns. Copies of a culture
 * share one immutable set of formats, which FormatDateTime and ParseDateTime reach through
 * formats(). Local ticks are treated as if they were UTC throughout, so no zone shift is applied
 * here.
 */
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
#include <vector>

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
    // Only the language is compared, so a known language with an unlisted region still passes.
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

// The year in four digits, as the general form writes it ("1.01.0001"): a two-digit year
// would not hold 2126, and a short one such as "50" would read back as 1950.
void WholeYear(icu::UnicodeString& pattern) {
  icu::UnicodeString out;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length();) {
    UChar ch = pattern.charAt(i);
    if (ch == u'\'') {
      // A doubled quote, which stands for a literal one, flips the state twice and leaves it as it
      // was. A y inside quoted text is copied untouched.
      quoted = !quoted;
      out.append(ch);
      ++i;
      continue;
    }
    if (!quoted && ch == u'y') {
      int32_t run = 0;
      while (i + run < pattern.length() && pattern.charAt(i + run) == u'y') ++run;
      // A run shorter than four is widened, so "M/d/yy" becomes "M/d/yyyy" and "y-MM-dd" becomes
      // "yyyy-MM-dd"; longer runs stay as they are.
      out.append(run < 4 ? icu::UnicodeString(u"yyyy") : pattern.tempSubString(i, run));
      i += run;
      continue;
    }
    out.append(ch);
    ++i;
  }
  pattern = out;
}

// The first literal between two fields of a pattern: "." in "d.MM.yyyy", ":" in "HH:mm:ss".
std::string SeparatorOf(const icu::UnicodeString& pattern, const char* fallback) {
  auto isField = [](UChar ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); };
  int32_t i = 0;
  const int32_t n = pattern.length();
  while (i < n && !isField(pattern.charAt(i))) ++i;
  while (i < n && isField(pattern.charAt(i))) ++i;
  icu::UnicodeString sep;
  while (i < n && !isField(pattern.charAt(i))) {
    // Quotes only mark literal text in a pattern and are not part of the separator.
    if (pattern.charAt(i) != u'\'') sep.append(pattern.charAt(i));
    ++i;
  }
  // Reaching the end means no second field followed: "HH" has no separator, and a literal after
  // the last field does not count as one.
  if (i >= n || sep.isEmpty()) return fallback;
  return Utf8(sep);
}

icu::UnicodeString PatternOf(icu::DateFormat* f) {
  icu::UnicodeString p;
  // A format of another class has no pattern to give, so the result is then empty.
  if (auto* s = dynamic_cast<icu::SimpleDateFormat*>(f)) s->toPattern(p);
  return p;
}

// Formats on the Gregorian calendar back to year 1, in UTC: the ticks are local already.
std::unique_ptr<icu::SimpleDateFormat> MakeFormat(const icu::Locale& base,
                                                  const icu::UnicodeString& pattern) {
  UErrorCode st = U_ZERO_ERROR;
  icu::Locale loc(base);
  loc.setKeywordValue("calendar", "gregorian", st);
  // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
  // before the next step.
  st = U_ZERO_ERROR;
  auto fmt = std::make_unique<icu::SimpleDateFormat>(pattern, loc, st);
  if (U_FAILURE(st)) return nullptr;
  // The calendar takes ownership of the zone it is given, and getGMT returns a shared one, hence
  // the clone.
  auto* cal = new icu::GregorianCalendar(icu::TimeZone::getGMT()->clone(), loc, st);
  if (U_FAILURE(st)) {
    delete cal;
    return nullptr;
  }
  // ICU switches to the Julian calendar for dates before October 1582. Moving the switch before
  // any usable date keeps the Gregorian rules back to year 1, which is how DateTime counts its
  // days.
  cal->setGregorianChange(-1.0e300, st);
  // The format owns the calendar from here on; only the failure path above has to delete it.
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
  // Some locales default to another calendar, such as the Buddhist one for Thai, whose years would
  // not match those of DateTime.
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
  // Done before the pattern is used anywhere, so that writing, reading and the separators agree on
  // it.
  WholeYear(p.date);
  PlainBlanks(p.date);
  PlainBlanks(p.longTime);
  PlainBlanks(p.shortTime);
  return p;
}

double ToUDate(int64_t ticks) {
  int64_t rel = ticks - kUnixEpochTicks;
  int64_t ms = rel / kTicksPerMs;
  // Division truncates toward zero, so moments before 1970 are moved down to the floor: one tick
  // before it gives quotient 0 and remainder -1, hence -1 ms rather than 0.
  if (rel % kTicksPerMs < 0) --ms;
  return static_cast<double>(ms);
}

}  // namespace

Culture Culture::Invariant() {
  return Culture();
}

Culture Culture::FromName(std::string_view name) {
  // Drops the encoding and modifier of a POSIX name: "tr_TR.UTF-8" becomes "tr_TR", then "tr-TR"
  // below, since language tags are written with hyphens. With neither mark present the whole name
  // is kept.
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
  // On failure the invariant symbols from the member defaults stay in place.
  if (U_SUCCESS(st)) {
    c.decimal_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    c.group_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    c.minus_ = Utf8(sym.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  }
  DatePatterns patterns = PatternsOf(loc);
  c.dateSep_ = SeparatorOf(patterns.date, "/");
  c.timeSep_ = SeparatorOf(patterns.longTime, ":");
  st = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> nf(icu::NumberFormat::createInstance(loc, st));
  if (auto* df = dynamic_cast<icu::DecimalFormat*>(nf.get()); df != nullptr && U_SUCCESS(st)) {
    // A size of zero means the locale's pattern has no grouping; the default of 3 then stays.
    if (df->getGroupingSize() > 0) c.groupSize_ = df->getGroupingSize();
    // Without a size of its own, every further group is as long as the first.
    c.secondaryGroupSize_ =
        df->getSecondaryGroupingSize() > 0 ? df->getSecondaryGroupingSize() : c.groupSize_;
  }
  // Built before the culture is returned, so its copies share this set instead of each making
  // their own.
  c.formats_ = MakeFormats(c.icuLocale_);
  return c;
}

Culture Culture::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // An empty variable counts as unset. The first one with a value decides, even if its name is
    // unknown and gives the invariant culture.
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

// The culture's date-time formats, made once: the written form, then the readings tried in turn
// (the written form, the same date with minutes only, the date alone, ISO 8601). ICU formats and
// parses on a copy of its calendar, so const use is safe.
struct Culture::Formats {
  std::unique_ptr<icu::SimpleDateFormat> write;
  std::vector<std::unique_ptr<icu::SimpleDateFormat>> read;
};

std::shared_ptr<const Culture::Formats> Culture::MakeFormats(const std::string& icuLocale) {
  icu::Locale loc = LocaleOf(icuLocale);
  DatePatterns p = PatternsOf(loc);
  auto f = std::make_shared<Formats>();
  f->write = MakeFormat(loc, p.date + u" " + p.longTime);
  for (const icu::UnicodeString& pattern :
       {p.date + u" " + p.longTime, p.date + u" " + p.shortTime, p.date}) {
    auto fmt = MakeFormat(loc, pattern);
    // A pattern ICU refuses is left out, and the remaining readings still work.
    if (!fmt) continue;
    fmt->setLenient(false);
    UErrorCode st = U_ZERO_ERROR;
    // Must come after setLenient(false), which also turns this attribute off. Strict field checks
    // stay, so a 32nd day is refused while uneven blanks are accepted.
    fmt->setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, true, st);
    f->read.push_back(std::move(fmt));
  }
  // ISO 8601 in every culture, as .NET reads it: a form that survives a change of culture.
  for (const char16_t* iso : {u"yyyy-MM-dd'T'HH:mm:ss", u"yyyy-MM-dd HH:mm:ss"}) {
    auto fmt = MakeFormat(icu::Locale::getRoot(), icu::UnicodeString(iso));
    if (!fmt) continue;
    fmt->setLenient(false);
    f->read.push_back(std::move(fmt));
  }
  return f;
}

const Culture::Formats& Culture::formats() const {
  // The invariant culture, made by every Engine, builds them only when asked.
  if (!formats_) formats_ = MakeFormats(icuLocale_);
  return *formats_;
}

std::string Culture::FormatDateTime(int64_t localTicks) const {
  localTicks = std::clamp<int64_t>(localTicks, 0, DateTime::kMaxTicks);
  const Formats& f = formats();
  // Empty text is the sign that the format could not be made.
  if (!f.write) return {};
  icu::UnicodeString out;
  f.write->format(ToUDate(localTicks), out);
  return Utf8(out);
}

std::optional<int64_t> Culture::ParseDateTime(std::string_view text) const {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The patterns had the same replacement, so text with ICU's narrow blanks still matches them.
  PlainBlanks(s);
  s.trim();
  if (s.isEmpty()) return std::nullopt;
  for (const auto& fmt : formats().read) {
    icu::ParsePosition pos(0);
    UDate when = fmt->parse(s, pos);
    // The whole text must be used up. Otherwise the date-only reading would accept a date followed
    // by anything and drop the rest.
    if (pos.getErrorIndex() >= 0 || pos.getIndex() != s.length()) continue;
    double ticks = when * static_cast<double>(kTicksPerMs) + static_cast<double>(kUnixEpochTicks);
    // Written as a negation so that NaN is refused too.
    if (!(ticks >= 0) || ticks > static_cast<double>(DateTime::kMaxTicks)) continue;
    // Recomputed in integers: near 6.2e17 neighbouring doubles lie 128 apart, so the value used
    // for the range check is not exact to the tick.
    return static_cast<int64_t>(when) * kTicksPerMs + kUnixEpochTicks;
  }
  return std::nullopt;
}

}  // namespace engine
