/*
 * Turns date text into a signed 64-bit integer by trimming white space, taking off one sign and
 * letting from_chars judge the rest.
 */
#include "game/economy/TarihDegeri.h"

#include <charconv>
#include <string>

namespace game {

std::optional<int64_t> TarihDegeriOku(std::string_view s) {
  auto bosluk = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
  bool eksi = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    eksi = s.front() == '-';
    s.remove_prefix(1);
  }
  // Refuses a second sign; otherwise "+-5" would lose its plus and parse as -5.
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  std::string metin = (eksi ? "-" : "") + std::string(s);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), v);
  if (ec != std::errc() || end != metin.data() + metin.size()) return std::nullopt;
  return v;
}

}  // namespace game
