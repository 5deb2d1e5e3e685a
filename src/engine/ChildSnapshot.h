#pragma once

#include <vector>

#include "engine/WalkGuard.h"

namespace engine {

class GameObject;

// The children of an object as they were when a walk reached it. Hooks called during the walk
// may add, remove, reorder or move children; walking the snapshot visits each former child once
// and never skips one because a sibling left the list. The buffers are reused, so a walk every
// frame does not allocate once warmed up. The snapshot holds plain pointers: a child taken out of
// the tree meanwhile is parked by the walk guard until the walk is over.
class ChildSnapshot {
 public:
  explicit ChildSnapshot(const GameObject& parent);
  // A part of the children, as listed in `items` (in child order).
  ChildSnapshot(const GameObject& parent, const std::vector<GameObject*>& items);
  ~ChildSnapshot();
  ChildSnapshot(const ChildSnapshot&) = delete;
  ChildSnapshot& operator=(const ChildSnapshot&) = delete;

  size_t size() const { return items_->size(); }
  // The child, or null when it has since left `parent` (destroyed or moved elsewhere).
  GameObject* operator[](size_t i) const;

 private:
  WalkGuard guard_;
  const GameObject* parent_;
  std::vector<GameObject*>* items_;
};

}  // namespace engine
