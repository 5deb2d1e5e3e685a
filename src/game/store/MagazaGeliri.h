#pragma once

namespace game {

class MoneyManager;

// Passive income of the given number of seconds with today's multiplier; kept finite and never
// negative.
double MagazaGeliri(const MoneyManager& m, double saniye);
// Adds to a money amount and keeps it finite.
void ParaEkle(double& hedef, double miktar);

}  // namespace game
