#include "engine/Scene.h"

#include <algorithm>

#include "engine/ChildSnapshot.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// Visits the components of every active object, parents before children, in child order.
// Copies of the shared pointers keep a node alive while a hook destroys it; children are walked
// from a snapshot so that a hook that removes or moves a sibling makes the walk skip no one.
template <class F>
void WalkActive(GameObject& o, const F& f) {
  if (!o.activeSelf() || o.destroyed()) return;
  auto& comps = o.components();
  for (size_t i = 0; i < comps.size(); ++i) {
    auto c = comps[i];
    if (!c->isDestroyed()) f(*c);
    if (!o.activeSelf() || o.destroyed()) return;
  }
  if (o.childCount() == 1) {  // an only child cannot make the walk skip a sibling
    auto ch = o.children()[0];
    WalkActive(*ch, f);
    return;
  }
  if (o.childCount() == 0) return;
  ChildSnapshot kids(o);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (GameObject* ch = kids[i]) WalkActive(*ch, f);
    if (!o.activeSelf() || o.destroyed()) return;
  }
}

}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)),
      buildIndex_(buildIndex),
      root_(std::make_shared<GameObject>("", this)) {}

Scene::~Scene() {
  DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return (parent ? *parent : *root_).CreateChild(std::move(name));
}

GameObject* Scene::Find(std::string_view path) const {
  return root_->Find(path);
}

void Scene::EndBuild(GameObject* subtree) {
  if (building_ > 0) --building_;
  if (building_ != 0) return;
  GameObject& woken = subtree ? *subtree : *root_;
  Awaken(woken);
  auto moved = std::move(wakeAfterBuild_);
  wakeAfterBuild_.clear();
  for (auto& w : moved) {
    auto o = w.lock();
    if (!o) continue;
    // What lies inside the part just woken was reached already.
    if (o->scene() == this && (o.get() == &woken || o->IsDescendantOf(woken))) continue;
    o->scene()->Awaken(*o);
  }
}

void Scene::WakeAfterBuild(GameObject& obj) {
  if (!wakeAfterBuild_.empty() && wakeAfterBuild_.back().lock().get() == &obj) return;
  wakeAfterBuild_.push_back(obj.weak_from_this());
}

void Scene::Awaken(GameObject& obj) {
  if (!obj.activeInHierarchy() || obj.destroyed()) return;
  auto keep = obj.shared_from_this();
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    auto c = obj.components_[i];
    if (c->awoken_ || c->destroyed_) continue;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->destroyed_ && obj.activeInHierarchy()) c->CallEnable();
    if (!obj.activeInHierarchy()) return;
  }
  // An Awake may keep its object alive across loads, destroy a sibling or build new ones; the
  // snapshot still reaches every child that was there, and new children woke as they came.
  ChildSnapshot kids(obj);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!obj.activeInHierarchy() || obj.destroyed()) return;
    if (GameObject* ch = kids[i]) Awaken(*ch);
  }
}

void Scene::RunStarts() {
  if (!startsDue_) return;
  startsDue_ = false;
  WalkActive(*root_, [](Component& c) {
    if (c.awoken_ && c.enabled_ && !c.started_) {
      c.started_ = true;
      c.Start();
    }
  });
}

namespace {
// The frame a walk belongs to; without an engine every walk is a frame of its own.
int64_t WalkFrame() {
  static int64_t alone = -1;
  return Engine::exists() ? Engine::current().time().frameCount : --alone;
}
}  // namespace

void Scene::RunUpdates() {
  const int64_t frame = WalkFrame();
  WalkActive(*root_, [frame](Component& c) {
    if (!c.started_ || !c.enabled_ || c.updatedFrame_ == frame) return;
    c.updatedFrame_ = frame;
    c.Update();
  });
}

void Scene::RunLateUpdates() {
  const int64_t frame = WalkFrame();
  WalkActive(*root_, [frame](Component& c) {
    if (!c.started_ || !c.enabled_ || c.lateUpdatedFrame_ == frame) return;
    c.lateUpdatedFrame_ = frame;
    c.LateUpdate();
  });
}

void Scene::BroadcastPause(bool paused) {
  WalkActive(*root_, [paused](Component& c) {
    if (c.awoken_ && c.enabled_) c.OnApplicationPause(paused);
  });
}

void Scene::BroadcastQuit() {
  WalkActive(*root_, [](Component& c) {
    if (c.awoken_) c.OnApplicationQuit();
  });
}

void Scene::DestroyAll() {
  while (!root_->children_.empty()) {
    auto ch = root_->children_.back();
    DestroyNow(*ch);
  }
}

void Scene::Adopt(std::shared_ptr<GameObject> obj) {
  struct Walk {
    static void Set(GameObject& o, Scene* s) {
      o.scene_ = s;
      for (auto& c : o.children_) Set(*c, s);
    }
  };
  Walk::Set(*obj, this);
  obj->parent_ = root_.get();
  root_->children_.push_back(std::move(obj));
  startsDue_ = true;
}

std::shared_ptr<GameObject> Scene::Release(GameObject& topLevel) {
  auto keep = topLevel.shared_from_this();
  root_->Detach(topLevel);
  return keep;
}

void Scene::DestroyNow(GameObject& o) {
  if (o.destroyed_) return;
  auto keep = o.shared_from_this();
  bool wasActive = o.activeInHierarchy();
  o.destroyed_ = true;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    auto c = o.components_[i];
    DestroyComponentNow(*c, wasActive);
  }
  while (!o.children_.empty()) {
    auto ch = o.children_.back();
    DestroyNow(*ch);
  }
  if (o.parent_) o.parent_->Detach(o);
  o.components_.clear();
}

void Scene::DestroyComponentNow(Component& c, bool wasActive) {
  if (c.destroyed_) return;
  auto keep = c.shared_from_this();
  if (c.awoken_) {
    if (wasActive) c.CallDisable();
    c.OnDestroy();
  }
  c.destroyed_ = true;
  c.StopAllRoutines();
  c.CancelInvokes();
}

void Scene::RemoveComponent(Component& c) {
  GameObject& o = *c.owner_;
  auto keep = c.shared_from_this();
  DestroyComponentNow(c, o.activeInHierarchy());
  auto& v = o.components_;
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](const std::shared_ptr<Component>& p) { return p.get() == &c; }),
          v.end());
}

}  // namespace engine
