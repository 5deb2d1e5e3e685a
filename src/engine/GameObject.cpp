#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ChildSnapshot.h"
#include "engine/Scene.h"
#include "engine/WalkGuard.h"

namespace engine {

const bool* detail::DestroyedFlag(const GameObject& o) {
  return &o.destroyed_;
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* p = this; p; p = p->parent_)
    if (!p->active_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (on == active_ || destroyed_) return;
  bool was = activeInHierarchy();
  active_ = on;
  if (parent_) ++parent_->childEdits_;
  TouchSubtree();
  bool now = activeInHierarchy();
  if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::TouchSubtree() {
  ++treeEdits_;
  // Every ancestor: a hidden part of the tree may hold the bits clear while those above hold
  // them set.
  for (GameObject* o = this; o; o = o->parent_) {
    o->idleSteps_ &= 0x0F;
    if (o->parent_ && !o->listed_) o->parent_->ListBusy(*o);
  }
}

void GameObject::ListBusy(GameObject& child) {
  auto& v = busyChildren_;
  // New children come last, so the place is nearly always the end.
  auto at = v.end();
  while (at != v.begin() && (*(at - 1))->order_ > child.order_) --at;
  v.insert(at, &child);
  child.listed_ = true;
}

void GameObject::UnlistBusy(GameObject& child) {
  if (!child.listed_) return;
  child.listed_ = false;
  auto& v = busyChildren_;
  if (auto it = std::find(v.begin(), v.end(), &child); it != v.end()) v.erase(it);
}

void GameObject::AppendChild(std::shared_ptr<GameObject> child) {
  // The last slot is never empty (Detach drops it instead), so the list may keep its holes.
  if (!children_.empty() && children_.back()->order_ == UINT64_MAX) Renumber();
  child->order_ = children_.empty() ? 0 : children_.back()->order_ + 1;
  children_.push_back(std::move(child));
  ++childEdits_;
}

size_t GameObject::SlotOf(const GameObject& child) const {
  // The children are in the order of their keys, holes aside: a search by key, where a hole
  // is judged by the next child after it.
  const auto& v = children_;
  size_t lo = 0, hi = v.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    size_t at = mid;
    while (at < hi && !v[at]) ++at;
    if (at == hi || v[at]->order_ > child.order_) {
      hi = mid;
    } else if (v[at]->order_ < child.order_) {
      lo = at + 1;
    } else {
      return v[at].get() == &child ? at : v.size();
    }
  }
  return v.size();
}

void GameObject::CloseHoles() const {
  std::erase(children_, nullptr);
  holes_ = 0;
}

void GameObject::Renumber() {
  auto& v = kids();
  for (size_t i = 0; i < v.size(); ++i) v[i]->order_ = i;
  std::sort(busyChildren_.begin(), busyChildren_.end(),
            [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
  auto keep = shared_from_this();
  // While a build is open, components that never woke wait for it to close; those already
  // awake still hear of the change (a template built into a running scene may switch things).
  const bool building = scene_ && scene_->building();
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy() != nowActive) return;  // switched back by a handler
    auto c = components_[i];
    if (c->destroyed_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        if (building) {
          scene_->WakeAfterBuild(*this);
          continue;
        }
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) c->CallEnable();
      } else if (c->enabled_) {
        c->CallEnable();
      }
    } else if (c->awoken_) {
      c->CallDisable();
      c->StopAllRoutines();
    }
  }
  if (this->kids().empty()) return;
  ChildSnapshot kids(*this);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (activeInHierarchy() != nowActive) return;
    GameObject* ch = kids[i];
    if (ch && ch->active_) ch->OnHierarchyActiveChanged(nowActive);
  }
}

GameObject& GameObject::CreateChild(std::string name) {
  auto o = std::make_shared<GameObject>(std::move(name), scene_);
  o->parent_ = this;
  AppendChild(o);
  o->TouchSubtree();
  return *o;
}

void GameObject::SetParent(GameObject& newParent) {
  if (&newParent == parent_ || &newParent == this || newParent.IsDescendantOf(*this)) {
    if (&newParent == parent_) SetAsLastSibling();
    return;
  }
  bool was = activeInHierarchy();
  auto keep = shared_from_this();
  if (parent_) parent_->Detach(*this);
  parent_ = &newParent;
  newParent.AppendChild(keep);
  TouchSubtree();
  if (scene_ != newParent.scene_) {
    struct Walk {
      static void Set(GameObject& o, Scene* s) {
        o.scene_ = s;
        for (auto& c : o.kids()) Set(*c, s);
      }
    };
    Walk::Set(*this, newParent.scene_);
  }
  if (scene_) scene_->NoteStartDue();
  bool now = activeInHierarchy();
  if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::Detach(GameObject& child) {
  auto it = children_.begin() + static_cast<std::ptrdiff_t>(SlotOf(child));
  ++treeEdits_;  // a child going away changes the tree as much as one coming
  ++childEdits_;
  child.parent_ = nullptr;
  UnlistBusy(child);
  if (it == children_.end()) return;
  std::shared_ptr<GameObject> keep = std::move(*it);
  if (it + 1 == children_.end()) {
    children_.pop_back();
    // Holes before it would now be last.
    for (; holes_ != 0 && !children_.back(); --holes_) children_.pop_back();
  } else if (++holes_ * 2 > children_.size()) {
    CloseHoles();
  }
  WalkGuard::Release(std::move(keep));
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->kids();
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->kids();
  int from = siblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (from == to) return;
  auto keep = v[from];
  v.erase(v.begin() + from);
  v.insert(v.begin() + to, keep);
  parent_->Renumber();
  ++parent_->childEdits_;
  ++treeEdits_;  // the order of children is part of the tree (layouts follow it)
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  GameObject& p = *parent_;
  auto& v = p.children_;
  const size_t at = p.SlotOf(*this);
  if (at + 1 >= v.size()) return;  // last already (the last slot is never a hole)
  // The old slot is left as a hole and the child comes last with the next key, so the siblings
  // neither move nor take new keys.
  std::shared_ptr<GameObject> keep = std::move(v[at]);
  ++p.holes_;
  p.AppendChild(std::move(keep));
  if (listed_) {
    auto& busy = p.busyChildren_;
    busy.erase(std::find(busy.begin(), busy.end(), this));
    busy.push_back(this);
  }
  // Closed sooner than removals leave them: a search for a child that lands among many holes
  // in a row reads them all.
  if (p.holes_ * 8 > v.size()) p.CloseHoles();
  ++p.childEdits_;
  ++treeEdits_;  // the order of children is part of the tree (layouts follow it)
}

void GameObject::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->kids())
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::HasFrameHooks() const {
  for (const auto& c : components_)
    if (!c->destroyed_ && (!c->started_ || !c->idleUpdate_ || !c->idleLateUpdate_)) return true;
  for (const auto& ch : kids())
    if (ch->HasFrameHooks()) return true;
  return false;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

void GameObject::Attach(std::shared_ptr<Component> c, const std::type_info& type, size_t typeHash) {
  c->owner_ = this;
  c->type_ = &type;
  c->typeHash_ = typeHash;
  if (components_.empty()) components_.reserve(2);  // most objects have two or three
  components_.push_back(c);
  // Only the steps the new component may have work in (Scene::Step bits).
  const uint8_t busy =
      (c->started_ ? 0 : 1) | (c->idleUpdate_ ? 0 : 2) | (c->idleLateUpdate_ ? 0 : 4);
  idleSteps_ &= static_cast<uint8_t>(~busy);
  ++childEdits_;
  if (parent_) ++parent_->childEdits_;
  TouchSubtree();
  if (!scene_ || destroyed_ || !activeInHierarchy()) return;
  if (scene_->building()) {
    scene_->WakeAfterBuild(*this);  // whichever part of the scene the build wakes
    return;
  }
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) c->CallEnable();
}

}  // namespace engine
