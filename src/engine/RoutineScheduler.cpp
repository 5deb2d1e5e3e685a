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
  for (auto& e : slots_)
    if (e.handle) e.handle.destroy();
}

uint64_t RoutineScheduler::IdOf(uint32_t slot, uint32_t generation) {
  return (static_cast<uint64_t>(generation) << 32) | slot;
}

uint32_t RoutineScheduler::Find(uint64_t id) const {
  uint32_t slot = static_cast<uint32_t>(id);
  uint32_t generation = static_cast<uint32_t>(id >> 32);
  if (slot >= slots_.size()) return kNone;
  const Entry& e = slots_[slot];
  return e.used && e.generation == generation ? slot : kNone;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, double, int64_t) {
  auto h = routine.release();
  if (!h) return {};
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Entry& e = slots_[slot];
  ++e.generation;
  if (e.generation == 0) e.generation = 1;  // ids are never 0
  e.used = true;
  e.stopped = false;
  e.running = false;
  e.owner = owner.weak_from_this();
  e.key = &owner;
  e.handle = h;
  e.prevOfOwner = kNone;
  auto [first, fresh] = firstOfOwner_.try_emplace(&owner, slot);
  e.nextOfOwner = fresh ? kNone : first->second;
  if (!fresh) {
    slots_[first->second].prevOfOwner = slot;
    first->second = slot;
  }
  ++live_;
  uint64_t id = IdOf(slot, e.generation);
  order_.push_back(id);
  // Slots may move while the first step runs; Resume and Finish go by index.
  if (!Resume(slot)) Finish(slot);
  return RoutineHandle{id};
}

bool RoutineScheduler::Resume(uint32_t slot) {
  {
    Entry& e = slots_[slot];
    if (e.stopped || !e.handle) return false;
    e.running = true;
  }
  auto h = slots_[slot].handle;
  h.resume();
  Entry& e = slots_[slot];  // the step may have started routines and moved the slots
  e.running = false;
  e.resumeAt = h.promise().resumeAt;
  e.resumeFrame = h.promise().resumeFrame;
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
  return !e.stopped && !h.done();
}

void RoutineScheduler::Finish(uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.used) return;
  if (!e.stopped) {
    e.stopped = true;
    --live_;
  }
  if (e.running) return;  // its own step stopped it; Resume ends it when the step returns
  if (e.handle) e.handle.destroy();
  e.handle = {};
  Free(slot);
}

void RoutineScheduler::Free(uint32_t slot) {
  Unlink(slot);
  Entry& e = slots_[slot];
  e.used = false;
  e.owner.reset();
  e.key = nullptr;
  freeSlots_.push_back(slot);
}

void RoutineScheduler::Unlink(uint32_t slot) {
  Entry& e = slots_[slot];
  if (e.prevOfOwner != kNone) {
    slots_[e.prevOfOwner].nextOfOwner = e.nextOfOwner;
  } else if (auto it = firstOfOwner_.find(e.key); it != firstOfOwner_.end()) {
    if (e.nextOfOwner == kNone)
      firstOfOwner_.erase(it);
    else
      it->second = e.nextOfOwner;
  }
  if (e.nextOfOwner != kNone) slots_[e.nextOfOwner].prevOfOwner = e.prevOfOwner;
  e.prevOfOwner = e.nextOfOwner = kNone;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  uint32_t slot = Find(h.id);
  if (slot != kNone) Finish(slot);
}

void RoutineScheduler::StopAll(const Component* owner) {
  auto it = firstOfOwner_.find(owner);
  if (it == firstOfOwner_.end()) return;
  for (uint32_t slot = it->second; slot != kNone;) {
    uint32_t next = slots_[slot].nextOfOwner;
    Finish(slot);  // may unlink this slot, never the next one
    slot = next;
  }
}

void RoutineScheduler::Run(double now, int64_t frame) {
  // Routines started during this pass ran their first step already.
  if (order_.empty()) return;
  std::vector<uint64_t> ids = std::move(due_);  // a nested Run (none today) gets its own
  ids.clear();
  ids.swap(order_);  // routines started from here on go to the fresh order_
  size_t kept = 0;
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Frames lie all over the heap; fetching a few ahead hides the wait for memory when many
    // small routines run a step each frame.
    if (i + kAhead < ids.size())
      if (uint32_t ahead = Find(ids[i + kAhead]); ahead != kNone && slots_[ahead].handle)
        for (int line = 0; line < 2; ++line)
          __builtin_prefetch(static_cast<char*>(slots_[ahead].handle.address()) + 64 * line);
    const uint64_t id = ids[i];
    uint32_t slot = Find(id);
    if (slot == kNone) continue;
    Entry& e = slots_[slot];
    if (e.stopped || !e.handle) continue;
    if (e.owner.expired() || e.key->isDestroyed()) {
      Finish(slot);
      continue;
    }
    // The wait is read from the slot, so a routine still waiting costs no visit to its frame.
    if (frame < e.resumeFrame || now < e.resumeAt) {
      ids[kept++] = id;
      continue;
    }
    if (!Resume(slot)) {
      Finish(slot);
      continue;
    }
    // One stopped by a later step this pass is dropped on the next.
    ids[kept++] = id;
  }
  ids.resize(kept);
  // Still alive, in start order, then those started during this pass.
  ids.insert(ids.end(), order_.begin(), order_.end());
  ids.swap(order_);
  due_ = std::move(ids);
}

}  // namespace engine
