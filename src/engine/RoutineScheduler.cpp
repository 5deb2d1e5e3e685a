#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  auto& t = Engine::current().time();
  wait = Wait::Seconds;
  resumeAt = t.time + w.seconds;
  resumeFrame = t.frameCount + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  auto& t = Engine::current().time();
  wait = Wait::Frame;
  resumeAt = t.time;
  resumeFrame = t.frameCount + 1;
  return {};
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, double now,
                                      int64_t frame) {
  auto h = routine.release();
  if (!h) return {};
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = owner.weak_from_this();
  e->key = &owner;
  e->handle = h;
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  RoutineHandle id{ref.id};
  // The vector may grow while the first step runs, so find the entry again afterwards.
  bool alive = Resume(ref.id, now, frame);
  if (!alive) Finish(ref.id);
  return id;
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

bool RoutineScheduler::Resume(uint64_t id, double, int64_t) {
  Entry* e = Find(id);
  if (!e || e->stopped || !e->handle) return false;
  e->running = true;
  auto h = e->handle;
  h.resume();
  e = Find(id);  // entries may have moved while the step ran
  if (!e) return false;
  e->running = false;
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Routine failed: ") + ex.what());
    } catch (...) {
      Log::Error("Routine failed");
    }
    return false;
  }
  return !e->stopped && !h.done();
}

void RoutineScheduler::Finish(uint64_t id) {
  Entry* e = Find(id);
  if (!e) return;
  if (e->handle) e->handle.destroy();
  e->handle = {};
  e->stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  Entry* e = Find(h.id);
  if (!e) return;
  e->stopped = true;
  if (!e->running && e->handle) {
    e->handle.destroy();
    e->handle = {};
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->key != owner || e->stopped) continue;
    e->stopped = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void RoutineScheduler::Run(double now, int64_t frame) {
  // Routines started during this pass ran their first step already.
  if (entries_.empty()) return;
  std::vector<uint64_t> ids = std::move(due_);  // a nested Run (none today) gets its own
  ids.clear();
  for (auto& e : entries_) ids.push_back(e->id);
  for (uint64_t id : ids) {
    Entry* e = Find(id);
    if (!e || e->stopped || !e->handle) continue;
    auto owner = e->owner.lock();
    if (!owner || owner->isDestroyed()) {
      Finish(id);
      continue;
    }
    auto& p = e->handle.promise();
    if (frame < p.resumeFrame || now < p.resumeAt) continue;
    if (!Resume(id, now, frame)) Finish(id);
  }
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(),
                     [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; }),
      entries_.end());
  due_ = std::move(ids);
}

}  // namespace engine
