/*
 * Forwards the static preference calls unchanged to the PreferenceStore of the current Engine. The
 * store is looked up again on each call, so no reference to it is kept here between calls. Values
 * set here reach the file when Save succeeds, not at the time of the set.
 */
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace engine {

namespace {
PreferenceStore& Store() {
  return Engine::current().prefs();
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
  return Store().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
  return Store().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  return Store().GetString(key, def);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
std::optional<int> PlayerPrefs::FindInt(std::string_view key) {
  return Store().FindInt(key);
}
std::optional<float> PlayerPrefs::FindFloat(std::string_view key) {
  return Store().FindFloat(key);
}
std::optional<std::string> PlayerPrefs::FindString(std::string_view key) {
  return Store().FindString(key);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}
// True also when there was nothing to write or the store has no path; false leaves the changes
// pending for another try.
bool PlayerPrefs::Save() {
  return Store().Save();
}
void PlayerPrefs::KeepCopyBeforeNextSave() {
  Store().KeepCopyBeforeNextSave();
}
// The hold begins even if this returns false.
bool PlayerPrefs::DeleteAllAndHold() {
  return Store().DeleteAllAndHold();
}

}  // namespace engine
