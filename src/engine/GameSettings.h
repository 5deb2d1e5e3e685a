#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

// Settings shipped with the game (promo codes, ad unit, the stand-in services' timings): one JSON
// object. Every getter takes the designed value as its default, so a missing or broken file plays
// exactly as designed.
class GameSettings {
 public:
  GameSettings() = default;

  // The settings of the running game; empty (all defaults) until main sets them.
  static const GameSettings& Current();
  static void SetCurrent(GameSettings settings);

  // A text that is not a JSON object gives empty settings and one warning.
  static GameSettings FromJsonText(std::string_view text, std::string_view origin = "settings");
  // A file that is missing or unreadable gives empty settings and one warning.
  static GameSettings FromFile(const std::string& path);

  // The value at key when it has the asked type; otherwise def (with a warning when the key is
  // there with another type).
  std::string String(std::string_view key, std::string_view def) const;
  double Number(std::string_view key, double def) const;
  bool Flag(std::string_view key, bool def) const;
  // The raw value at key, or nullptr when missing.
  const Json* Find(std::string_view key) const;

 private:
  explicit GameSettings(Json root) : root_(std::move(root)) {}
  const Json* Typed(std::string_view key, bool (Json::*test)() const noexcept,
                    std::string_view typeName) const;
  Json root_ = Json::object();
};

}  // namespace engine
