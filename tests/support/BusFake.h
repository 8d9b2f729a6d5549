#pragma once
// A fake desktop service on the test's session bus (the test program runs under
// dbus-run-session): a process of its own that owns a bus name and writes every
// call it gets to a log, one line each ("<time> <Method> <arguments>"). The
// fakes are python3-dbusmock's templates and tests/support/silent_dbus_service.py,
// whose silent methods take calls and never answer.
#include <sys/types.h>

#include <string>
#include <vector>

namespace gx::test {

class BusFake {
 public:
  BusFake() = default;
  ~BusFake() { stop(); }
  BusFake(const BusFake&) = delete;
  BusFake& operator=(const BusFake&) = delete;

  // python3-dbusmock's template for `busName`, with its parameters as JSON ("" for none).
  // `session` puts a template of a system service on the session bus (where the
  // user's own service manager answers); otherwise the template picks its bus.
  bool startTemplate(const std::string& templateName, const std::string& busName, const std::string& parameters,
                     const std::string& logPath, std::string* why, bool session = false);
  // The silent service ("notifications", "secrets" or "systemd") whose methods named in
  // `silent` (comma-separated, "" for none) never answer.
  bool startSilent(const std::string& kind, const std::string& silent, const std::string& logPath, std::string* why);
  void stop();

  // The calls logged so far, without their time stamps ("Notify \"app\" 0 ...").
  std::vector<std::string> calls() const;
  // Only the calls of one method.
  std::vector<std::string> calls(const std::string& method) const;

 private:
  // Starts the command and waits until it owns `busName`; false (with the reason
  // in `why`) when there is no session bus or the fake never came up.
  bool start(std::vector<std::string> argv, const std::string& busName, const std::string& logPath,
             std::string* why);

  pid_t pid_ = 0;
  std::string log_;
};

}  // namespace gx::test
