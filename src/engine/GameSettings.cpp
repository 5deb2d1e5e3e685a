/*
 * Reads one JSON object of settings and answers typed lookups that fall back to the caller's
 * default. FromFile hands its text to FromJsonText; String, Number and Flag go through Typed,
 * which looks the key up with Find. Unreadable or malformed input ends in a logged warning and an
 * empty object, so callers need no error path.
 */
#include "engine/GameSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {
GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}
}  // namespace

const GameSettings& GameSettings::Current() {
  return CurrentSettings();
}

// Assigns into the one shared object: references from Current stay valid and see the new values,
// but pointers obtained earlier from Find do not survive.
void GameSettings::SetCurrent(GameSettings settings) {
  CurrentSettings() = std::move(settings);
}

GameSettings GameSettings::FromJsonText(std::string_view text, std::string_view origin) {
  // With exceptions off, a syntax error comes back as a discarded value; [1, 2] parses but fails
  // the object test.
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warning("Game settings in " + std::string(origin) +
                 " are not a JSON object; the designed defaults apply");
    return GameSettings();
  }
  return GameSettings(std::move(root));
}

GameSettings GameSettings::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Game settings file " + path + " cannot be read; the designed defaults apply");
    return GameSettings();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromJsonText(text.str(), path);
}

const Json* GameSettings::Find(std::string_view key) const {
  auto it = root_.find(std::string(key));
  return it == root_.end() ? nullptr : &*it;
}

const Json* GameSettings::Typed(std::string_view key, bool (Json::*test)() const noexcept,
                                std::string_view typeName) const {
  const Json* value = Find(key);
  if (!value) return nullptr;
  // A key holding JSON null counts as present, so it warns, unlike a missing key.
  if (!((*value).*test)()) {
    Log::Warning("Game setting \"" + std::string(key) + "\" is not " + std::string(typeName) +
                 "; its designed default applies");
    return nullptr;
  }
  return value;
}

std::string GameSettings::String(std::string_view key, std::string_view def) const {
  const Json* v = Typed(key, &Json::is_string, "a text");
  return v ? v->get<std::string>() : std::string(def);
}

double GameSettings::Number(std::string_view key, double def) const {
  const Json* v = Typed(key, &Json::is_number, "a number");
  return v ? v->get<double>() : def;
}

bool GameSettings::Flag(std::string_view key, bool def) const {
  const Json* v = Typed(key, &Json::is_boolean, "true or false");
  return v ? v->get<bool>() : def;
}

}  // namespace engine
