/*
 * Swaps the current scene for one filled by a registered builder, either at once or through a
 * single pending index that a later request overwrites. While a walk or another load is in
 * progress, an immediate load becomes a pending one, so a scene is not destroyed under its own
 * hooks. ProcessPendingLoad then carries it out.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
  UnloadAll();
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
  pending_ = buildIndex;
}

void SceneManager::LoadSceneNow(int buildIndex) {
  auto it = builders_.find(buildIndex);
  if (it == builders_.end()) {
    Log::Error("No scene registered at build index " + std::to_string(buildIndex));
    return;
  }
  if (walking_ > 0) {
    LoadScene(buildIndex);
    return;
  }
  // The old scene's OnDestroy and the new one's Awake run inside this call: a load they ask
  // for waits as well.
  ++walking_;
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  if (betweenScenes_) betweenScenes_();
  active_ = std::make_unique<Scene>(it->second.name, buildIndex);
  active_->BeginBuild();
  it->second.builder(*active_);
  ++loadCount_;
  active_->EndBuild();
  --walking_;
}

bool SceneManager::ProcessPendingLoad() {
  if (pending_ < 0) return false;
  int index = pending_;
  // Cleared before the load, so a request made by a hook or builder during it survives for the
  // next call.
  pending_ = -1;
  LoadSceneNow(index);
  return true;
}

void SceneManager::UnloadAll() {
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  if (persistent_) persistent_->DestroyAll();
}

}  // namespace engine
