#pragma once
// The desktop's notification service faked by python3-dbusmock on the session
// bus (the test program runs under dbus-run-session): it answers as a
// notification daemon and writes every call it gets to a log, one line each.
#include <string>

#include "support/DbusMockService.h"

namespace gx::test {

class FakeNotificationService : public DbusMockService {
 public:
  // Starts the fake and waits until it owns its bus name; false (with the reason
  // in `why`) when there is no session bus or no dbusmock.
  bool start(const std::string& logPath, std::string* why) {
    return DbusMockService::start("notification_daemon", "org.freedesktop.Notifications", logPath, why);
  }
};

}  // namespace gx::test
