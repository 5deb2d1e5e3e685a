/*
 * Turns SIGINT and SIGTERM into a flag to poll; it is never reset.
 */
#include "platform/QuitSignals.h"

#include <csignal>

namespace platform {

namespace {

// A type that a signal handler may write without tearing.
volatile std::sig_atomic_t g_signalled = 0;

extern "C" void OnQuitSignal(int) {
  g_signalled = 1;
}

}  // namespace

void QuitSignals::Install() {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool QuitSignals::Received() {
  return g_signalled != 0;
}

}  // namespace platform
