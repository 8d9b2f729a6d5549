/*
 * Runs a fake D-Bus service as a child process on the session bus, and lets a test call it and
 * read what it logged. Both starters build a command line for start, which succeeds only once that
 * child owns the bus name. The process id, bus name and log path are the state the methods share:
 * call sends to the name, and calls reads the log. A start first stops the child before it, as one
 * object runs one child at a time.
 */
#include "support/BusFake.h"

#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/EnvironmentMissing.h"

extern char** environ;

namespace gx::test {

namespace {

// The process that owns `name` on the bus; 0 while nobody does.
pid_t busNameOwner(GDBusConnection* bus, const std::string& name) {
  // A name without an owner brings an error, and a silent bus a timeout after 2 seconds. Both
  // leave the reply null and the pid 0, so callers cannot tell them apart.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                                g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(u)"),
                                                G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  guint32 pid = 0;
  if (reply) {
    g_variant_get(reply, "(u)", &pid);
    g_variant_unref(reply);
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

// Call this before anything connects to the system bus, since the address is read on connecting.
// Without a session bus it returns false and changes nothing.
bool useSessionBusAsSystemBus() {
  const char* session = getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!session || !*session) return false;
  setenv("DBUS_SYSTEM_BUS_ADDRESS", session, 1);
  return true;
}

bool BusFake::startTemplate(const std::string& templateName, const std::string& busName,
                            const std::string& parameters, const std::string& logPath, std::string* why) {
  std::vector<std::string> argv = {"/usr/bin/python3", "-m", "dbusmock", "--session", "--template", templateName,
                                   "-l", logPath};
  if (!parameters.empty()) {
    argv.push_back("-p");
    argv.push_back(parameters);
  }
  return start(argv, busName, logPath, why);
}

bool BusFake::startSilent(const std::string& kind, const std::string& silent, const std::string& logPath,
                          std::string* why) {
  // Any kind other than the two named here waits for the notifications name.
  const std::string busName = kind == "secrets"   ? "org.freedesktop.secrets"
                              : kind == "systemd" ? "org.freedesktop.systemd1"
                                                  : "org.freedesktop.Notifications";
  return start({"/usr/bin/python3", std::string(TOLVIK_SOURCE_DIR) + "/tests/support/silent_dbus_service.py", kind,
                logPath, "--silent", silent},
               busName, logPath, why);
}

bool BusFake::start(std::vector<std::string> argv, const std::string& busName, const std::string& logPath,
                    std::string* why) {
  // Must come before busName_ changes: stop waits for the old child to leave the old name.
  stop();
  busName_ = busName;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) {
    *why = "no session bus (run the program under dbus-run-session)";
    return false;
  }
  std::vector<char*> args;
  // The pointers reach into argv's strings, so argv must stay unchanged until the spawn. The null
  // ends the list, as posix_spawn requires.
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  bool owned = false;
  // Debian's interpreter: the one dbusmock and dbus-python are installed for.
  if (posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), environ) == 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
    while (!owned && std::chrono::steady_clock::now() < end) {
      int status = 0;
      // The child has already ended, and this call has reaped it. Clearing pid_ keeps stop from
      // signalling an id the system may have given to another process.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      // The name may still show a fake stopped just before (the bus hears of
      // its end on its own time): only this process owning it counts.
      owned = busNameOwner(bus, busName) == pid_;
      if (!owned) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  g_object_unref(bus);
  if (!owned) {
    *why = argv[1] + " did not come up on the session bus as " + busName;
    stop();
    return false;
  }
  log_ = logPath;
  return true;
}

void BusFake::stop() {
  // Makes a second stop harmless, and keeps kill from getting 0 or a negative id, which would
  // signal a whole process group.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Off the bus before the next fake or test starts: a call to the name must
  // never reach the process that is gone.
  if (GDBusConnection* bus = !busName_.empty() ? g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr) : nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
    while (busNameOwner(bus, busName_) == pid_ && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    g_object_unref(bus);
  }
  // Cleared last, because the wait above compares the name's owner with it.
  pid_ = 0;
}

bool BusFake::caughtUp() const {
  // The bus keeps the order of one connection's messages, and the fake takes
  // them one at a time: once it answers this, it has logged all sent before.
  return call("/", "org.freedesktop.DBus.Peer", "Ping", "");
}

// The arguments are a tuple in GVariant text form, such as "('abc', 5)"; an empty string sends
// none. Text that does not parse fails before the bus is used. True means that a reply came within
// 5 seconds, whatever it holds, and the error text is optional.
bool BusFake::call(const std::string& path, const std::string& interface, const std::string& method,
                           const std::string& arguments, std::string* error) const {
  GError* failure = nullptr;
  GVariant* parameters = nullptr;
  if (!arguments.empty()) {
    parameters = g_variant_parse(nullptr, arguments.c_str(), nullptr, nullptr, &failure);
    if (!parameters) {
      if (error) *error = failure->message;
      g_error_free(failure);
      return false;
    }
  }
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  GVariant* reply = bus ? g_dbus_connection_call_sync(bus, busName_.c_str(), path.c_str(), interface.c_str(),
                                                      method.c_str(), parameters, nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                      5000, nullptr, &failure)
                        : nullptr;
  if (!bus && parameters) g_variant_unref(g_variant_ref_sink(parameters));
  if (bus) g_object_unref(bus);
  if (reply) g_variant_unref(reply);
  if (failure) {
    if (error) *error = failure->message;
    g_error_free(failure);
  }
  return reply != nullptr;
}

// Drops each line's first word, up to the first space: "12.5 Ping 1" becomes "Ping 1". Lines
// without a space are skipped, and a log that cannot be opened gives an empty list.
std::vector<std::string> BusFake::calls() const {
  std::vector<std::string> lines;
  std::ifstream in(log_);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    if (space != std::string::npos) lines.push_back(line.substr(space + 1));
  }
  return lines;
}

std::vector<std::string> BusFake::calls(const std::string& method) const {
  std::vector<std::string> picked;
  for (const std::string& call : calls()) {
    // The space after the name keeps a longer method out: "Get" picks "Get 1" but not "GetAll 1".
    // A call logged without arguments matches as a whole.
    if (call == method || call.compare(0, method.size() + 1, method + " ") == 0) picked.push_back(call);
  }
  return picked;
}

}  // namespace gx::test
