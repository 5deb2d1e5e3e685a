#pragma once

#include <string>
#include <vector>

#include "engine/LocalNotificationService.h"

namespace engine {

// A notification service that only keeps what it is given: the engine's default where the
// platform supplies none, and what tests look at.
class InMemoryNotificationService : public LocalNotificationService {
 public:
  struct Scheduled {
    int id;
    std::string channelId;
    LocalNotification notification;
  };

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const LocalNotification& notification, std::string_view channelId) override;
  void CancelAll() override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  int cancelAllCount() const { return cancelAllCount_; }
  int registrationCount() const { return registrationCount_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  int nextId_ = 1;
  int cancelAllCount_ = 0;
  int registrationCount_ = 0;
};

}  // namespace engine
