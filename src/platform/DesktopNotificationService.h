#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/LocalNotificationService.h"
#include "platform/NotificationPresenter.h"
#include "platform/ReminderSchedule.h"
#include "platform/TaskThread.h"

namespace platform {

// The local-notification service on the desktop. The schedule lives in the save file; while the
// game runs (minimized included), Poll puts each reminder that is due on the desktop through the
// presenter, on a thread of its own so that a slow notification server never holds up a frame.
// Without a session bus or a notification server the reminders stay in the schedule, shown
// nowhere, with one line in the development log; a later try may still show them.
class DesktopNotificationService : public engine::LocalNotificationService {
 public:
  // After a failed show, the next try waits this long.
  static constexpr double kRetrySeconds = 60;

  // iconDir: the folder of the game's pictures, where an icon name is looked up as NAME.svg.
  DesktopNotificationService(std::string savePath, std::string iconDir,
                             std::unique_ptr<NotificationPresenter> presenter);
  ~DesktopNotificationService() override;

  void RegisterChannel(const engine::NotificationChannel& channel) override;
  int Schedule(const engine::LocalNotification& notification, std::string_view channelId) override;
  void CancelAll() override;

  // Hands the reminders that are due to the presenter and takes its answers; call it often.
  void Poll();
  // For tests: waits until the presenter has answered everything handed to it, then takes the
  // answers. False after `seconds` without that.
  bool WaitIdle(double seconds);

  const ReminderSchedule& schedule() const { return schedule_; }
  // The icon as the presenter gets it: a file URI of the game's own picture, else the name.
  std::string IconFor(const std::string& name) const;

 private:
  struct Answer {
    int64_t rowId;
    std::optional<NotificationPresenter::Shown> shown;
    std::string why;
  };
  void TakeAnswers();
  NotificationPresenter::Notification PresentationOf(const ReminderRow& row) const;

  std::string iconDir_;
  ReminderSchedule schedule_;
  std::unique_ptr<NotificationPresenter> presenter_;
  std::map<std::string, engine::NotificationChannel, std::less<>> channels_;
  // Rows handed to the presenter and not answered yet.
  std::set<int64_t> inFlight_;
  int64_t retryAtTicks_ = 0;
  bool failing_ = false;
  std::mutex answersMutex_;
  std::vector<Answer> answers_;
  // Last: stopped before everything its tasks use.
  TaskThread worker_;
};

}  // namespace platform
