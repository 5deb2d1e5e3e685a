#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"

namespace engine {

// A tree of objects under an invisible root. The scene drives the lifecycle of its components;
// the Engine calls the per-frame steps.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  GameObject& root() { return *root_; }

  // A new object under parent, or at the top of the scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Top-level object by name, or a '/' path from the top; null when absent.
  GameObject* Find(std::string_view path) const;

  // While building is open (nested is fine), new components are not woken; closing the last
  // one wakes every component of the subtrees built in the meantime.
  void BeginBuild() { ++building_; }
  // With a subtree, only that subtree is woken (used by Instantiate).
  void EndBuild(GameObject* subtree = nullptr);
  bool building() const { return building_ > 0; }

  // Per-frame steps, called by the Engine in this order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Destroys every object (OnDestroy on every woken component).
  void DestroyAll();

  // Wakes the components of an object's subtree that are due (live and active).
  void Awaken(GameObject& obj);
  // Moves a top-level object into this scene (used for keep-alive objects).
  void Adopt(std::shared_ptr<GameObject> obj);
  std::shared_ptr<GameObject> Release(GameObject& topLevel);
  // An object to wake when the build closes: one that left this scene while it was being built,
  // or one outside the subtree being built that was switched on or given components meanwhile.
  void WakeAfterBuild(GameObject& obj);
  // A component of this scene may be waiting for its Start; RunStarts walks the tree only then.
  void NoteStartDue() { startsDue_ = true; }

  // What the frame walks read of objects and components they may pass by.
  static bool Started(const Component& c) { return c.started_; }
  static bool IdleUpdate(const Component& c) { return c.idleUpdate_; }
  static bool IdleLateUpdate(const Component& c) { return c.idleLateUpdate_; }
  static bool IdleFor(const GameObject& o, uint8_t step) { return (o.idleSteps_ & step) != 0; }
  static void SetIdleFor(GameObject& o, uint8_t step) { o.idleSteps_ |= step; }
  static uint64_t TreeEdits() { return GameObject::treeEdits_; }
  // The children a frame step must look at, in child order; and dropping from them those that
  // are now inactive or idle for every step.
  static const std::vector<GameObject*>& BusyChildren(const GameObject& o) {
    return o.busyChildren_;
  }
  static void DropIdleChildren(GameObject& o);

  // Removal now: OnDisable and OnDestroy of every woken component, children first out.
  static void DestroyNow(GameObject& obj);
  static void RemoveComponent(Component& c);

 private:
  static void DestroyComponentNow(Component& c, bool wasActive);

  std::string name_;
  int buildIndex_;
  std::shared_ptr<GameObject> root_;
  int building_ = 0;
  bool startsDue_ = true;
  std::vector<std::weak_ptr<GameObject>> wakeAfterBuild_;
};

}  // namespace engine
