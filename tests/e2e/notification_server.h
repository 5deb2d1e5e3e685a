#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>

#include "process.h"

namespace e2e {

// Whether a private session bus can be started (dbus-daemon is installed).
bool SessionBusAvailable();

// A private session bus of the test's own (a dbus-daemon of its own) with a small notification
// server on it that records every Notify and CloseNotification call.
class NotificationServer {
 public:
  struct Notify {
    std::string appName;
    uint32_t replacesId = 0;
    std::string appIcon;
    std::string summary;
    std::string body;
  };

  NotificationServer() = default;
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  // Starts the bus in `dir` and, unless busOnly, the server on it; false with why on failure.
  bool Start(const std::string& dir, std::string& why, bool busOnly = false);
  void Stop();
  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& address() const { return address_; }

  std::vector<Notify> notifications();
  std::vector<uint32_t> closed();
  // Waits until at least n Notify calls have come; false after `seconds`.
  bool WaitForNotifications(size_t n, double seconds);
  bool WaitForClosed(size_t n, double seconds);

 private:
  void Serve();
  static void OnMethodCall(GDBusConnection*, const char*, const char*, const char*, const char*,
                           GVariant*, GDBusMethodInvocation*, void*);

  Process bus_;
  std::string address_;
  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  std::string failure_;
  std::vector<Notify> notifications_;
  std::vector<uint32_t> closed_;
  uint32_t nextId_ = 1;
};

}  // namespace e2e
