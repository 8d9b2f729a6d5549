#pragma once
// The desktop's notification service faked by python3-dbusmock on the session
// bus (the test program runs under dbus-run-session): it answers as a
// notification daemon and writes every call it gets to a log, one line each.
#include <sys/types.h>

#include <string>
#include <vector>

namespace gx::test {

class FakeNotificationService {
 public:
  FakeNotificationService() = default;
  ~FakeNotificationService() { stop(); }
  FakeNotificationService(const FakeNotificationService&) = delete;
  FakeNotificationService& operator=(const FakeNotificationService&) = delete;

  // Starts the fake and waits until it owns its bus name; false (with the reason
  // in `why`) when there is no session bus or no dbusmock.
  bool start(const std::string& logPath, std::string* why);
  void stop();

  // The calls logged so far, without their time stamps ("Notify \"app\" 0 ...").
  std::vector<std::string> calls() const;
  // Only the calls of one method.
  std::vector<std::string> calls(const std::string& method) const;

 private:
  pid_t pid_ = 0;
  std::string log_;
};

}  // namespace gx::test
