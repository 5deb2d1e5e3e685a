#include "engine/WalkGuard.h"

#include <vector>

namespace engine {

namespace {

struct Parked {
  int depth = 0;
  std::vector<std::shared_ptr<void>> items;
};

Parked& TheParked() {
  static thread_local Parked parked;
  return parked;
}

}  // namespace

WalkGuard::WalkGuard() {
  ++TheParked().depth;
}

WalkGuard::~WalkGuard() {
  Parked& p = TheParked();
  if (--p.depth != 0 || p.items.empty()) return;
  // Freeing may free more (children of a parked object); nothing walks meanwhile.
  std::vector<std::shared_ptr<void>> items = std::move(p.items);
  p.items.clear();
  items.clear();
  if (p.items.capacity() == 0) p.items = std::move(items);  // keep the storage for next time
}

bool WalkGuard::active() {
  return TheParked().depth > 0;
}

void WalkGuard::Release(std::shared_ptr<void> p) {
  Parked& parked = TheParked();
  if (parked.depth > 0) parked.items.push_back(std::move(p));
}

}  // namespace engine
