#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

namespace detail {
// Destroyed objects and components can outlive their destruction for the rest of a call that
// holds them (a hook that destroys its own object); a reference reads them as missing already.
// It keeps the address of the target's destroyed flag, read only while the target is locked, so
// a reference to a type that is only declared still works.
const bool* DestroyedFlag(const Component& c);
const bool* DestroyedFlag(const GameObject& o);

template <class T>
const bool* FlagOf(const T* t) {
  if (!t) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return DestroyedFlag(static_cast<const Component&>(*t));
  } else if constexpr (std::is_same_v<GameObject, std::remove_cv_t<T>>) {
    return DestroyedFlag(*t);
  } else {
    return nullptr;
  }
}
}  // namespace detail

// A weak handle to an object or component: reads as missing once the target is destroyed,
// so holding one can never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p), raw_(p.get()), destroyed_(detail::FlagOf(p.get())) {}
  Ref(std::weak_ptr<T> p) : p_(std::move(p)) {
    std::shared_ptr<T> t = p_.lock();
    raw_ = t.get();
    destroyed_ = detail::FlagOf(raw_);
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : p_(other.weak()),
        raw_(other.weak().expired() ? nullptr : other.rawTarget()),
        destroyed_(other.destroyedFlag()) {}

  // Null when the target is gone or destroyed. Valid until the end of the current frame step at
  // least, because destruction only happens between steps or through DestroyImmediate.
  // Objects live on the game's one thread, so a target not yet expired is there to read; no
  // locking (two atomic counts) on a call made thousands of times a frame.
  T* get() const {
    if (p_.expired() || (destroyed_ && *destroyed_)) return nullptr;
    return raw_;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* t = get();
    assert(t && "use of a missing reference");
    return t;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
    destroyed_ = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return p_; }
  const bool* destroyedFlag() const { return destroyed_; }
  // The target's address, whether or not it is still there; read it only through get().
  T* rawTarget() const { return raw_; }

 private:
  std::weak_ptr<T> p_;
  T* raw_ = nullptr;
  const bool* destroyed_ = nullptr;  // the target's flag; read only while p_ has not expired
};

// A reference cast down to a derived type; missing when the target is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(std::dynamic_pointer_cast<T>(r.weak().lock()));
}

}  // namespace engine
