#pragma once

#include <string_view>

#include "engine/LocalNotification.h"
#include "engine/NotificationChannel.h"

namespace engine {

// The device's local-notification service: it keeps the schedule and shows each notification
// at its time by itself.
class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the service's identifier of the scheduled notification.
  virtual int Schedule(const LocalNotification& notification, std::string_view channelId) = 0;
  // Cancels every notification of the game, scheduled and shown.
  virtual void CancelAll() = 0;
};

}  // namespace engine
