/*
 * Keeps timers in the order they were added and runs the due ones, at most once each per pass.
 * Cancelling only marks a timer; Run erases the marked ones after its loop, so indices stay valid
 * while callbacks add or cancel.
 */
#include "engine/TimerQueue.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

void TimerQueue::Add(const std::shared_ptr<Component>& owner, std::function<void()> fn, double due,
                     double period) {
  auto t = std::make_shared<Timer>();
  t->owner = owner;
  t->key = owner.get();
  t->fn = std::move(fn);
  t->due = due;
  t->period = period;
  timers_.push_back(std::move(t));
}

void TimerQueue::Cancel(const Component* owner) {
  for (auto& t : timers_)
    if (t->key == owner) t->cancelled = true;
}

void TimerQueue::Run(double now) {
  const size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    // A shared copy, since a callback that adds a timer may reallocate the vector.
    auto t = timers_[i];
    if (t->cancelled) continue;
    auto owner = t->owner.lock();
    if (!owner || owner->isDestroyed()) {
      t->cancelled = true;
      continue;
    }
    if (now < t->due) continue;
    if (t->period > 0) {
      // Counted from the old due time, not from now: due 5 with period 1, run at 7.5, becomes 6,
      // so late calls catch up one per run.
      t->due += t->period;
    } else {
      t->cancelled = true;
    }
    t->fn();
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const std::shared_ptr<Timer>& t) { return t->cancelled; }),
                timers_.end());
}

}  // namespace engine
