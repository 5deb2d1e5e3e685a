/*
 * Copies a parent's child pointers into a pooled per-thread buffer for one walk and checks each
 * again on access, as hooks may have moved or destroyed it.
 */
#include "engine/ChildSnapshot.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

// Buffers handed out in stack order: a hook may start another walk inside a walk.
struct Pool {
  // Held by pointer, so adding a buffer for a nested walk does not move those that outer snapshots
  // point to.
  std::vector<std::unique_ptr<std::vector<GameObject*>>> buffers;
  size_t used = 0;
};

Pool& ThePool() {
  static thread_local Pool pool;
  return pool;
}

std::vector<GameObject*>* TakeBuffer() {
  Pool& p = ThePool();
  if (p.used == p.buffers.size()) p.buffers.push_back(std::make_unique<std::vector<GameObject*>>());
  std::vector<GameObject*>* items = p.buffers[p.used++].get();
  items->clear();
  return items;
}

}  // namespace

ChildSnapshot::ChildSnapshot(const GameObject& parent) : parent_(&parent), items_(TakeBuffer()) {
  for (const auto& ch : parent.children()) items_->push_back(ch.get());
}

ChildSnapshot::ChildSnapshot(const GameObject& parent, const std::vector<GameObject*>& items)
    : parent_(&parent), items_(TakeBuffer()) {
  items_->assign(items.begin(), items.end());
}

ChildSnapshot::~ChildSnapshot() {
  // Gives back the buffer taken last, so snapshots must end in reverse order of creation.
  --ThePool().used;
}

GameObject* ChildSnapshot::operator[](size_t i) const {
  GameObject* o = (*items_)[i];
  return o->parent() == parent_ && !o->destroyed() ? o : nullptr;
}

}  // namespace engine
