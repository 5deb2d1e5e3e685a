#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

// Runs the routines of all components: each resumes when its wait is over, and is dropped when
// it ends, when it is stopped, or when its owner is gone.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine routine, double now, int64_t frame);
  void Stop(RoutineHandle h);
  void StopAll(const Component* owner);
  void Run(double now, int64_t frame);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::weak_ptr<Component> owner;
    const Component* key;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  Entry* Find(uint64_t id);
  // Runs one step; false when the routine has finished or failed.
  bool Resume(uint64_t id, double now, int64_t frame);
  void Finish(uint64_t id);
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<uint64_t> due_;  // reused by Run, so a frame does not allocate
  uint64_t nextId_ = 1;
};

}  // namespace engine
