/*
 * Moves reminders from a stored schedule to the desktop and records which ones got there. Poll
 * picks the due rows and posts a task for each to the worker, where the presenter is called; the
 * result comes back through answers_, the list guarded by answersMutex_. TakeAnswers, run by Poll
 * and WaitIdle, then marks rows as shown or sets a retry time. The schedule, the channels and the
 * in-flight set are touched only by the calling thread, never by the worker's tasks, so they have
 * no lock.
 */
#include "platform/DesktopNotificationService.h"

#include <filesystem>
#include <system_error>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"

namespace platform {

namespace {

// A file URI of an absolute path, with every byte outside the plain ones escaped.
std::string FileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // Unsigned, so that a byte above 0x7F gives a valid index into kHex: the UTF-8 pair C3 BC
  // becomes %C3%BC, and a space %20.
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri;
}

int64_t UtcNowTicks() {
  return engine::DateTime::UtcNow().ticks;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(
    std::string savePath, std::string iconDir, std::unique_ptr<NotificationPresenter> presenter)
    : iconDir_(std::move(iconDir)),
      schedule_(std::move(savePath)),
      presenter_(std::move(presenter)) {}

DesktopNotificationService::~DesktopNotificationService() = default;

void DesktopNotificationService::RegisterChannel(const engine::NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel.
  channels_.insert_or_assign(channel.id, channel);
}

int DesktopNotificationService::Schedule(const engine::LocalNotification& notification,
                                         std::string_view channelId) {
  ReminderRow row;
  row.channelId = channelId;
  row.title = notification.title;
  row.body = notification.text;
  row.icon = notification.smallIcon;
  // Kept in UTC, since Poll compares it directly with UtcNowTicks.
  row.fireUtcTicks = notification.fireTime.ToUniversal().ticks;
  return static_cast<int>(schedule_.Add(std::move(row)));
}

void DesktopNotificationService::CancelAll() {
  for (const ReminderRow& row : schedule_.rows()) {
    if (!row.shownId) continue;
    // Copied out of the row, because the schedule is cleared below, perhaps before the task runs.
    NotificationPresenter::Shown shown{*row.shownId, row.shownOn};
    worker_.Post([this, shown] { presenter_->Close(shown); });
  }
  // Rows on their way to the desktop are taken off again when their answer comes.
  schedule_.Clear();
}

std::string DesktopNotificationService::IconFor(const std::string& name) const {
  if (name.empty() || iconDir_.empty()) return name;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file = fs::path(iconDir_) / (name + ".svg");
  if (!fs::is_regular_file(file, ec)) return name;
  fs::path absolute = fs::absolute(file, ec);
  return FileUri(ec ? file.string() : absolute.lexically_normal().string());
}

NotificationPresenter::Notification DesktopNotificationService::PresentationOf(
    const ReminderRow& row) const {
  NotificationPresenter::Notification n;
  auto channel = channels_.find(row.channelId);
  // A row whose channel isn't registered still shows, under the channel id and with normal
  // urgency.
  n.appName = channel != channels_.end() ? channel->second.name : row.channelId;
  // Importance up to 2 is a quiet one on the service's scale.
  n.urgency = channel != channels_.end() && channel->second.importance <= 2
                  ? NotificationPresenter::Urgency::Low
                  : NotificationPresenter::Urgency::Normal;
  n.title = row.title;
  n.body = row.body;
  n.icon = IconFor(row.icon);
  return n;
}

void DesktopNotificationService::Poll() {
  // Comes before the retry check, so a failure just reported already holds back this call.
  TakeAnswers();
  const int64_t now = UtcNowTicks();
  if (now < retryAtTicks_) return;
  for (const ReminderRow& row : schedule_.rows()) {
    if (row.shownId || row.fireUtcTicks > now || inFlight_.count(row.id) != 0) continue;
    // Marked before posting; otherwise the next Poll would post the same row again while its
    // answer is pending.
    inFlight_.insert(row.id);
    // PresentationOf runs here, on the calling thread, and the task carries its own copy of the
    // result.
    worker_.Post([this, id = row.id, n = PresentationOf(row)] {
      Answer answer{id, std::nullopt, {}};
      answer.shown = presenter_->Show(n, answer.why);
      // Locked only after Show returns, so a slow server can't block TakeAnswers.
      std::lock_guard<std::mutex> lock(answersMutex_);
      answers_.push_back(std::move(answer));
    });
  }
}

void DesktopNotificationService::TakeAnswers() {
  std::vector<Answer> got;
  {
    std::lock_guard<std::mutex> lock(answersMutex_);
    got.swap(answers_);
  }
  for (Answer& a : got) {
    inFlight_.erase(a.rowId);
    if (!a.shown) {
      // The row stays unshown and is no longer in flight, so the first Poll after the wait picks
      // it up again.
      retryAtTicks_ = UtcNowTicks() + static_cast<int64_t>(kRetrySeconds * engine::kTicksPerSecond);
      // One warning per run of failures; a success rearms it.
      if (!failing_)
        engine::Log::Warning("Reminders are kept but not shown on the desktop (" + a.why + ")");
      failing_ = true;
      continue;
    }
    failing_ = false;
    if (schedule_.Find(a.rowId)) {
      schedule_.MarkShown(a.rowId, a.shown->id, a.shown->server);
    } else {
      // Cancelled while it was on its way.
      worker_.Post([this, shown = *a.shown] { presenter_->Close(shown); });
    }
  }
}

bool DesktopNotificationService::WaitIdle(double seconds) {
  bool idle = worker_.WaitIdle(seconds);
  // Also after a timeout, taking whatever answers have arrived.
  TakeAnswers();
  return idle;
}

}  // namespace platform
