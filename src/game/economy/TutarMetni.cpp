#include "game/economy/TutarMetni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/NumberText.h"

namespace game {

std::string TutarMetniYaz(double tutar, const engine::Culture& kultur) {
  // "Infinity" and "NaN" would read back as the key's default: a sum past the largest double is
  // stored as the largest one, and what is no number as 0.
  if (std::isnan(tutar)) tutar = 0;
  if (std::isinf(tutar)) tutar = std::copysign(std::numeric_limits<double>::max(), tutar);
  return engine::text::General(tutar, kultur);
}

std::optional<double> TutarMetniOku(std::string_view metin, const engine::Culture& kultur) {
  const std::string sade = engine::text::PlainDigits(metin);
  // The decimal signs and group separators that cultures write: ".", ",", the Arabic "٫" and
  // "٬", the Swiss "’" and "'", and the culture's own.
  const std::array<std::string_view, 8> isaretler{kultur.decimalSeparator(),
                                                  kultur.groupSeparator(),
                                                  ".",
                                                  ",",
                                                  "\u066B",
                                                  "\u066C",
                                                  "\u2019",
                                                  "'"};
  size_t sayi = 0;
  size_t yer = 0, uzunluk = 0;
  for (size_t i = 0; i < sade.size();) {
    size_t bulunan = 0;
    for (std::string_view isaret : isaretler) {
      if (!isaret.empty() && std::string_view(sade).substr(i, isaret.size()) == isaret) {
        bulunan = std::max(bulunan, isaret.size());
      }
    }
    if (bulunan == 0) {
      ++i;
      continue;
    }
    ++sayi;
    yer = i;
    uzunluk = bulunan;
    i += bulunan;
  }
  // Stored texts never hold a group separator, so a lone sign is the decimal sign of the culture
  // the save was written under (the device's language may have changed since).
  if (sayi == 1) {
    std::string duzeltilmis = sade.substr(0, yer) + '.' + sade.substr(yer + uzunluk);
    static const engine::Culture kNoktali = engine::Culture::Invariant();
    return engine::text::ParseDouble(duzeltilmis, kNoktali);
  }
  // Anything else as the culture reads numbers, group separators included ("1.000.000").
  return engine::text::ParseDouble(sade, kultur);
}

}  // namespace game
