/*
 * Switches a component on and off and hands its timers and routines to the current engine's
 * queues. SetEnabled changes the flag, then goes through CallEnable or CallDisable, which share
 * live_ so that the two hooks alternate. Invoke and StartRoutine mark that work was handed out,
 * and the cancelling methods return at once when none ever was.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TimerQueue.h"

namespace engine {

const bool* detail::DestroyedFlag(const Component& c) {
  return &c.destroyed_;
}

Scene& Component::scene() const {
  return *owner_->scene();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (on == enabled_ || destroyed_) return;
  enabled_ = on;
  if (owner_) owner_->TouchSubtree();
  // Before Awake, or under an inactive object, only the flag changes and no hook runs from here.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  if (on) {
    CallEnable();
  } else {
    CallDisable();
  }
}

void Component::NoteDefaultHooks(bool start, bool update, bool lateUpdate) {
  idleUpdate_ = idleUpdate_ || update;
  idleLateUpdate_ = idleLateUpdate_ || lateUpdate;
  // With no hook at all, its Start could never be told from no Start.
  if (start && update && lateUpdate) started_ = true;
}

void Component::CallEnable() {
  if (live_) return;
  // Set before the hook runs, so an OnEnable that switches its own component off finds it live and
  // gets its OnDisable.
  live_ = true;
  if (!started_ && owner_ && owner_->scene()) owner_->scene()->NoteStartDue();
  OnEnable();
}

void Component::CallDisable() {
  if (!live_) return;
  live_ = false;
  OnDisable();
}

void Component::Invoke(std::function<void()> fn, float delay) {
  hadTimers_ = true;
  Engine::current().timers().Add(shared_from_this(), std::move(fn), Time::time() + delay, 0);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
  hadTimers_ = true;
  // Invoke passes 0 for a single call, so a period of zero or less becomes a tiny positive one.
  Engine::current().timers().Add(shared_from_this(), std::move(fn), Time::time() + delay,
                                 period > 0 ? period : 1e-6);
}

void Component::CancelInvokes() {
  if (!hadTimers_) return;
  Engine::current().timers().Cancel(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("A routine cannot start on an inactive or destroyed object: " +
                 (owner_ ? owner_->name() : std::string("(none)")));
    return {};
  }
  hadRoutines_ = true;
  auto& t = Engine::current().time();
  return Engine::current().routines().Start(*this, std::move(routine), t.time, t.frameCount);
}

void Component::StopRoutine(RoutineHandle handle) {
  // Engine::current() aborts when there is no engine, hence the check first.
  if (Engine::exists()) Engine::current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (hadRoutines_ && Engine::exists()) Engine::current().routines().StopAll(this);
}

}  // namespace engine
