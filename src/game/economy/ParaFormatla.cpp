#include <cmath>
#include <limits>
#include <string>

#include "engine/Culture.h"
#include "engine/NumberText.h"
#include "game/economy/MoneyManager.h"

namespace game {

std::string MoneyManager::ParaFormatla(double formatlanacakMiktar) {
  double x = formatlanacakMiktar;
  // Not a number reads as nothing; an infinity as the largest amount a label can hold.
  if (std::isnan(x)) x = 0;
  if (std::isinf(x)) x = std::copysign(std::numeric_limits<double>::max(), x);

  const engine::Culture& culture = engine::Culture::current();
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

}  // namespace game
