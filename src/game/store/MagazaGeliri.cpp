/*
 * Turns seconds into passive income and adds amounts to balances, holding both at the largest
 * finite double.
 */
#include "game/store/MagazaGeliri.h"

#include <cmath>
#include <limits>

#include "game/economy/MoneyManager.h"

namespace game {

double MagazaGeliri(const MoneyManager& m, double saniye) {
  double gelir = m.toplamPasifGelir * m.ToplamNetCarpan() * saniye;
  // Infinity times 0 gives NaN, which pays nothing.
  if (std::isnan(gelir) || gelir < 0) return 0;
  return std::fmin(gelir, std::numeric_limits<double>::max());
}

void ParaEkle(double& hedef, double miktar) {
  hedef = std::fmin(hedef + miktar, std::numeric_limits<double>::max());
}

}  // namespace game
