#pragma once

#include <cstdint>

namespace game {

// What one grant of a store item does. The values are part of the row bindings and fixed.
enum class MagazaUrunTipi : int32_t {
  HizliCekim = 0,
  PRKampanyasi = 1,
  ZamanMakinesi = 2,
  YetenekSifirla = 3,
  AltinVize = 4,
  VIPPaket = 5,
  GCPaket_Kucuk = 6,
  GCPaket_Orta = 7,
  GCPaket_Buyuk = 8,
  GCPaket_Mega = 9,
  GCPaket_Ultra = 10,
};

}  // namespace game
