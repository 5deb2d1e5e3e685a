#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Culture.h"

namespace engine::text {

// General form with at most `digits` significant digits: the shortest of fixed and
// scientific ("1.15292150460685E+18"), in the culture's separators. The stored amount form.
std::string General(double value, const Culture& c, int digits = 15);
// Reads a General text (also plain integers, exponents, a leading sign) in the culture;
// nullopt when it does not parse or is out of range.
std::optional<double> ParseDouble(std::string_view text, const Culture& c);
// The text with every decimal digit of any script as an ASCII digit ("١٢" and "۱۲" become
// "12"), every minus sign as "-", and the direction marks that some cultures put around a sign
// dropped. Everything else is kept as it is.
std::string PlainDigits(std::string_view text);
// Fixed-point text with exactly `decimals` decimals, in two roundings: first to 15
// significant digits, then to the decimals with a 5 rounding away from zero. No grouping.
std::string Fixed(double value, int decimals, const Culture& c);
// Like Fixed, but the second rounding goes half to even.
std::string FixedHalfEven(double value, int decimals, const Culture& c);
// Integer with group separators ("1.234.567" in Turkish).
std::string Grouped(int64_t value, const Culture& c);
// Integer with at least two digits ("07").
std::string TwoDigits(int64_t value);
// The custom "0.##" form: up to two decimals, trailing zeros dropped.
std::string UpToTwoDecimals(double value, const Culture& c);

}  // namespace engine::text
