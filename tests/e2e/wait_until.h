#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Checks `done` every `every` (20 ms unless told) until it holds or `seconds` have passed;
// whether it held. A dear check, such as a screen capture, asks less often.
template <class F>
bool WaitUntil(F done, double seconds = 30,
               std::chrono::milliseconds every = std::chrono::milliseconds(20)) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
  return true;
}

}  // namespace e2e
