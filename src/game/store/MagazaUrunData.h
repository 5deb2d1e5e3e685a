#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/store/MagazaUrunTipi.h"

namespace game {

// One row of the store's catalogue. A row with a GC price of 0 or less is not paid with GC.
struct MagazaUrunData {
  std::string urunAdi;
  std::string urunAciklamasi;
  std::string fiyatMetni;
  MagazaUrunTipi urunTipi = MagazaUrunTipi::HizliCekim;
  int32_t gcBedeli = 0;
};

// The eleven rows the store sells when the scene supplies no catalogue of its own, in row
// order.
std::vector<MagazaUrunData> YerlesikMagazaKatalogu();

}  // namespace game
