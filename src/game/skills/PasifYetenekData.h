#pragma once

#include <cstdint>
#include <string>

namespace game {

// One passive premium skill: bought level by level with YP; other parts of the game read the
// level of some of them.
struct PasifYetenekData {
  std::string yetenekAdi;
  std::string aciklama;
  int32_t seviye = 0;
  int32_t maxSeviye = 100;
  // The next level costs baslangicMaliyeti + seviye YP.
  int32_t baslangicMaliyeti = 0;
  // Strength per level.
  float carpanGucu = 0;
};

}  // namespace game
