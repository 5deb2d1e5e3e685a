#pragma once

#include <string>
#include <vector>

namespace engine {
class GameSettings;
}

namespace game {

// One promo code of the game's settings: the code (capital letters and digits), the cash it
// adds and the text that says so.
struct PromoKodu {
  std::string kod;
  double miktar = 0;
  std::string mesaj;

  bool operator==(const PromoKodu&) const = default;

  // The two codes the game ships with.
  static std::vector<PromoKodu> Varsayilanlar();
  // The list under "promoKodlari" of the settings, in its order; the built-in codes when the key
  // is missing, and also (with a warning that names the fault) when the list is malformed.
  static std::vector<PromoKodu> Ayarlardan(const engine::GameSettings& ayarlar);
};

}  // namespace game
