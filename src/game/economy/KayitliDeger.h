#pragma once

#include <string_view>

namespace game {

// Reading stored values back so that a damaged or impossible one never spoils the game. A value
// that cannot be read, or that the game never produces, loads as a sound value with one warning,
// and the store keeps a copy of itself before its next save, so the stored figure is not lost.
// A missing key gives the default without a word.

// An amount text (see TutarMetni.h) that must be finite; the default is itself an amount text.
double KayitliTutarOku(std::string_view key, std::string_view varsayilan);
// An amount the game never makes negative (cash, prestige points and currency, earnings...):
// a negative one loads as 0.
double KayitliNegatifOlmayanTutarOku(std::string_view key, std::string_view varsayilan);
// An integer entry (a level, a counter) the game never makes smaller than enAz: a smaller one
// loads as enAz.
int KayitliSayiOku(std::string_view key, int varsayilan, int enAz = 0);
// A float entry of seconds (play time): a negative or non-finite one loads as 0.
double KayitliSureOku(std::string_view key, float varsayilan);
// For a value that a subsystem read and found unusable on its own terms: one warning, and the
// store keeps a copy before its next save.
void KayitliDegerOkunamadi(std::string_view key, std::string_view neden);

}  // namespace game
