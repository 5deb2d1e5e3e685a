/*
 * Checks number text written and read under different cultures, mostly en-US and tr-TR, where
 * point and comma swap roles. Tables of inputs run through the formatters and the parser, and the
 * results are compared as exact strings or exact doubles. One test sends formatter output back
 * through ParseDouble with the same culture, so writer and reader have to agree on separators,
 * signs and exponents.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Culture.h"

namespace engine::text {
namespace {

// Built on first use and kept for the whole run, so a test may hold a reference or take the
// address, as the read-back loop does.
const Culture& En() {
  static const Culture c = Culture::FromName("en-US");
  return c;
}
const Culture& Tr() {
  static const Culture c = Culture::FromName("tr-TR");
  return c;
}

// The value a double has after rounding to 15 significant digits.
double Rounded15(double v) {
  char buf[64];
  // One digit before the point and fourteen after make fifteen: 0.1 + 0.2 becomes
  // 3.00000000000000e-01 and reads back as 0.3. The largest double becomes 1.79769313486232e+308,
  // which is out of range, so strtod returns infinity.
  std::snprintf(buf, sizeof buf, "%.14e", v);
  return std::strtod(buf, nullptr);
}

// The two texts differ at most in the decimal separator. This form has no group separators, even
// for 1234567.891.
struct GeneralCase {
  double value;
  const char* en;
  const char* tr;
};

// The table holds both edges of the plain form: 0.0001 stays plain while 1.5e-5 turns scientific,
// and 999999999999999 stays plain while 1e15 does not. Exponents have at least two digits, and
// negative zero loses its sign.
TEST(NumberTextGeneral, WritesFifteenDigitsInBothCultures) {
  const GeneralCase cases[] = {
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {12.5, "12.5", "12,5"},
      {-3.25, "-3.25", "-3,25"},
      {1234567.891, "1234567.891", "1234567,891"},
      {123456.789, "123456.789", "123456,789"},
      {std::ldexp(1.0, 60), "1.15292150460685E+18", "1,15292150460685E+18"},
      {123456789012345678.0, "1.23456789012346E+17", "1,23456789012346E+17"},
      {1e-7, "1E-07", "1E-07"},
      {1.5e-5, "1.5E-05", "1,5E-05"},
      {0.0001, "0.0001", "0,0001"},
      {1e15, "1E+15", "1E+15"},
      {999999999999999.0, "999999999999999", "999999999999999"},
      // Rounding to 15 digits carries into the next power and so into the scientific form.
      {999999999999999.9, "1E+15", "1E+15"},
      {1e300, "1E+300", "1E+300"},
      {-1e-300, "-1E-300", "-1E-300"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308", "1,79769313486232E+308"},
      {0.1 + 0.2, "0.3", "0,3"},
      {100, "100", "100"},
      {50, "50", "50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(General(c.value, En()), c.en) << c.en;
    EXPECT_EQ(General(c.value, Tr()), c.tr) << c.tr;
  }
}

// The result is compared with the rounded value, not the input, because fifteen digits cannot tell
// every double apart: 1.0 / 3.0 comes back as 0.333333333333333.
TEST(NumberTextGeneral, ReadsBackTheFifteenDigitValue) {
  const double values[] = {0,
                           12.5,
                           -3.25,
                           std::ldexp(1.0, 60),
                           1e-7,
                           1e300,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           0.1 + 0.2,
                           123456.789,
                           1.0 / 3.0,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           987654321.123456789};
  for (const Culture* c : {&En(), &Tr()}) {
    for (double v : values) {
      std::string text = General(v, *c);
      auto back = ParseDouble(text, *c);
      // Stops here on refused text, since the comparison below dereferences the optional.
      ASSERT_TRUE(back.has_value()) << text << " in " << c->name();
      // The largest double is written rounded up and still reads back as itself.
      double expected = std::isinf(Rounded15(v)) ? v : Rounded15(v);
      EXPECT_EQ(*back, expected) << text << " in " << c->name();
    }
  }
}

// These words go one way only: the parse table expects ParseDouble to refuse all three.
TEST(NumberTextGeneral, NonFiniteUseTheDotNetWords) {
  EXPECT_EQ(General(std::numeric_limits<double>::infinity(), En()), "Infinity");
  EXPECT_EQ(General(-std::numeric_limits<double>::infinity(), En()), "-Infinity");
  EXPECT_EQ(General(std::nan(""), Tr()), "NaN");
}

TEST(NumberTextGeneral, OtherDigitCounts) {
  EXPECT_EQ(General(1.0 / 3.0, En(), 3), "0.333");
  // The switch to scientific form moves with the digit count: 12345 has five integer digits, more
  // than the three asked for, so it becomes 1.23E+04.
  EXPECT_EQ(General(12345.0, En(), 3), "1.23E+04");
  // Zero or fewer digits: the shortest text that reads back as the same double.
  EXPECT_EQ(General(0.1 + 0.2, En(), 0), "0.30000000000000004");
}

// An empty optional means that the text must be refused in that culture.
struct ParseCase {
  const char* text;
  std::optional<double> en;
  std::optional<double> tr;
};

// Group separators are dropped without checking group sizes, so "12,5" is 125 in English. They are
// refused at the start or end of the number, doubled, or after the decimal separator. Too small a
// number reads as zero, too large a one is refused, and only the fifteen-digit text of the largest
// double is let through.
TEST(NumberTextParse, AcceptsFloatFormsAndGroupsOfTheCulture) {
  const std::optional<double> no;
  const ParseCase cases[] = {
      // In Turkish the point is the group separator, so "12.5" reads as 125, as .NET reads it.
      {"12.5", 12.5, 125},
      {"12,5", 125, 12.5},
      {"  -3.25\t", -3.25, -325},
      {"+7", 7, 7},
      {"1,234,567.5", 1234567.5, no},
      {"1.234.567,5", no, 1234567.5},
      {"1E+15", 1e15, 1e15},
      {"1.5E-05", 1.5e-5, 15e-5},
      {"1,5E-05", 15e-5, 1.5e-5},
      {"2e3", 2000, 2000},
      {".5", 0.5, no},
      {",5", no, 0.5},
      {"5.", 5, no},
      {"1e-400", 0, 0},
      {"-0", 0, 0},
      {"1e400", no, no},
      {"1.8e308", no, no},
      {"1.79769313486232E+308", std::numeric_limits<double>::max(), no},
      {"1.797693134862321E+308", no, no},
      {"Infinity", no, no},
      {"-Infinity", no, no},
      {"NaN", no, no},
      {"", no, no},
      {"   ", no, no},
      {"abc", no, no},
      {"12abc", no, no},
      {"1e", no, no},
      {"1e+", no, no},
      {"e5", no, no},
      {"-", no, no},
      {".", no, no},
      {"1,,2", no, no},
      {"1 000", no, no},
      {"--1", no, no},
      {"1.2.3", no, 123},
  };
  // Comparing whole optionals keeps zero apart from refusal: "1e-400" must give 0, "1e400"
  // nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDouble(c.text, En()), c.en) << '"' << c.text << "\" in en-US";
    EXPECT_EQ(ParseDouble(c.text, Tr()), c.tr) << '"' << c.text << "\" in tr-TR";
  }
}

TEST(NumberTextParse, ReadsTheCultureMinusSign) {
  // Swedish writes U+2212 as its minus; both it and the ASCII hyphen read as negative.
  Culture sv = Culture::FromName("sv-SE");
  // Checked first because the literals below rely on this sign. It stands before the number and
  // again in the exponent.
  ASSERT_EQ(sv.negativeSign(), "\u2212");
  EXPECT_EQ(General(-1.5e-7, sv), "\u22121,5E\u221207");
  EXPECT_EQ(ParseDouble("\u22121,5E\u221207", sv), -1.5e-7);
  EXPECT_EQ(ParseDouble("-2,5", sv), -2.5);
}

// Shared by both rounding tests; the text is the en-US form.
struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

// The value is rounded to fifteen digits, then to the wanted decimals with halves going away from
// zero. A negative value that rounds to zero keeps its sign, as -0.01 gives "-0.0", but negative
// zero itself does not. A negative decimal count acts as zero.
TEST(NumberTextFixed, RoundsTwiceAwayFromZero) {
  const FixedCase cases[] = {
      {0, 1, "0.0"},
      {-0.0, 1, "0.0"},
      {0.05, 1, "0.1"},
      {0.04, 1, "0.0"},
      {999.96, 1, "1000.0"},
      {999999.996 / 1000, 2, "1000.00"},
      // 1.005 is 1.00499999999999989... as a double; at 15 digits it is 1.00500000000000.
      {1.005, 2, "1.01"},
      {9.995, 2, "10.00"},
      {-0.01, 1, "-0.0"},
      {-1500.0 / 1000, 2, "-1.50"},
      {1234.567, 2, "1234.57"},
      {2.5, 0, "3"},
      {0.5, 0, "1"},
      {0.0004, 3, "0.000"},
      {0.0005, 3, "0.001"},
      {0.00004, 1, "0.0"},
      {123.456, 0, "123"},
      {1e20, 2, "100000000000000000000.00"},
      // Digits past the fifteenth are gone before the second rounding.
      {0.1 + 0.2, 17, "0.30000000000000000"},
      {12.5, -1, "13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed(c.value, c.decimals, En()), c.text) << c.value << " F" << c.decimals;
  }
  EXPECT_EQ(Fixed(12.5, 1, Tr()), "12,5");
  EXPECT_EQ(Fixed(-0.05, 1, Tr()), "-0,1");
  // The largest double is written out in full, 309 digits with no exponent, so the output length
  // must not be assumed small.
  EXPECT_EQ(Fixed(std::numeric_limits<double>::max(), 0, En()).size(), 309u);
}

// Ties are judged on the fifteen-digit value. As a double 2.675 lies just under the tie, yet it
// counts as one and goes to the even 2.68; 1.005 goes to 1.00, while 1.0051 is past the tie and
// goes up.
TEST(NumberTextFixed, HalfEvenRoundsTiesToTheEvenDigit) {
  const FixedCase cases[] = {
      {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {2.5, 0, "2"},       {3.5, 0, "4"},
      {-2.5, 0, "-2"},    {1.005, 2, "1.00"}, {1.0051, 2, "1.01"}, {2.675, 2, "2.68"},
      {0.126, 2, "0.13"}, {0.05, 1, "0.0"},   {0.15, 1, "0.2"},    {999.95, 1, "1000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedHalfEven(c.value, c.decimals, En()), c.text) << c.value << " F" << c.decimals;
  }
  EXPECT_EQ(FixedHalfEven(0.125, 2, Tr()), "0,12");
}

// The smallest int64_t is included because its magnitude does not fit the type, so plain negation
// would overflow. Hindi groups three digits and then twos.
TEST(NumberTextGrouped, UsesTheCultureSeparatorsAndGroupSizes) {
  struct Case {
    int64_t value;
    const char* en;
    const char* tr;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1,000", "1.000"},
      {1234567, "1,234,567", "1.234.567"},
      {-1234, "-1,234", "-1.234"},
      {-999, "-999", "-999"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808",
       "-9.223.372.036.854.775.808"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807",
       "9.223.372.036.854.775.807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Grouped(c.value, En()), c.en);
    EXPECT_EQ(Grouped(c.value, Tr()), c.tr);
  }
  EXPECT_EQ(Grouped(1234567, Culture::FromName("hi-IN")), "12,34,567");
  EXPECT_EQ(Grouped(1234567, Culture::Invariant()), "1,234,567");
}

// The sign does not count towards the width, so -5 becomes "-05", and longer numbers are never
// cut.
TEST(NumberTextTwoDigits, PadsToTwoDigits) {
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(12), "12");
  EXPECT_EQ(TwoDigits(123), "123");
  EXPECT_EQ(TwoDigits(-5), "-05");
  EXPECT_EQ(TwoDigits(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

// Rounding comes before trimming: 0.995 becomes 1.00 and then "1". Only zeros after the separator
// go, so 1e16 keeps its own, and -0.001 ends as "0" without the sign that Fixed would keep.
TEST(NumberTextUpToTwoDecimals, DropsTrailingZeros) {
  struct Case {
    double value;
    const char* en;
    const char* tr;
  };
  const Case cases[] = {
      {1.5, "1.5", "1,5"},     {2, "2", "2"},
      {1.005, "1.01", "1,01"}, {0.001, "0", "0"},
      {1.10, "1.1", "1,1"},    {-1.256, "-1.26", "-1,26"},
      {-0.001, "0", "0"},      {1234.5, "1234.5", "1234,5"},
      {0.995, "1", "1"},       {1e16, "10000000000000000", "10000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpToTwoDecimals(c.value, En()), c.en) << c.value;
    EXPECT_EQ(UpToTwoDecimals(c.value, Tr()), c.tr) << c.value;
  }
}

}  // namespace
}  // namespace engine::text
