#pragma once

#include "platform/NotificationPresenter.h"

namespace platform {

class NotifyLibrary;

// The freedesktop notification service on the session bus, through libnotify (loaded when the
// first notification is shown).
class LibnotifyPresenter : public NotificationPresenter {
 public:
  LibnotifyPresenter() = default;
  ~LibnotifyPresenter() override;
  std::optional<Shown> Show(const Notification& n, std::string& why) override;
  void Close(const Shown& shown) override;

 private:
  // The session bus's id; empty when there is no bus.
  std::string BusId();
  // libnotify, loaded on first use.
  bool Load(std::string& why);
  bool Init(std::string& why);
  const NotifyLibrary* lib_ = nullptr;
  bool initted_ = false;
};

}  // namespace platform
