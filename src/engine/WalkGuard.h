#pragma once

#include <memory>

namespace engine {

// While a walk of a scene tree is under way on this thread, objects and components taken out of
// the tree are parked instead of freed, and go when the outermost walk ends. So a walk can hold
// plain pointers to what it visits, without a shared-pointer copy per node, and a hook that
// destroys its own object or a sibling still leaves the walk a valid node to step past.
class WalkGuard {
 public:
  WalkGuard();
  ~WalkGuard();
  WalkGuard(const WalkGuard&) = delete;
  WalkGuard& operator=(const WalkGuard&) = delete;

  static bool active();
  // Frees p now, or at the end of the outermost walk when one is under way.
  static void Release(std::shared_ptr<void> p);
};

}  // namespace engine
