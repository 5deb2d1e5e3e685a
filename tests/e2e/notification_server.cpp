/*
 * Runs a private dbus-daemon and, on a thread of its own, a GLib main loop that answers
 * notification calls and records them. Start waits for the daemon's socket, launches Serve and
 * blocks until it reports ready or failed. From then on OnMethodCall appends to the lists while
 * the test thread reads or waits for them, with mutex_ guarding the shared state and changed_
 * announcing each change. Stop undoes this in order: the loop quits, the thread is joined, the
 * GLib objects are released and the daemon is killed.
 */
#include "notification_server.h"

#include <gio/gio.h>

#include <chrono>
#include <filesystem>

namespace e2e {

namespace {

// The interface in the XML below has the same name, and the two have to stay equal for clients to
// reach the methods.
constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The methods a notification client calls.
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// The condition is tested under the lock before any sleep, so an event that came before the call
// counts at once. On a timeout the result is whatever the condition gives at that moment.
template <class F>
bool WaitFor(std::mutex& m, std::condition_variable& cv, double seconds, F done) {
  std::unique_lock<std::mutex> lock(m);
  return cv.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

}  // namespace

bool SessionBusAvailable() {
  return !FindProgram("dbus-daemon").empty();
}

NotificationServer::~NotificationServer() {
  Stop();
}

bool NotificationServer::Start(const std::string& dir, std::string& why, bool busOnly) {
  std::string socket = dir + "/bus";
  address_ = "unix:path=" + socket;
  std::string daemon = FindProgram("dbus-daemon");
  if (daemon.empty() ||
      !bus_.Start(daemon, {"--session", "--nofork", "--nopidfile", "--address=" + address_}, {},
                  dir + "/dbus-daemon.txt")) {
    why = "dbus-daemon did not start";
    return false;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::error_code ec;
  while (!std::filesystem::exists(socket, ec)) {
    // Wait both paces the polling at about 20 ms and notices a daemon that has exited. It returns
    // an optional, so even exit code 0 counts as true here and ends the wait.
    if (std::chrono::steady_clock::now() > deadline || bus_.Wait(0.02)) {
      why = "the private bus never opened: " + ReadFile(dir + "/dbus-daemon.txt");
      return false;
    }
  }
  if (busOnly) return true;
  thread_ = std::thread([this] { Serve(); });
  // Waits for either outcome, so a failure in Serve is reported at once instead of after 30 s.
  // False means that neither came in time.
  bool up = WaitFor(mutex_, changed_, 30, [this] { return ready_ || !failure_.empty(); });
  std::lock_guard<std::mutex> lock(mutex_);
  if (up && ready_) return true;
  why = up ? failure_ : "the notification server did not come up";
  return false;
}

void NotificationServer::Serve() {
  context_ = g_main_context_new();
  // Has to come before the object is registered: GDBus delivers method calls in the context that
  // is the thread's default at registration, which makes OnMethodCall run on this thread.
  g_main_context_push_thread_default(context_);
  loop_ = g_main_loop_new(context_, FALSE);
  GError* error = nullptr;
  // Frees the error after copying its message, so it may run only once. There may be no error at
  // all, for instance when the bus answers that the name is taken; then the text stands alone.
  auto fail = [&](const char* what) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = std::string(what) + (error ? std::string(": ") + error->message : "");
    if (error) g_error_free(error);
    changed_.notify_all();
  };
  // The message bus flag makes GDBus introduce itself to the daemon and get a unique name, which
  // it needs before it can ask for another one.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  // Each step runs only if the one before it worked, so a failure falls through to the check of
  // reply with its first error kept.
  GDBusNodeInfo* info = bus ? g_dbus_node_info_new_for_xml(kInterface, &error) : nullptr;
  static const GDBusInterfaceVTable vtable = {
      &NotificationServer::OnMethodCall, nullptr, nullptr, {}};
  // The object is registered before the name is requested, so a client that sees the name finds
  // the methods behind it.
  guint registration = info ? g_dbus_connection_register_object(bus, kPath, info->interfaces[0],
                                                                &vtable, this, nullptr, &error)
                            : 0;
  GVariant* owned = nullptr;
  if (registration != 0) {
    // 4: DBUS_NAME_FLAG_DO_NOT_QUEUE.
    owned = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "RequestName",
                                        g_variant_new("(su)", kName, 4u), G_VARIANT_TYPE("(u)"),
                                        G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  }
  // Stays 0 if any earlier step failed, which is no valid answer to RequestName, so the one
  // comparison below covers all failures.
  guint32 reply = 0;
  if (owned) {
    g_variant_get(owned, "(u)", &reply);
    g_variant_unref(owned);
  }
  if (reply != 1) {  // 1: the primary owner
    fail(!bus ? "no connection to the private bus" : "the notification name was not taken");
  } else {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ready_ = true;
    }
    changed_.notify_all();
    // Blocks here, serving calls, until Stop quits the loop.
    g_main_loop_run(loop_);
  }
  // Reached after a normal stop and after a failure, so each release checks that its object was
  // made.
  if (registration != 0) g_dbus_connection_unregister_object(bus, registration);
  if (info) g_dbus_node_info_unref(info);
  if (bus) {
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
  }
  g_main_context_pop_thread_default(context_);
}

void NotificationServer::OnMethodCall(GDBusConnection*, const char*, const char*, const char*,
                                      const char* method, GVariant* params,
                                      GDBusMethodInvocation* invocation, void* self) {
  auto* server = static_cast<NotificationServer*>(self);
  std::string name = method;
  if (name == "GetCapabilities") {
    const char* caps[] = {"body", nullptr};
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(^as)", const_cast<char**>(caps)));
  } else if (name == "GetServerInformation") {
    g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(ssss)", "zentara-test", "zentara", "1", "1.2"));
  } else if (name == "Notify") {
    const char *app, *icon, *summary, *body;
    guint32 replaces;
    // The & formats lend strings that belong to params, and the null pointers skip actions, hints
    // and timeout. The record copies the strings, since params may be gone after the call.
    g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, nullptr,
                  nullptr, nullptr);
    uint32_t id;
    {
      std::lock_guard<std::mutex> lock(server->mutex_);
      server->notifications_.push_back({app, replaces, icon, summary, body});
      // A replacing call gets its own id back and uses up no number: after ids 1 and 2, replacing
      // 1 returns 1 and the next new one is 3.
      id = replaces != 0 ? replaces : server->nextId_++;
    }
    server->changed_.notify_all();
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
  } else if (name == "CloseNotification") {
    guint32 id;
    g_variant_get(params, "(u)", &id);
    {
      std::lock_guard<std::mutex> lock(server->mutex_);
      // Recorded whether or not the id was ever handed out, so a test can see stray closes too.
      server->closed_.push_back(id);
    }
    server->changed_.notify_all();
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else {
    g_dbus_method_invocation_return_dbus_error(invocation,
                                               "org.freedesktop.DBus.Error.UnknownMethod", method);
  }
}

// Called by tests and again by the destructor; the second time the thread is no longer joinable,
// the pointers are null and Kill finds no child.
void NotificationServer::Stop() {
  if (thread_.joinable()) {
    if (loop_) {
      g_main_context_invoke(
          context_,
          [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
          },
          loop_);
    }
    thread_.join();
  }
  // Serve uses both objects until it returns, so they are released only after the join.
  if (loop_) g_main_loop_unref(loop_);
  if (context_) g_main_context_unref(context_);
  loop_ = nullptr;
  context_ = nullptr;
  // Comes last so that Serve can still close its connection to a running daemon.
  bus_.Kill();
}

std::vector<NotificationServer::Notify> NotificationServer::notifications() {
  // Returns a copy, which the caller can walk through while the server thread goes on appending.
  std::lock_guard<std::mutex> lock(mutex_);
  return notifications_;
}

std::vector<uint32_t> NotificationServer::closed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return closed_;
}

// Counts from the creation of the server, as the lists are never cleared: to wait for one more
// call after the first, pass 2.
bool NotificationServer::WaitForNotifications(size_t n, double seconds) {
  return WaitFor(mutex_, changed_, seconds, [&] { return notifications_.size() >= n; });
}

bool NotificationServer::WaitForClosed(size_t n, double seconds) {
  return WaitFor(mutex_, changed_, seconds, [&] { return closed_.size() >= n; });
}

}  // namespace e2e
