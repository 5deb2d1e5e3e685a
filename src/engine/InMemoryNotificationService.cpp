/*
 * Records channels and notifications in plain lists and counts the calls, delivering nothing.
 */
#include "engine/InMemoryNotificationService.h"

#include <algorithm>

namespace engine {

void InMemoryNotificationService::RegisterChannel(const NotificationChannel& channel) {
  ++registrationCount_;
  // The id decides identity: registering it again replaces the entry in place, yet still raises
  // registrationCount_.
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  auto it = std::find_if(channels_.begin(), channels_.end(), same);
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

int InMemoryNotificationService::Schedule(const LocalNotification& notification,
                                          std::string_view channelId) {
  // CancelAll leaves this counter alone, so after 1 is cancelled the next id is 2.
  int id = nextId_++;
  scheduled_.push_back({id, std::string(channelId), notification});
  return id;
}

void InMemoryNotificationService::CancelAll() {
  scheduled_.clear();
  ++cancelAllCount_;
}

}  // namespace engine
