/*
 * Shows and closes desktop notifications through the function pointers of a NotifyLibrary table.
 * Show goes through Init, which loads the library, prepares the session bus and starts libnotify;
 * once that has worked, initted_ makes further calls return at once. The result pairs the server's
 * id with the bus id, and Close compares that bus id with the present one before it acts. Both
 * drain the queued GLib events before they return.
 */
#include "platform/LibnotifyPresenter.h"

#include "platform/NotifyLibrary.h"

namespace platform {

namespace {

// Signals of the notification server queue up on this thread's main context, which nothing
// else runs.
void DispatchPending(const NotifyLibrary& lib) {
  // FALSE makes each pass non-blocking, so the loop ends as soon as nothing is pending.
  while (lib.mainContextIteration(nullptr, FALSE)) {
  }
}

// Takes ownership of error. The message is copied before the free, as it lives inside the GError;
// the fallback serves when no error was set.
std::string TakeError(const NotifyLibrary& lib, GError* error, const char* fallback) {
  std::string why = error && error->message ? error->message : fallback;
  if (error) lib.errorFree(error);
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
  if (initted_) lib_->uninit();
}

bool LibnotifyPresenter::Load(std::string& why) {
  if (!lib_) lib_ = NotifyLibrary::Get(why);
  return lib_ != nullptr;
}

// A failed attempt leaves initted_ false, so the next call tries the bus and libnotify again.
bool LibnotifyPresenter::Init(std::string& why) {
  if (initted_) return true;
  if (!Load(why)) return false;
  // The session bus is shared with libnotify. GLib ends the whole process when that bus goes
  // away, unless told otherwise: a game must outlive its desktop's bus.
  GError* error = nullptr;
  GDBusConnection* bus = lib_->busGetSync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    why = TakeError(*lib_, error, "no session bus");
    return false;
  }
  lib_->setExitOnClose(bus, FALSE);
  lib_->objectUnref(bus);
  if (!lib_->init("Zentara")) {
    why = "libnotify did not start";
    return false;
  }
  initted_ = true;
  return true;
}

std::string LibnotifyPresenter::BusId() {
  std::string why;
  if (!Load(why)) return {};
  GError* error = nullptr;
  GDBusConnection* bus = lib_->busGetSync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    if (error) lib_->errorFree(error);
    return {};
  }
  // The guid string belongs to the connection, so it is copied before our reference is given back.
  std::string id = lib_->connectionGuid(bus);
  lib_->objectUnref(bus);
  return id;
}

std::optional<NotificationPresenter::Shown> LibnotifyPresenter::Show(const Notification& n,
                                                                     std::string& why) {
  if (!Init(why)) return std::nullopt;
  NotifyNotification* note = lib_->notificationNew(n.title.c_str(), n.body.c_str(),
                                                   n.icon.empty() ? nullptr : n.icon.c_str());
  lib_->setAppName(note, n.appName.c_str());
  lib_->setUrgency(note, UrgencyOf(n.urgency));
  GError* error = nullptr;
  bool ok = lib_->show(note, &error);
  std::optional<Shown> shown;
  if (ok) {
    gint id = 0;
    lib_->objectGet(note, "id", &id, nullptr);
    // The property is a signed gint: an id of 3000000000 arrives as -1294967296, and the cast
    // restores it. Close casts the other way.
    shown = Shown{static_cast<uint32_t>(id), BusId()};
  } else {
    why = TakeError(*lib_, error, "the notification server did not answer");
  }
  lib_->objectUnref(note);
  DispatchPending(*lib_);
  return shown;
}

void LibnotifyPresenter::Close(const Shown& shown) {
  std::string why;
  // BusId is empty without a bus, so an empty server must be refused before comparing, or two
  // unknowns would match.
  if (shown.server.empty() || shown.server != BusId() || !Init(why)) return;
  NotifyNotification* note = lib_->notificationNew("", nullptr, nullptr);
  // Setting the id makes this new object stand for the notification shown earlier, whose own
  // object Show has released.
  lib_->objectSet(note, "id", static_cast<gint>(shown.id), nullptr);
  GError* error = nullptr;
  // A notification the player already dismissed is no failure.
  if (!lib_->close(note, &error) && error) lib_->errorFree(error);
  lib_->objectUnref(note);
  DispatchPending(*lib_);
}

}  // namespace platform
