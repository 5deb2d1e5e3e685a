#pragma once

#include <string>

namespace game {

// One instrument of the market. The manager's list owns one per instrument; its position is
// the index of its stored keys.
struct HisseSenedi {
  std::string hisseAdi;
  double mevcutFiyat = 0;
  // Whole units only: every trade moves whole units.
  double sahipOlunanMiktar = 0;
  // The price before the last tick: the colour and arrow of the row.
  double oncekiFiyat = 0;
  // Half-width of the random step.
  float volatilite = 0;
  // Weighted average purchase price of the owned units; 0 when none are owned.
  double alisOrtalamasi = 0;
};

}  // namespace game
