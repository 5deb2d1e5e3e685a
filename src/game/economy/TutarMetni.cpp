#include "game/economy/TutarMetni.h"

#include <array>
#include <cstddef>

#include "engine/NumberText.h"

namespace game {

namespace {

size_t KacKez(std::string_view metin, std::string_view parca) {
  if (parca.empty()) return 0;
  size_t sayi = 0;
  for (size_t i = metin.find(parca); i != std::string_view::npos;
       i = metin.find(parca, i + parca.size()))
    ++sayi;
  return sayi;
}

}  // namespace

std::string TutarMetniYaz(double tutar, const engine::Culture& kultur) {
  return engine::text::General(tutar, kultur);
}

std::optional<double> TutarMetniOku(std::string_view metin, const engine::Culture& kultur) {
  const std::string& ondalik = kultur.decimalSeparator();
  if (KacKez(metin, ondalik) == 0) {
    const std::array<std::string_view, 3> yabancilar{kultur.groupSeparator(), ".", ","};
    for (std::string_view yabanci : yabancilar) {
      if (yabanci.empty() || yabanci == ondalik || KacKez(metin, yabanci) != 1) continue;
      std::string duzeltilmis(metin);
      duzeltilmis.replace(duzeltilmis.find(yabanci), yabanci.size(), ondalik);
      if (auto v = engine::text::ParseDouble(duzeltilmis, kultur)) return v;
    }
  }
  // Anything else as the culture reads numbers, group separators included ("1.000.000").
  return engine::text::ParseDouble(metin, kultur);
}

}  // namespace game
