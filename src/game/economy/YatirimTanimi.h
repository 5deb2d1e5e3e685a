#pragma once

#include <string>

namespace game {

// One investment of the catalogue: its price, income and level.
struct YatirimTanimi {
  std::string yatirimAdi;
  double maliyet = 0;
  double saniyelikGetiri = 0;
  int seviye = 0;
  float fiyatArtisOrani = 1.12f;
  double baslangicMaliyeti = 0;
};

}  // namespace game
