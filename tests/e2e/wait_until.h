#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Checks `done` every 20 ms until it holds or `seconds` have passed; whether it held.
template <class F>
bool WaitUntil(F done, double seconds = 30) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace e2e
