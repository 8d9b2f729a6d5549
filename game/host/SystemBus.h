#pragma once
// The system bus, where the desktop's power and login services live. The
// connection is made without waiting, on GLib's default main context (which the
// frame caller pumps), and shared by the host services that use it. Main thread
// only.
#include <functional>

typedef struct _GDBusConnection GDBusConnection;

namespace tolvik::desktop {

// The bound on each call the host makes to a desktop service: a slower service
// counts as absent for that call.
constexpr int kServiceCallTimeoutMs = 2000;

// Calls `ready` with the connection once it is made (at once when it is), or with
// null when there is no system bus (the log says so once).
void withSystemBus(std::function<void(GDBusConnection*)> ready);
// Drops the connection; the next use connects again (tests move between buses).
void closeSystemBus();

}  // namespace tolvik::desktop
