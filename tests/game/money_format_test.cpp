/*
 * Checks how a money amount becomes text, with a table of exact results in two cultures and a
 * sweep over thousands of doubles. ParaFormatla takes only the number; the culture reaches it
 * through the engine, so each test creates an Engine and sets its culture before calling. The
 * sweep has no expected texts and checks only their shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "game/economy/MoneyManager.h"

using game::MoneyManager;

namespace {

struct FormatCase {
  double value;
  const char* point;  // en-US
  const char* comma;  // tr-TR
};

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Below 1000 the text has one decimal and no suffix. From there each factor of 1000 takes the next
// suffix: K, M, B, T, then letter pairs from aa at 1e15. The largest double is 179.77 times 1e306,
// which gives pair (306 - 15) / 3 = 97 = 3 * 26 + 19, counted from zero, hence d and t.
const FormatCase kCases[] = {
    {0, "0.0 $", "0,0 $"},
    {-0.0, "0.0 $", "0,0 $"},
    {12.5, "12.5 $", "12,5 $"},
    {-1500, "-1.50 K $", "-1,50 K $"},
    {1000, "1.00 K $", "1,00 K $"},
    {1234567, "1.23 M $", "1,23 M $"},
    {2.5e9, "2.50 B $", "2,50 B $"},
    {1e12, "1.00 T $", "1,00 T $"},
    {1e15, "1.00 aa $", "1,00 aa $"},
    {1e18, "1.00 ab $", "1,00 ab $"},
    {1e90, "1.00 az $", "1,00 az $"},
    {1e93, "1.00 ba $", "1,00 ba $"},
    // Rounding: one decimal carries into a thousand without switching to the suffix form.
    {999.96, "1000.0 $", "1000,0 $"},
    {999999.996, "1000.00 K $", "1000,00 K $"},
    {0.05, "0.1 $", "0,1 $"},
    {0.04, "0.0 $", "0,0 $"},
    {0.25, "0.3 $", "0,3 $"},
    {-0.01, "-0.0 $", "-0,0 $"},
    {1005, "1.01 K $", "1,01 K $"},
    // The largest finite amount, and the non-finite ones read as their nearest amount.
    {kMax, "179.77 dt $", "179,77 dt $"},
    {kInf, "179.77 dt $", "179,77 dt $"},
    {-kInf, "-179.77 dt $", "-179,77 dt $"},
    {std::numeric_limits<double>::quiet_NaN(), "0.0 $", "0,0 $"},
};

TEST(ParaFormatla, PointAndCommaCultures) {
  engine::Engine engine;
  for (const auto& c : kCases) {
    engine.SetCulture(engine::Culture::FromName("en-US"));
    EXPECT_EQ(MoneyManager::ParaFormatla(c.value), c.point) << c.value;
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    EXPECT_EQ(MoneyManager::ParaFormatla(c.value), c.comma) << c.value;
  }
}

// Every power of ten and a spread of random doubles: a readable number, a known suffix, a
// mantissa below a thousand, never "inf" or "nan".
TEST(ParaFormatla, EveryDoubleGivesAReadableText) {
  engine::Engine engine;
  engine.SetCulture(engine::Culture::FromName("en-US"));
  std::mt19937_64 gen(7);
  std::vector<double> values;
  for (int e = -5; e <= 308; ++e) values.push_back(std::pow(10.0, e));
  for (int i = 0; i < 5000; ++i) {
    uint64_t bits = gen();
    double d;
    // Random bits instead of random values reach both signs, the whole range of magnitudes and now
    // and then an infinity or NaN.
    std::memcpy(&d, &bits, sizeof d);
    values.push_back(d);
  }
  for (double v : values) {
    std::string s = MoneyManager::ParaFormatla(v);
    SCOPED_TRACE(s);
    EXPECT_EQ(s.find("inf"), std::string::npos);
    EXPECT_EQ(s.find("nan"), std::string::npos);
    // The shortest text is "0.0 $". Stopping here keeps size() - 2 below from wrapping round.
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s.substr(s.size() - 2), " $");
    std::string body = s.substr(0, s.size() - 2);
    if (!body.empty() && body[0] == '-') body = body.substr(1);
    size_t blank = body.find(' ');
    // Without a suffix, blank is npos and substr takes the whole body.
    double mantissa = std::stod(body.substr(0, blank));
    EXPECT_GE(mantissa, 0.0);
    if (blank == std::string::npos) {
      // 1000 itself is allowed, since 999.96 prints as 1000.0.
      EXPECT_LE(mantissa, 1000.0);
    } else {
      EXPECT_GE(mantissa, 1.0);
      EXPECT_LE(mantissa, 1000.0);
      std::string suffix = body.substr(blank + 1);
      bool known = suffix == "K" || suffix == "M" || suffix == "B" || suffix == "T" ||
                   (suffix.size() == 2 && suffix[0] >= 'a' && suffix[0] <= 'd' &&
                    suffix[1] >= 'a' && suffix[1] <= 'z');
      EXPECT_TRUE(known) << suffix;
    }
  }
}

}  // namespace
