#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

// Runs the routines of all components: each resumes when its wait is over, and is dropped when
// it ends, when it is stopped, or when its owner is gone. Starting, finding, stopping and
// resuming one costs the same however many are alive: a handle names a slot and the slot's
// generation, and each owner's routines are chained through their slots.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine routine, double now, int64_t frame);
  void Stop(RoutineHandle h);
  void StopAll(const Component* owner);
  void Run(double now, int64_t frame);
  // Routines alive (started, not yet finished or stopped).
  size_t size() const { return live_; }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Entry {
    uint32_t generation = 0;
    bool used = false;
    bool stopped = false;
    bool running = false;
    std::weak_ptr<Component> owner;
    const Component* key = nullptr;
    Routine::Handle handle;
    // The routine's wait, copied from its frame after each step.
    double resumeAt = 0;
    int64_t resumeFrame = 0;
    // The owner's other routines.
    uint32_t prevOfOwner = kNone, nextOfOwner = kNone;
  };
  static uint64_t IdOf(uint32_t slot, uint32_t generation);
  // The live slot an id names, or kNone.
  uint32_t Find(uint64_t id) const;
  // Runs one step; false when the routine has finished or failed.
  bool Resume(uint32_t slot);
  // Ends the routine; its slot is given back unless its step is still running.
  void Finish(uint32_t slot);
  void Free(uint32_t slot);
  void Unlink(uint32_t slot);

  std::vector<Entry> slots_;
  std::vector<uint32_t> freeSlots_;
  std::unordered_map<const Component*, uint32_t> firstOfOwner_;
  std::vector<uint64_t> order_;  // ids in start order; ended ones are dropped by Run
  std::vector<uint64_t> due_;    // reused by Run, so a frame does not allocate
  size_t live_ = 0;
};

}  // namespace engine
