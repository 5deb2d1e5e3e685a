/*
 * Checks how a Culture is chosen and what it then decides: separators, upper case, and the writing
 * and reading of dates. Several tests run a table of cases and name the failing row in the
 * message. Moments are passed as plain tick counts, ten million to the second, and parsing gives
 * an optional, so a refused text differs from tick 0. ScopedEnv keeps the environment test from
 * leaking its variables into the tests after it.
 */
#include "engine/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Engine.h"

namespace engine {
namespace {

TEST(Culture, FromNameReadsLocaleNamesOfEveryForm) {
  struct Case {
    const char* input;
    const char* name;
    const char* decimal;
    const char* group;
  };
  // A name is cut at its encoding or modifier and its underscore becomes a hyphen: "tr_TR@euro"
  // ends as "tr-TR". A name that leads to no culture ends as the invariant one, whose name is
  // empty and which writes a number like 1,234.5.
  const Case cases[] = {
      {"tr-TR", "tr-TR", ",", "."},
      {"tr_TR.UTF-8", "tr-TR", ",", "."},
      {"tr_TR@euro", "tr-TR", ",", "."},
      {"en-US", "en-US", ".", ","},
      {"en_US", "en-US", ".", ","},
      {"de-DE", "de-DE", ",", "."},
      {"C", "", ".", ","},
      {"POSIX", "", ".", ","},
      {"", "", ".", ","},
      {"C.UTF-8", "", ".", ","},
      {"zz_ZZ", "", ".", ","},
      {"not a locale!", "", ".", ","},
  };
  for (const auto& c : cases) {
    Culture culture = Culture::FromName(c.input);
    EXPECT_EQ(culture.name(), c.name) << c.input;
    EXPECT_EQ(culture.decimalSeparator(), c.decimal) << c.input;
    EXPECT_EQ(culture.groupSeparator(), c.group) << c.input;
    EXPECT_EQ(culture.negativeSign(), "-") << c.input;
  }
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // A null `value` removes the variable, while "" sets it to an empty text; the environment test
  // needs both.
  void Set(const char* name, const char* value) {
    // Only the first call for a name saves, so a second Set cannot replace the true old value with
    // the test's own.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // nullopt marks a variable that did not exist, which the destructor must remove rather than set
  // to "".
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Culture, FromEnvironmentTakesTheFirstSetVariable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* name;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty variable is passed over like a
  // missing one, but "C" counts as set: it ends the search with the invariant culture although
  // LANG names Turkish.
  const Case cases[] = {
      {nullptr, nullptr, "tr_TR.UTF-8", "tr-TR"},
      {"", "", "tr_TR.UTF-8", "tr-TR"},
      {nullptr, "de_DE.UTF-8", "tr_TR.UTF-8", "de-DE"},
      {"en_US.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8", "en-US"},
      {"C", nullptr, "tr_TR.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    ScopedEnv env;
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(Culture::FromEnvironment().name(), c.name) << (c.lang ? c.lang : "(none)");
  }
}

TEST(Culture, DateAndTimeSeparatorsComeFromThePatterns) {
  struct Case {
    const char* culture;
    const char* date;
    const char* time;
  };
  const Case cases[] = {{"tr-TR", ".", ":"}, {"en-US", "/", ":"}, {"de-DE", ".", ":"},
                        {"fi-FI", ".", "."}, {"sv-SE", "-", ":"}, {"C", "/", ":"}};
  for (const auto& c : cases) {
    Culture culture = Culture::FromName(c.culture);
    EXPECT_EQ(culture.dateSeparator(), c.date) << c.culture;
    EXPECT_EQ(culture.timeSeparator(), c.time) << c.culture;
  }
}

TEST(Culture, ToUpperFollowsTheCultureRules) {
  Culture tr = Culture::FromName("tr-TR");
  Culture en = Culture::FromName("en-US");
  // Turkish pairs i with İ and ı with I, so the same word gives two results.
  EXPECT_EQ(tr.ToUpper("istanbul"), "İSTANBUL");
  EXPECT_EQ(en.ToUpper("istanbul"), "ISTANBUL");
  EXPECT_EQ(tr.ToUpper("ığüşöç"), "IĞÜŞÖÇ");
  EXPECT_EQ(tr.ToUpper("zentara50k"), "ZENTARA50K");
  EXPECT_EQ(Culture::Invariant().ToUpper("straße i"), "STRASSE I");
  EXPECT_EQ(tr.ToUpper(""), "");
}

TEST(Culture, CurrentIsTheEngineCulture) {
  Engine engine;
  EXPECT_EQ(Culture::current().name(), "");
  engine.SetCulture(Culture::FromName("tr-TR"));
  EXPECT_EQ(Culture::current().name(), "tr-TR");
  EXPECT_EQ(Culture::current().decimalSeparator(), ",");
}

int64_t At(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromParts(y, mo, d, h, mi, s, DateKind::Local).ticks;
}

TEST(CultureDateTime, WritesShortDateAndLongTime) {
  struct Case {
    const char* culture;
    int64_t ticks;
    const char* text;
  };
  // The cultures pad differently: tr-TR writes day 5 without a zero but month 1 as 01, and in its
  // date en-US pads only the year, so year 50 is 0050.
  const Case cases[] = {
      {"tr-TR", At(2026, 12, 30, 14, 5, 9), "30.12.2026 14:05:09"},
      {"tr-TR", At(2026, 1, 5, 0, 0, 0), "5.01.2026 00:00:00"},
      {"en-US", At(2026, 12, 30, 14, 5, 9), "12/30/2026 2:05:09 PM"},
      {"en-US", At(2026, 12, 30, 0, 30, 0), "12/30/2026 12:30:00 AM"},
      {"de-DE", At(2026, 12, 30, 14, 5, 9), "30.12.2026 14:05:09"},
      {"tr-TR", 0, "1.01.0001 00:00:00"},
      {"en-US", At(50, 3, 4, 5, 6, 7), "3/4/0050 5:06:07 AM"},
      // Parts of a second are dropped, not rounded.
      {"tr-TR", At(2026, 12, 30, 14, 5, 9) + 9'999'999, "30.12.2026 14:05:09"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::FromName(c.culture).FormatDateTime(c.ticks), c.text) << c.culture;
  }
}

TEST(CultureDateTime, ReadsBackEveryWrittenText) {
  // Whole seconds only, as the written text has no fraction and could not give one back.
  const int64_t moments[] = {
      0,
      At(1, 1, 1, 23, 59, 59),
      At(50, 6, 7, 8, 9, 10),      // a short year must not read back as 1950
      At(1582, 10, 10, 12, 0, 0),  // inside the Julian-Gregorian switch: still Gregorian
      At(1970, 1, 1, 0, 0, 0),
      At(2000, 2, 29, 12, 0, 0),
      At(2026, 12, 30, 14, 5, 9),
      At(2026, 6, 1, 12, 0, 1),
      At(2099, 12, 31, 23, 59, 59),
      At(2126, 3, 4, 5, 6, 7),
      At(9999, 12, 31, 23, 59, 59),
  };
  for (const char* name : {"tr-TR", "en-US", "de-DE", "fr-FR", "ja-JP", "hi-IN", "ar-SA", ""}) {
    Culture c = Culture::FromName(name);
    for (int64_t t : moments) {
      std::string text = c.FormatDateTime(t);
      EXPECT_EQ(c.ParseDateTime(text), t) << name << ": " << text;
    }
  }
}

TEST(CultureDateTime, ParseRefusesWhatIsNotADateTime) {
  Culture tr = Culture::FromName("tr-TR");
  // Day 32, month 13 and hour 25 are refused rather than carried into the next unit, and a word
  // left after a full date spoils the whole text.
  const char* bad[] = {"",
                       "   ",
                       "abc",
                       "32.12.2026 14:05:09",
                       "30.13.2026 14:05:09",
                       "30.12.2026 25:05:09",
                       "30.12.2026 14:05:09 yarın",
                       "12/30/2026 2:05:09 PM"};
  for (const char* text : bad) EXPECT_EQ(tr.ParseDateTime(text), std::nullopt) << text;
}

TEST(CultureDateTime, ParseAcceptsBlanksAndShorterForms) {
  Culture tr = Culture::FromName("tr-TR");
  EXPECT_EQ(tr.ParseDateTime("  30.12.2026 14:05:09 "), At(2026, 12, 30, 14, 5, 9));
  EXPECT_EQ(tr.ParseDateTime("30.12.2026 14:05"), At(2026, 12, 30, 14, 5, 0));
  EXPECT_EQ(tr.ParseDateTime("30.12.2026"), At(2026, 12, 30, 0, 0, 0));
  // The year-first form is read under both cultures, with a T or a blank before the time.
  EXPECT_EQ(tr.ParseDateTime("2026-12-30T14:05:09"), At(2026, 12, 30, 14, 5, 9));
  Culture en = Culture::FromName("en-US");
  EXPECT_EQ(en.ParseDateTime("2026-12-30 14:05:09"), At(2026, 12, 30, 14, 5, 9));
  // ICU's own pattern puts a narrow no-break space before PM.
  EXPECT_EQ(en.ParseDateTime("12/30/2026 2:05:09\u202FPM"), At(2026, 12, 30, 14, 5, 9));
}

}  // namespace
}  // namespace engine
