#include "engine/Scene.h"

#include <algorithm>

#include "engine/ChildSnapshot.h"
#include "engine/Engine.h"
#include "engine/WalkGuard.h"

namespace engine {

namespace {

// The frame steps an object can be known to be done with (GameObject::idleSteps_).
enum IdleStep : uint8_t { kNoStep = 0, kStarted = 1, kUpdate = 2, kLateUpdate = 4 };

bool IsIdle(const Component& c, IdleStep step) {
  if (c.isDestroyed()) return true;
  switch (step) {
    case kStarted:
      return Scene::Started(c);
    case kUpdate:
      return Scene::IdleUpdate(c);
    case kLateUpdate:
      return Scene::IdleLateUpdate(c);
    default:
      return false;
  }
}

// Visits the components of every active object, parents before children, in child order.
// The walk guard parks what a hook takes out of the tree, so plain pointers stay valid while a
// hook destroys its own node; children are walked from a snapshot so that a hook that removes or
// moves a sibling makes the walk skip no one. An object whose components are all known to be
// done with `step` is passed without reading them.
template <class F>
void WalkNode(GameObject& o, const F& f, IdleStep step) {
  if (!o.activeSelf() || o.destroyed()) return;
  const uint8_t whole = static_cast<uint8_t>(step << 4);  // the whole subtree is idle
  if (step != kNoStep && Scene::IdleFor(o, whole)) return;
  const uint64_t edits = Scene::TreeEdits();
  if (step == kNoStep || !Scene::IdleFor(o, step)) {
    auto& comps = o.components();
    bool idle = step != kNoStep;
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c->isDestroyed()) f(*c);
      if (!o.activeSelf() || o.destroyed()) return;
      idle = idle && IsIdle(*c, step);
    }
    if (idle) Scene::SetIdleFor(o, step);
  }
  bool childrenIdle = true;
  auto walked = [&](GameObject& ch) {
    WalkNode(ch, f, step);
    if (ch.activeSelf() && !ch.destroyed() && !Scene::IdleFor(ch, whole)) childrenIdle = false;
  };
  // A frame step looks only at the children that may have work below them: the others are
  // inactive or idle for every step, and whatever wakes them lists them again. A child that a
  // hook wakes meanwhile waits for the next walk, as one woken behind the walk always did.
  const bool some = step != kNoStep;
  const size_t count = some ? Scene::BusyChildren(o).size() : o.childCount();
  if (count == 1) {  // an only child cannot make the walk skip a sibling
    walked(some ? *Scene::BusyChildren(o)[0] : *o.children()[0]);
  } else if (count > 1) {
    ChildSnapshot kids = some ? ChildSnapshot(o, Scene::BusyChildren(o)) : ChildSnapshot(o);
    for (size_t i = 0; i < kids.size(); ++i) {
      if (GameObject* ch = kids[i]) walked(*ch);
      if (!o.activeSelf() || o.destroyed()) return;
    }
  }
  if (some) Scene::DropIdleChildren(o);
  // Idle below too, and nothing changed anywhere meanwhile: later walks pass the whole branch.
  if (step != kNoStep && childrenIdle && Scene::IdleFor(o, step) && edits == Scene::TreeEdits())
    Scene::SetIdleFor(o, whole);
}

template <class F>
void WalkActive(GameObject& root, const F& f, IdleStep step = kNoStep) {
  WalkGuard guard;
  WalkNode(root, f, step);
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
  WalkActive(
      *root_,
      [](Component& c) {
        if (c.awoken_ && c.enabled_ && !c.started_) {
          c.started_ = true;
          c.Start();
        }
      },
      kStarted);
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
  WalkActive(
      *root_,
      [frame](Component& c) {
        if (!c.started_ || !c.enabled_ || c.updatedFrame_ == frame || c.idleUpdate_) return;
        c.updatedFrame_ = frame;
        c.Update();
      },
      kUpdate);
}

void Scene::RunLateUpdates() {
  const int64_t frame = WalkFrame();
  WalkActive(
      *root_,
      [frame](Component& c) {
        if (!c.started_ || !c.enabled_ || c.lateUpdatedFrame_ == frame || c.idleLateUpdate_) return;
        c.lateUpdatedFrame_ = frame;
        c.LateUpdate();
      },
      kLateUpdate);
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
  while (!root_->kids().empty()) {
    auto ch = root_->kids().back();
    DestroyNow(*ch);
  }
}

void Scene::Adopt(std::shared_ptr<GameObject> obj) {
  struct Walk {
    static void Set(GameObject& o, Scene* s) {
      o.scene_ = s;
      for (auto& c : o.kids()) Set(*c, s);
    }
  };
  Walk::Set(*obj, this);
  obj->parent_ = root_.get();
  GameObject& adopted = *obj;
  root_->AppendChild(std::move(obj));
  adopted.TouchSubtree();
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
  if (o.parent_) ++o.parent_->childEdits_;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    auto c = o.components_[i];
    DestroyComponentNow(*c, wasActive);
  }
  while (!o.kids().empty()) {
    auto ch = o.kids().back();
    DestroyNow(*ch);
  }
  if (o.parent_) o.parent_->Detach(o);
  // Taken out whole first, so a component's destructor never sees a half-emptied list.
  auto comps = std::move(o.components_);
  o.components_.clear();
  for (auto& c : comps) WalkGuard::Release(std::move(c));
}

void Scene::DestroyComponentNow(Component& c, bool wasActive) {
  if (c.destroyed_) return;
  auto keep = c.shared_from_this();
  if (c.awoken_) {
    if (wasActive) c.CallDisable();
    c.OnDestroy();
  }
  c.destroyed_ = true;
  ++GameObject::treeEdits_;  // lookups of components no longer find it
  if (GameObject* o = c.owner_) {
    ++o->childEdits_;
    if (o->parent_) ++o->parent_->childEdits_;
  }
  c.StopAllRoutines();
  c.CancelInvokes();
}

void Scene::DropIdleChildren(GameObject& o) {
  constexpr uint8_t kWholeIdle = (kStarted | kUpdate | kLateUpdate) << 4;
  constexpr uint8_t kOwnIdle = kStarted | kUpdate | kLateUpdate;
  std::erase_if(o.busyChildren_, [](GameObject* c) {
    // Idle below for every step, or nothing to do itself and nothing listed below.
    const bool idle = (c->idleSteps_ & kWholeIdle) == kWholeIdle ||
                      ((c->idleSteps_ & kOwnIdle) == kOwnIdle && c->busyChildren_.empty());
    const bool drop = !c->active_ || c->destroyed_ || idle;
    if (drop) c->listed_ = false;
    return drop;
  });
}

void Scene::RemoveComponent(Component& c) {
  GameObject& o = *c.owner_;
  auto keep = c.shared_from_this();
  DestroyComponentNow(c, o.activeInHierarchy());
  auto& v = o.components_;
  auto it = std::find_if(v.begin(), v.end(),
                         [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
  if (it == v.end()) return;
  std::shared_ptr<Component> parked = std::move(*it);
  v.erase(it);
  WalkGuard::Release(std::move(parked));
}

}  // namespace engine
