// Placeholder so the core links before the real store, culture and clock land; delete it then.
#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/PreferenceStore.h"
namespace engine {
PreferenceStore::PreferenceStore(std::string p) : path_(p) {}
PreferenceStore::~PreferenceStore() {}
bool PreferenceStore::Save() {
  return true;
}
Culture Culture::Invariant() {
  return Culture();
}
int64_t SystemClock::UtcNowTicks() {
  return 0;
}
int64_t SystemClock::UtcOffsetTicks(int64_t) {
  return 0;
}
}  // namespace engine
