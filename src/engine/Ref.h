#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to an object or component: reads as missing once the target is destroyed,
// so holding one can never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p) {}
  Ref(std::weak_ptr<T> p) : p_(std::move(p)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : p_(other.weak()) {}

  // Null when the target is gone. Valid until the end of the current frame step at least,
  // because destruction only happens between steps or through DestroyImmediate.
  T* get() const { return p_.lock().get(); }
  explicit operator bool() const { return !p_.expired(); }
  T* operator->() const {
    T* t = get();
    assert(t && "use of a missing reference");
    return t;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return p_.expired(); }
  void reset() { p_.reset(); }
  const std::weak_ptr<T>& weak() const { return p_; }

 private:
  std::weak_ptr<T> p_;
};

// A reference cast down to a derived type; missing when the target is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(std::dynamic_pointer_cast<T>(r.weak().lock()));
}

}  // namespace engine
