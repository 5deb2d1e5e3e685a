#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Culture.h"

namespace game {

// The text form of a stored amount: the general form with at most 15 significant digits in
// the culture, never grouped. Never "Infinity" or "NaN": an infinity is written as the largest
// double of its sign, a NaN as 0.
std::string TutarMetniYaz(double tutar, const engine::Culture& kultur);

// Reads a stored amount text in the culture; nullopt when it is no number. Since stored texts
// never hold a group separator, a single decimal sign of any culture ("." "," "٫" ...) is the
// decimal sign of the culture the save was written under (the device's language changed
// since): "1234567.891" read in Turkish stays 1234567.891, not 1234567891, and "1000٫5"
// written in Arabic reads 1000.5 everywhere. Digits of any script and any minus sign are taken.
std::optional<double> TutarMetniOku(std::string_view metin, const engine::Culture& kultur);

}  // namespace game
