#pragma once

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Scene;

// Behaviour attached to a GameObject. The scene calls the lifecycle hooks:
// Awake at creation (once the object is live and active), Start before the component's
// first frame, Update and LateUpdate every frame while the object is active in the hierarchy,
// OnApplicationPause(true/false) going to the background and coming back, OnApplicationQuit,
// and OnDestroy when it is destroyed.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }
  bool isActiveAndEnabled() const;
  bool enabled() const { return enabled_; }
  bool isDestroyed() const { return destroyed_; }
  void SetEnabled(bool on);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Timers: call fn after delay seconds of game time, or after delay and then every period
  // seconds. They stop when this component is destroyed.
  void Invoke(std::function<void()> fn, float delay);
  void InvokeRepeating(std::function<void()> fn, float delay, float period);
  void CancelInvokes();

  // Routines: the first step runs inside this call. They end with this component, when its
  // object is deactivated, or through StopRoutine.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
