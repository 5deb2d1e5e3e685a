#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Scene;

// Behaviour attached to a GameObject. The scene calls the lifecycle hooks:
// Awake at creation (once the object is live and active), Start before the component's
// first frame, Update and LateUpdate every frame while the object is active in the hierarchy,
// OnApplicationPause(true/false) going to the background and coming back, OnApplicationQuit,
// and OnDestroy when it is destroyed. OnEnable and OnDisable come strictly in pairs, whatever
// handlers switch on and off in between.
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
  // Left as they are, these note that the component has nothing to do every frame, so the
  // frame walks stop calling them (an override calls them only to leave the walks for good).
  virtual void Update() { idleUpdate_ = true; }
  virtual void LateUpdate() { idleLateUpdate_ = true; }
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
  friend const bool* detail::DestroyedFlag(const Component& c);
  // Notes the hooks the component's class leaves as they are, so that the frame walks never
  // need to call them to find out.
  void NoteDefaultHooks(bool start, bool update, bool lateUpdate);
  // OnEnable unless it already ran without its OnDisable; and the reverse.
  void CallEnable();
  void CallDisable();
  // The concrete type, noted when the component is attached (GameObject::As).
  const std::type_info* type_ = nullptr;
  size_t typeHash_ = 0;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool live_ = false;  // OnEnable ran, OnDisable not yet
  bool idleUpdate_ = false;
  bool idleLateUpdate_ = false;
  // Ever given a timer or started a routine: one that never did has none to end.
  bool hadTimers_ = false;
  bool hadRoutines_ = false;
  // The frames of the last Update and LateUpdate: an object moved during a walk to a place the
  // walk has yet to reach gets no second call in the same frame.
  int64_t updatedFrame_ = -1;
  int64_t lateUpdatedFrame_ = -1;
};

namespace detail {
// True when no class from Component down to T declares the hook (one it cannot see counts as
// declared), so calling it would do nothing but note that it does nothing.
template <class T>
constexpr bool kDefaultStart = requires {
  requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
};
template <class T>
constexpr bool kDefaultUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool kDefaultLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
}  // namespace detail

}  // namespace engine
