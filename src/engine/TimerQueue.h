#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Calls after a delay, or after a delay and then periodically, owned by a component.
class TimerQueue {
 public:
  void Add(const std::shared_ptr<Component>& owner, std::function<void()> fn, double due,
           double period);
  void Cancel(const Component* owner);
  // Runs every call that is due at game time now; calls made during it wait for the next run.
  void Run(double now);
  size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    std::weak_ptr<Component> owner;
    const Component* key;
    std::function<void()> fn;
    double due;
    double period;  // <= 0: once
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
