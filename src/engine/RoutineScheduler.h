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
  };
  // Runs one step; false when the routine has finished.
  bool Resume(Entry& e, double now, int64_t frame);
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  int64_t frame_ = 0;
  friend struct Routine::promise_type;
};

}  // namespace engine
