#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Culture.h"
#include "engine/NumberText.h"
#include "game/economy/MoneyManager.h"

namespace game {

namespace {

std::string Bicimle(double formatlanacakMiktar, const engine::Culture& culture) {
  double x = formatlanacakMiktar;
  // Not a number reads as nothing; an infinity as the largest amount a label can hold.
  if (std::isnan(x)) x = 0;
  if (std::isinf(x)) x = std::copysign(std::numeric_limits<double>::max(), x);

  std::string isaret = x < 0 ? "-" : "";
  double a = std::fabs(x);
  if (a < 1000) return isaret + engine::text::Fixed(a, 1, culture) + " $";

  int i = static_cast<int>(std::floor(std::log(a) / std::log(1000.0)));
  double v = a / std::pow(1000.0, i);
  std::string sonek;
  switch (i) {
    case 1:
      sonek = "K";
      break;
    case 2:
      sonek = "M";
      break;
    case 3:
      sonek = "B";
      break;
    case 4:
      sonek = "T";
      break;
    default: {
      int k = i - 5;
      sonek += static_cast<char>('a' + k / 26);
      sonek += static_cast<char>('a' + k % 26);
    }
  }
  return isaret + engine::text::Fixed(v, 2, culture) + " " + sonek + " $";
}

}  // namespace

std::string MoneyManager::ParaFormatla(double formatlanacakMiktar) {
  // The labels of a frame mostly show the amounts they showed the frame before: the text of a
  // recent amount is kept instead of being worked out with printf again.
  struct Kayit {
    uint64_t bitler = 0;
    std::string ayirac;
    std::string yazi;
    bool dolu = false;
  };
  static thread_local Kayit kayitlar[64];
  const engine::Culture& culture = engine::Culture::current();
  const uint64_t bitler = std::bit_cast<uint64_t>(formatlanacakMiktar);
  Kayit& k = kayitlar[(bitler * 0x9E3779B97F4A7C15ull) >> 58];
  if (!k.dolu || k.bitler != bitler || k.ayirac != culture.decimalSeparator()) {
    k.yazi = Bicimle(formatlanacakMiktar, culture);
    k.bitler = bitler;
    k.ayirac = culture.decimalSeparator();
    k.dolu = true;
  }
  return k.yazi;
}

}  // namespace game
