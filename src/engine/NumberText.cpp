#include "engine/NumberText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace engine::text {

namespace {

std::string NonFinite(double value, const Culture& c) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? c.negativeSign() + "Infinity" : "Infinity";
}

// |value| rounded to `digits` significant digits: the digits and the decimal exponent of the
// first one (value = d.ddd x 10^exponent). value must be finite and non-zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal RoundedDigits(double value, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
  Decimal d;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

// The shortest digits that read back as the same double.
Decimal ShortestDigits(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  Decimal d;
  const char* p = buf;
  for (; p != res.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

void DropTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
}

// "ddd.ddde[-]ddd" as its significant digits and the decimal exponent of the first of them
// (saturated far beyond either end of the double range). For numbers that do not fit a double.
struct Scientific {
  std::string digits;
  long long exponent = 0;
};

Scientific ScientificOf(std::string_view number) {
  size_t e = number.find('e');
  std::string_view mant = number.substr(0, e);
  size_t point = mant.find('.');
  if (point == std::string_view::npos) point = mant.size();
  Scientific sci;
  size_t first = mant.find_first_not_of("0.");
  if (first == std::string_view::npos) return sci;
  for (size_t i = first; i < mant.size(); ++i) {
    if (mant[i] != '.') sci.digits += mant[i];
  }
  while (sci.digits.size() > 1 && sci.digits.back() == '0') sci.digits.pop_back();
  sci.exponent = first < point ? static_cast<long long>(point - first) - 1
                               : -static_cast<long long>(first - point);
  if (e != std::string_view::npos) {
    std::string_view ex = number.substr(e + 1);
    bool negative = !ex.empty() && ex.front() == '-';
    if (negative) ex.remove_prefix(1);
    size_t start = ex.find_first_not_of('0');
    ex = start == std::string_view::npos ? std::string_view() : ex.substr(start);
    long long exp = 0;
    if (ex.size() > 15) {
      exp = 1'000'000'000'000'000LL;
    } else {
      for (char ch : ex) exp = exp * 10 + (ch - '0');
    }
    sci.exponent += negative ? -exp : exp;
  }
  return sci;
}

// What General writes for the largest double, rounded up at 15 digits: 1.79769313486232E+308.
// Numbers up to it read as the largest double, so that value survives its own text.
bool AtMostLargestWritten(const Scientific& sci) {
  if (sci.exponent != 308) return sci.exponent < 308;
  constexpr std::string_view kLimit = "179769313486232";
  if (sci.digits.size() > kLimit.size()) return std::string_view(sci.digits).substr(0, 15) < kLimit;
  return std::string_view(sci.digits) <= kLimit;
}

enum class Half { AwayFromZero, ToEven };

// |value| in two roundings: to 15 significant digits, then that decimal string to `decimals`
// decimals. Gives the digits of |value| x 10^decimals as an integer.
std::string ScaledDigits(double value, int decimals, Half half) {
  if (value == 0) return "0";
  Decimal d = RoundedDigits(value, 15);
  // Digits before the point come from the first (exponent + 1) digits.
  long keep = static_cast<long>(d.exponent) + 1 + decimals;
  std::string kept;
  bool up = false;
  if (keep >= static_cast<long>(d.digits.size())) {
    kept = d.digits + std::string(static_cast<size_t>(keep) - d.digits.size(), '0');
  } else if (keep >= 0) {
    kept = d.digits.substr(0, static_cast<size_t>(keep));
    char first = d.digits[static_cast<size_t>(keep)];
    if (first > '5') {
      up = true;
    } else if (first == '5') {
      if (half == Half::AwayFromZero) {
        up = true;
      } else {
        bool tie =
            d.digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) == std::string::npos;
        int last = kept.empty() ? 0 : kept.back() - '0';
        up = !tie || last % 2 == 1;
      }
    }
  }
  // keep < 0: the first dropped digit is a leading zero, so everything rounds to 0.
  if (kept.empty()) kept = "0";
  if (up) {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  size_t nz = kept.find_first_not_of('0');
  return nz == std::string::npos ? "0" : kept.substr(nz);
}

std::string FixedText(double value, int decimals, const Culture& c, Half half) {
  if (!std::isfinite(value)) return NonFinite(value, c);
  decimals = std::max(decimals, 0);
  std::string digits = ScaledDigits(value, decimals, half);
  if (digits.size() <= static_cast<size_t>(decimals)) {
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  }
  std::string out;
  // A negative input keeps its sign even when it rounds to zero, as "-0.0".
  if (value < 0) out = c.negativeSign();
  size_t intLen = digits.size() - static_cast<size_t>(decimals);
  out.append(digits, 0, intLen);
  if (decimals > 0) {
    out += c.decimalSeparator();
    out.append(digits, intLen, std::string::npos);
  }
  return out;
}

}  // namespace

std::string General(double value, const Culture& c, int digits) {
  if (!std::isfinite(value)) return NonFinite(value, c);
  // Negative zero is written as zero.
  if (value == 0) return "0";
  // Like .NET's "G": the switch to scientific form stays at 15 digits for the shortest form.
  int precision = digits > 0 ? std::min(digits, 17) : 15;
  Decimal d = digits > 0 ? RoundedDigits(value, precision) : ShortestDigits(value);
  DropTrailingZeros(d.digits);

  std::string out;
  if (value < 0) out = c.negativeSign();
  if (d.exponent >= precision || d.exponent < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += c.decimalSeparator();
      out.append(d.digits, 1, std::string::npos);
    }
    int e = d.exponent;
    out += 'E';
    out += e < 0 ? c.negativeSign() : "+";
    std::string ed = std::to_string(e < 0 ? -e : e);
    if (ed.size() < 2) ed.insert(0, "0");
    out += ed;
    return out;
  }
  if (d.exponent < 0) {
    out += "0";
    out += c.decimalSeparator();
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  size_t intLen = static_cast<size_t>(d.exponent) + 1;
  if (d.digits.size() <= intLen) {
    out += d.digits;
    out.append(intLen - d.digits.size(), '0');
  } else {
    out.append(d.digits, 0, intLen);
    out += c.decimalSeparator();
    out.append(d.digits, intLen, std::string::npos);
  }
  return out;
}

// Reads like .NET's double.Parse with NumberStyles.Float | AllowThousands: blanks around, a
// leading sign, group separators between digits of the integer part, the decimal separator, an
// exponent. The group separator counts even where it looks like a decimal point: in tr-TR
// "12.5" reads as 125, just as .NET reads it. Non-finite texts and overflow give nullopt.
std::optional<double> ParseDouble(std::string_view text, const Culture& c) {
  auto isBlank = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

  auto takeSign = [&](std::string_view& s) -> int {
    if (StartsWith(s, c.negativeSign())) {
      s.remove_prefix(c.negativeSign().size());
      return -1;
    }
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
      int sign = s.front() == '-' ? -1 : 1;
      s.remove_prefix(1);
      return sign;
    }
    return 1;
  };
  auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };

  std::string_view s = text;
  int sign = takeSign(s);
  std::string mantissa;
  bool anyDigit = false;
  while (!s.empty()) {
    if (isDigit(s.front())) {
      mantissa += s.front();
      anyDigit = true;
      s.remove_prefix(1);
    } else if (anyDigit && StartsWith(s, c.groupSeparator()) &&
               s.size() > c.groupSeparator().size() && isDigit(s[c.groupSeparator().size()]) &&
               !StartsWith(s, c.decimalSeparator())) {
      s.remove_prefix(c.groupSeparator().size());
    } else {
      break;
    }
  }
  if (StartsWith(s, c.decimalSeparator())) {
    s.remove_prefix(c.decimalSeparator().size());
    mantissa += '.';
    while (!s.empty() && isDigit(s.front())) {
      mantissa += s.front();
      anyDigit = true;
      s.remove_prefix(1);
    }
  }
  if (!anyDigit) return std::nullopt;
  std::string number = mantissa;
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    s.remove_prefix(1);
    int esign = takeSign(s);
    if (s.empty() || !isDigit(s.front())) return std::nullopt;
    number += esign < 0 ? "e-" : "e";
    while (!s.empty() && isDigit(s.front())) {
      number += s.front();
      s.remove_prefix(1);
    }
  }
  if (!s.empty()) return std::nullopt;

  double value = 0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ptr != number.data() + number.size()) return std::nullopt;
  if (res.ec == std::errc::result_out_of_range) {
    // Too small reads as zero, like .NET. Too large is refused, except the largest double
    // itself: at 15 digits it is written rounded up, "1.79769313486232E+308".
    Scientific sci = ScientificOf(number);
    if (sci.digits.empty() || sci.exponent < 0) {
      value = 0;
    } else if (AtMostLargestWritten(sci)) {
      value = std::numeric_limits<double>::max();
    } else {
      return std::nullopt;
    }
  } else if (res.ec != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return sign < 0 ? -value : value;
}

std::string Fixed(double value, int decimals, const Culture& c) {
  return FixedText(value, decimals, c, Half::AwayFromZero);
}

std::string FixedHalfEven(double value, int decimals, const Culture& c) {
  return FixedText(value, decimals, c, Half::ToEven);
}

std::string Grouped(int64_t value, const Culture& c) {
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(mag);
  std::string out;
  if (value < 0) out = c.negativeSign();
  // Group sizes counted from the right: the first group, then the others.
  const size_t first = static_cast<size_t>(std::max(c.groupSize(), 1));
  const size_t rest = static_cast<size_t>(std::max(c.secondaryGroupSize(), 1));
  std::vector<size_t> cuts;  // lengths of the groups from the left
  size_t left = digits.size();
  if (left > first) {
    left -= first;
    cuts.push_back(first);
    while (left > rest) {
      left -= rest;
      cuts.push_back(rest);
    }
  }
  out.append(digits, 0, left);
  size_t pos = left;
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
    out += c.groupSeparator();
    out.append(digits, pos, *it);
    pos += *it;
  }
  return out;
}

std::string TwoDigits(int64_t value) {
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(mag);
  if (digits.size() < 2) digits.insert(0, "0");
  return value < 0 ? "-" + digits : digits;
}

std::string UpToTwoDecimals(double value, const Culture& c) {
  if (!std::isfinite(value)) return NonFinite(value, c);
  std::string digits = ScaledDigits(value, 2, Half::AwayFromZero);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  std::string intPart = digits.substr(0, digits.size() - 2);
  std::string frac = digits.substr(digits.size() - 2);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out;
  // A value that rounds to zero shows no sign: "0", never "-0".
  if (value < 0 && (intPart != "0" || !frac.empty())) out = c.negativeSign();
  out += intPart;
  if (!frac.empty()) out += c.decimalSeparator() + frac;
  return out;
}

std::string PlainDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  int32_t i = 0;
  const int32_t n = static_cast<int32_t>(text.size());
  while (i < n) {
    const int32_t start = i;
    UChar32 ch;
    U8_NEXT(text.data(), i, n, ch);
    if (ch >= 0 && u_charType(ch) == U_DECIMAL_DIGIT_NUMBER) {
      out += static_cast<char>('0' + u_charDigitValue(ch));
    } else if (ch == 0x2212 || ch == 0xFE63 || ch == 0xFF0D) {
      out += '-';
    } else if (ch == 0x200E || ch == 0x200F || ch == 0x061C || (ch >= 0x202A && ch <= 0x202E) ||
               (ch >= 0x2066 && ch <= 0x2069)) {
      // direction marks: not part of the number
    } else {
      out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    }
  }
  return out;
}

}  // namespace engine::text
