#include "engine/ChildSnapshot.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

// Buffers handed out in stack order: a hook may start another walk inside a walk.
struct Pool {
  std::vector<std::unique_ptr<std::vector<std::shared_ptr<GameObject>>>> buffers;
  size_t used = 0;
};

Pool& ThePool() {
  static thread_local Pool pool;
  return pool;
}

}  // namespace

ChildSnapshot::ChildSnapshot(const GameObject& parent) : parent_(&parent) {
  Pool& p = ThePool();
  if (p.used == p.buffers.size())
    p.buffers.push_back(std::make_unique<std::vector<std::shared_ptr<GameObject>>>());
  items_ = p.buffers[p.used++].get();
  items_->assign(parent.children().begin(), parent.children().end());
}

ChildSnapshot::~ChildSnapshot() {
  items_->clear();  // the snapshot must not keep removed objects alive
  --ThePool().used;
}

GameObject* ChildSnapshot::operator[](size_t i) const {
  GameObject* o = (*items_)[i].get();
  return o->parent() == parent_ && !o->destroyed() ? o : nullptr;
}

}  // namespace engine
