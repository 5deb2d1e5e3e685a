#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Scene;

// A node of a scene: a name, an active flag, ordered children and components.
// Children and components are owned here; everything else holds Refs.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name, Scene* scene);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Scene* scene() const { return scene_; }
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return kids(); }
  size_t childCount() const { return kids().size(); }
  GameObject* child(size_t i) const { return i < kids().size() ? kids()[i].get() : nullptr; }
  GameObject& CreateChild(std::string name);
  // Moves this object under newParent as its last child.
  void SetParent(GameObject& newParent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Costs the same however many siblings there are.
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by name, or a path of names separated by '/'; null when absent.
  GameObject* Find(std::string_view path) const;
  bool IsDescendantOf(const GameObject& other) const;
  // Counts the changes to the object's own components and to the list of its children: one
  // added, taken out or moved, switched on or off, given or losing a component. Unchanged, the
  // components and children are the ones seen before.
  uint64_t childEdits() const { return childEdits_; }
  // Whether a component here or below still has a Start to run, or has an Update or a
  // LateUpdate: an object without any changes only when something else changes it.
  bool HasFrameHooks() const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->NoteDefaultHooks(detail::kDefaultStart<T>, detail::kDefaultUpdate<T>,
                        detail::kDefaultLateUpdate<T>);
    T& r = *c;
    Attach(std::move(c), typeid(T), TypeHash<T>());
    return r;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  Ref<T> GetRef() const {
    T* t = GetComponent<T>();
    return t ? t->template ref<T>() : Ref<T>();
  }
  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : kids())
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend const bool* detail::DestroyedFlag(const GameObject& o);
  // Components are matched by their exact type's hash first, which rules out nearly every
  // other component without comparing type names; a class that others derive from is cast once
  // per concrete type met and remembered. Layout walks ask for rectangles on every object of
  // every frame.
  template <class T>
  static size_t TypeHash() {
    static const size_t h = typeid(T).hash_code();
    return h;
  }
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) {
      if (c->type_ == &typeid(T)) return static_cast<T*>(c);
      return c->typeHash_ == TypeHash<T>() && *c->type_ == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      struct Memo {
        const std::type_info* type = nullptr;
        bool is = false;
      };
      static thread_local Memo memo[16];
      Memo& m = memo[c->typeHash_ % 16];
      if (m.type != c->type_) m = {c->type_, dynamic_cast<T*>(c) != nullptr};
      return m.is ? static_cast<T*>(c) : nullptr;
    }
  }
  template <class T>
  void Collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = As<T>(c.get())) out.push_back(t);
    for (auto& ch : kids()) ch->Collect<T>(out, includeInactive);
  }
  // type: the component's concrete type, known where it was made.
  void Attach(std::shared_ptr<Component> c, const std::type_info& type, size_t typeHash);
  void Detach(GameObject& child);
  void OnHierarchyActiveChanged(bool nowActive);

  std::string name_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  bool active_ = true;
  bool destroyed_ = false;
  // Frame steps every component here is known to need no more (Scene::Step bits), so the frame
  // walks pass the object without reading its components; a new component clears them.
  uint8_t idleSteps_ = 0x07;  // no components yet: nothing to do in any step
  // Something in this subtree changed (a component, a child, an active or enabled flag): the
  // walks must look into it again. Counts every such change, so a walk knows whether the part
  // it just passed stayed as it found it.
  void TouchSubtree();
  static inline thread_local uint64_t treeEdits_ = 0;
  uint64_t childEdits_ = 0;
  // Children are kept in this order of keys, so a part of them can be walked in child order.
  void AppendChild(std::shared_ptr<GameObject> child);
  void Renumber();
  // The slot of a child in children_, holes included (children_.size() when it is not there).
  size_t SlotOf(const GameObject& child) const;
  // The children that may still have frame work below them, in child order; a child left out is
  // inactive or idle for every step, so the frame walks pass it without touching it.
  void ListBusy(GameObject& child);
  void UnlistBusy(GameObject& child);
  uint64_t order_ = 0;
  bool listed_ = false;  // in the parent's busyChildren_
  std::vector<GameObject*> busyChildren_;
  // The children in order. A child taken out from the middle leaves an empty slot, closed up
  // the next time the list is read, so that removing many children of a long list in one frame
  // (the coins of a shower) moves the rest once instead of once per child.
  const std::vector<std::shared_ptr<GameObject>>& kids() const {
    if (holes_ != 0) CloseHoles();
    return children_;
  }
  std::vector<std::shared_ptr<GameObject>>& kids() {
    if (holes_ != 0) CloseHoles();
    return children_;
  }
  void CloseHoles() const;
  mutable std::vector<std::shared_ptr<GameObject>> children_;
  mutable size_t holes_ = 0;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
