#include "platform/LibnotifyPresenter.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

namespace platform {

namespace {

// Signals of the notification server queue up on this thread's main context, which nothing
// else runs.
void DispatchPending() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

std::string TakeError(GError* error, const char* fallback) {
  std::string why = error && error->message ? error->message : fallback;
  if (error) g_error_free(error);
  return why;
}

NotifyUrgency UrgencyOf(NotificationPresenter::Urgency u) {
  switch (u) {
    case NotificationPresenter::Urgency::Low:
      return NOTIFY_URGENCY_LOW;
    case NotificationPresenter::Urgency::Critical:
      return NOTIFY_URGENCY_CRITICAL;
    case NotificationPresenter::Urgency::Normal:
      break;
  }
  return NOTIFY_URGENCY_NORMAL;
}

}  // namespace

LibnotifyPresenter::~LibnotifyPresenter() {
  if (initted_) notify_uninit();
}

bool LibnotifyPresenter::Init(std::string& why) {
  if (initted_) return true;
  // The session bus is shared with libnotify. GLib ends the whole process when that bus goes
  // away, unless told otherwise: a game must outlive its desktop's bus.
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    why = TakeError(error, "no session bus");
    return false;
  }
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  g_object_unref(bus);
  if (!notify_init("Zentara")) {
    why = "libnotify did not start";
    return false;
  }
  initted_ = true;
  return true;
}

std::string LibnotifyPresenter::BusId() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    if (error) g_error_free(error);
    return {};
  }
  std::string id = g_dbus_connection_get_guid(bus);
  g_object_unref(bus);
  return id;
}

std::optional<NotificationPresenter::Shown> LibnotifyPresenter::Show(const Notification& n,
                                                                     std::string& why) {
  if (!Init(why)) return std::nullopt;
  NotifyNotification* note = notify_notification_new(n.title.c_str(), n.body.c_str(),
                                                     n.icon.empty() ? nullptr : n.icon.c_str());
  notify_notification_set_app_name(note, n.appName.c_str());
  notify_notification_set_urgency(note, UrgencyOf(n.urgency));
  GError* error = nullptr;
  bool ok = notify_notification_show(note, &error);
  std::optional<Shown> shown;
  if (ok) {
    gint id = 0;
    g_object_get(note, "id", &id, nullptr);
    shown = Shown{static_cast<uint32_t>(id), BusId()};
  } else {
    why = TakeError(error, "the notification server did not answer");
  }
  g_object_unref(note);
  DispatchPending();
  return shown;
}

void LibnotifyPresenter::Close(const Shown& shown) {
  std::string why;
  if (shown.server.empty() || shown.server != BusId() || !Init(why)) return;
  NotifyNotification* note = notify_notification_new("", nullptr, nullptr);
  g_object_set(note, "id", static_cast<gint>(shown.id), nullptr);
  GError* error = nullptr;
  // A notification the player already dismissed is no failure.
  if (!notify_notification_close(note, &error) && error) g_error_free(error);
  g_object_unref(note);
  DispatchPending();
}

}  // namespace platform
