#pragma once

#include <string>

namespace game {

// One prestige skill, bought with the prestige currency; its price doubles each level.
struct PrestijYetenegi {
  std::string yetenekAdi;
  double maliyet = 0;
  double baslangicMaliyeti = 0;
  int seviye = 0;
};

}  // namespace game
