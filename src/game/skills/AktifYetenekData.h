#pragma once

#include <cstdint>
#include <string>

namespace game {

// One active premium skill: fired from its skill button, bought level by level with YP.
struct AktifYetenekData {
  // The skill's identity everywhere: stored keys, the buttons' yetenekID, the chosen effect.
  std::string yetenekAdi;
  std::string aciklama;
  // Not read: row icons come from the manager's icon list.
  std::string ikon;
  int32_t seviye = 0;
  int32_t maxSeviye = 10;
  // The next level costs baslangicMaliyeti + seviye YP.
  int32_t baslangicMaliyeti = 0;
  // Cooldown at level 1, in seconds.
  float tabanCooldown = 0;
};

}  // namespace game
