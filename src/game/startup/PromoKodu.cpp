/*
 * Turns the settings entry into the list of promo codes, with the built-in list as fallback.
 * Ayarlardan passes each entry to Kusur and gives up at the first fault, so a configured list is
 * taken whole or not at all and is never mixed with the built-in codes.
 */
#include "game/startup/PromoKodu.h"

#include <cmath>

#include "engine/GameSettings.h"
#include "engine/Log.h"
#include "engine/TextTrim.h"

namespace game {

namespace {
constexpr const char* kAnahtar = "promoKodlari";

// Why an entry cannot be used; empty when it can.
std::string Kusur(const engine::Json& e) {
  if (!e.is_object()) return "is not an object";
  auto kod = e.find("kod");
  if (kod == e.end() || !kod->is_string()) return "has no text \"kod\"";
  const std::string k = kod->get<std::string>();
  // PromoKodunuKullan trims what the player types, so a code with outer white space could never be
  // matched.
  if (k.empty() || engine::text::TrimWhiteSpace(k) != k)
    return "has a \"kod\" that is empty or starts or ends with white space";
  auto miktar = e.find("miktar");
  if (miktar == e.end() || !miktar->is_number()) return "has no number \"miktar\"";
  const double m = miktar->get<double>();
  // The finite test is needed for NaN, which would pass a plain comparison with 0.
  if (!std::isfinite(m) || m <= 0) return "has a \"miktar\" that is not a positive amount";
  auto mesaj = e.find("mesaj");
  if (mesaj == e.end() || !mesaj->is_string()) return "has no text \"mesaj\"";
  return {};
}
}  // namespace

std::vector<PromoKodu> PromoKodu::Varsayilanlar() {
  return {{"MAVIZARF", 50000, "<color=#00FF00>Başarılı! 50.000$ Kazandın!</color>"},
          {"KASIRGA4173", 100000, "<color=#00FF00>Başarılı! 100.000$ Kazandın!</color>"}};
}

std::vector<PromoKodu> PromoKodu::Ayarlardan(const engine::GameSettings& ayarlar) {
  const engine::Json* liste = ayarlar.Find(kAnahtar);
  if (!liste) return Varsayilanlar();
  auto geriDon = [](const std::string& neden) {
    engine::Log::Warning(std::string("Settings: \"") + kAnahtar + "\" " + neden +
                         "; the built-in promo codes are used");
    return Varsayilanlar();
  };
  if (!liste->is_array()) return geriDon("is not a list");
  // An empty list is valid and leaves the game with no codes.
  std::vector<PromoKodu> kodlar;
  for (size_t i = 0; i < liste->size(); ++i) {
    const engine::Json& e = (*liste)[i];
    if (std::string kusur = Kusur(e); !kusur.empty())
      return geriDon("entry " + std::to_string(i + 1) + " " + kusur);
    // Kusur has already checked that these fields exist and have the right types.
    kodlar.push_back(
        {e["kod"].get<std::string>(), e["miktar"].get<double>(), e["mesaj"].get<std::string>()});
  }
  return kodlar;
}

}  // namespace game
