#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Puts notifications on the desktop. Called on one worker thread only, never on the frame's.
class NotificationPresenter {
 public:
  enum class Urgency { Low, Normal, Critical };
  struct Notification {
    std::string appName;
    std::string title;
    std::string body;
    // A file URI or an icon name; empty for none.
    std::string icon;
    Urgency urgency = Urgency::Normal;
  };
  struct Shown {
    uint32_t id = 0;
    // Which notification server's ids these are: ids of another session mean nothing here.
    std::string server;
  };

  virtual ~NotificationPresenter() = default;
  // Nullopt, with the reason in why, when it cannot be shown (no session bus, no server).
  virtual std::optional<Shown> Show(const Notification& n, std::string& why) = 0;
  // Takes a shown notification off the desktop, when it was shown on this server.
  virtual void Close(const Shown& shown) = 0;
};

}  // namespace platform
