/*
 * Runs python3-dbusmock's notification template as a child process on the session bus and reads
 * back the calls it logged. The start step spawns the child and asks the bus again and again until
 * the service name has an owner; the stop step ends the child and reaps it. Both share pid_, where
 * 0 means there is no child to end. The log path is stored after a successful start, so the calls
 * can be read from then on.
 */
#include "FakeNotificationService.h"

#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace gx::test {

namespace {

const char kServiceName[] = "org.freedesktop.Notifications";

// A failed call gives no reply and leaves owned at FALSE, so a bus error counts as "not up yet"
// and the caller asks again.
bool nameHasOwner(GDBusConnection* bus) {
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner",
                                                g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  gboolean owned = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  return owned;
}

}  // namespace

bool FakeNotificationService::start(const std::string& logPath, std::string* why) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) {
    *why = "no session bus (run the program under dbus-run-session)";
    return false;
  }
  // Debian's interpreter: the one dbusmock is installed for.
  std::string python = "/usr/bin/python3", m = "-m", module = "dbusmock", templateFlag = "--template",
              name = "notification_daemon", logFlag = "-l", log = logPath;
  // The pointers go into the local strings above, which must outlive the spawn; the null pointer
  // ends the list.
  char* argv[] = {python.data(), m.data(), module.data(), templateFlag.data(), name.data(), logFlag.data(),
                  log.data(), nullptr};
  bool owned = false;
  if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) == 0) {
    // 200 rounds with a sleep of 50 ms give the child about ten seconds, plus the time of the bus
    // calls.
    for (int i = 0; i < 200 && !owned; ++i) {
      int status = 0;
      // A child that has already exited is reaped here; clearing pid_ keeps stop() from signalling
      // a process id that may belong to another process by then.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      owned = nameHasOwner(bus);
      if (!owned) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  g_object_unref(bus);
  if (!owned) {
    *why = "python3-dbusmock did not come up on the session bus";
    stop();
    return false;
  }
  log_ = logPath;
  return true;
}

void FakeNotificationService::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // The blocking wait reaps the child, so no zombie is left and the service is gone on return.
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

std::vector<std::string> FakeNotificationService::calls() const {
  std::vector<std::string> lines;
  std::ifstream in(log_);
  for (std::string line; std::getline(in, line);) {
    // The first word of a log line is dropped: "12.5 Notify x" becomes "Notify x".
    const size_t space = line.find(' ');
    if (space != std::string::npos) lines.push_back(line.substr(space + 1));
  }
  return lines;
}

std::vector<std::string> FakeNotificationService::calls(const std::string& method) const {
  std::vector<std::string> picked;
  // The space in the comparison makes it match the whole name: "Notify" does not pick "NotifyAll
  // x".
  for (const std::string& call : calls())
    if (call.compare(0, method.size() + 1, method + " ") == 0) picked.push_back(call);
  return picked;
}

}  // namespace gx::test
