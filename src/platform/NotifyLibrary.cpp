/*
 * Resolves the libnotify, GObject, GIO and GLib functions the notifications use into one table,
 * which is built on the first Get and shared from then on. Get returns null if even one name was
 * not found, so callers need not check single pointers.
 */
#include "platform/NotifyLibrary.h"

#include "platform/LibraryLoader.h"

namespace platform {

namespace {

LoadedLibrary<NotifyLibrary> Load() {
  LoadedLibrary<NotifyLibrary> out;
  // Its GLib and GIO come with it, so their functions are looked up through it too.
  LibraryLoader so("libnotify.so.4");
  NotifyLibrary& n = out.table;
  so.Find(n.init, "notify_init");
  so.Find(n.uninit, "notify_uninit");
  so.Find(n.notificationNew, "notify_notification_new");
  so.Find(n.setAppName, "notify_notification_set_app_name");
  so.Find(n.setUrgency, "notify_notification_set_urgency");
  so.Find(n.show, "notify_notification_show");
  so.Find(n.close, "notify_notification_close");
  so.Find(n.busGetSync, "g_bus_get_sync");
  so.Find(n.setExitOnClose, "g_dbus_connection_set_exit_on_close");
  so.Find(n.connectionGuid, "g_dbus_connection_get_guid");
  so.Find(n.objectUnref, "g_object_unref");
  so.Find(n.objectGet, "g_object_get");
  so.Find(n.objectSet, "g_object_set");
  so.Find(n.errorFree, "g_error_free");
  so.Find(n.mainContextIteration, "g_main_context_iteration");
  out.ok = so.Done(out.why);
  return out;
}

}  // namespace

const NotifyLibrary* NotifyLibrary::Get(std::string& why) {
  // Holds the outcome for the rest of the process, failure included: installing the library later
  // has no effect until a restart.
  static const LoadedLibrary<NotifyLibrary> loaded = Load();
  return loaded.Get(why);
}

}  // namespace platform
