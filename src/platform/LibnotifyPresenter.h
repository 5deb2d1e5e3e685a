#pragma once

#include "platform/NotificationPresenter.h"

namespace platform {

// The freedesktop notification service on the session bus, through libnotify.
class LibnotifyPresenter : public NotificationPresenter {
 public:
  LibnotifyPresenter() = default;
  ~LibnotifyPresenter() override;
  std::optional<Shown> Show(const Notification& n, std::string& why) override;
  void Close(const Shown& shown) override;

 private:
  // The session bus's id; empty when there is no bus.
  std::string BusId();
  bool Init(std::string& why);
  bool initted_ = false;
};

}  // namespace platform
