#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace engine {

// Fills a freshly made scene with its objects and scene data.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by build index (0 splash, 1 game). Loading replaces the current scene at the end of
// the frame; keep-alive objects live in a scene of their own that is never unloaded.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(int buildIndex, std::string name, SceneBuilder builder);
  // Runs at every load, after the old scene is gone and before the new one is built.
  void SetBetweenScenes(std::function<void()> f) { betweenScenes_ = std::move(f); }
  bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  // Requests the load; it happens at the end of the current frame (or at the next
  // ProcessPendingLoad when no frame runs).
  void LoadScene(int buildIndex);
  // Loads at once; for start-up and tests. Asked for while the scenes' hooks run (inside a
  // frame or a broadcast), where the current scene cannot go away under its callers, it waits
  // for the end of the frame like LoadScene.
  void LoadSceneNow(int buildIndex);
  // Set by the Engine while it walks the scenes.
  void EnterWalk() { ++walking_; }
  void LeaveWalk() { --walking_; }
  bool ProcessPendingLoad();

  Scene* active() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  int activeBuildIndex() const { return active_ ? active_->buildIndex() : -1; }
  int loadCount() const { return loadCount_; }

  template <class F>
  void ForEachScene(F&& f) {
    f(*persistent_);
    if (active_) f(*active_);
  }
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, Entry> builders_;
  std::function<void()> betweenScenes_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  int pending_ = -1;
  int loadCount_ = 0;
  int walking_ = 0;
};

}  // namespace engine
