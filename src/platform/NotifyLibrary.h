#pragma once

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <string>

namespace platform {

// libnotify and the GLib calls the desktop notifications make, loaded when the first
// notification is shown instead of with the program, whose start would otherwise wait for GLib,
// GIO and their libraries to load.
class NotifyLibrary {
 public:
  // The library, loaded on the first call; null, with the reason, when it cannot be. Safe on
  // any thread.
  static const NotifyLibrary* Get(std::string& why);

  decltype(&::notify_init) init = nullptr;
  decltype(&::notify_uninit) uninit = nullptr;
  decltype(&::notify_notification_new) notificationNew = nullptr;
  decltype(&::notify_notification_set_app_name) setAppName = nullptr;
  decltype(&::notify_notification_set_urgency) setUrgency = nullptr;
  decltype(&::notify_notification_show) show = nullptr;
  decltype(&::notify_notification_close) close = nullptr;
  decltype(&::g_bus_get_sync) busGetSync = nullptr;
  decltype(&::g_dbus_connection_set_exit_on_close) setExitOnClose = nullptr;
  decltype(&::g_dbus_connection_get_guid) connectionGuid = nullptr;
  decltype(&::g_object_unref) objectUnref = nullptr;
  decltype(&::g_object_get) objectGet = nullptr;
  decltype(&::g_object_set) objectSet = nullptr;
  decltype(&::g_error_free) errorFree = nullptr;
  decltype(&::g_main_context_iteration) mainContextIteration = nullptr;
};

}  // namespace platform
