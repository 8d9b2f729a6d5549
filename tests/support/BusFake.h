#pragma once
// A fake desktop service on the test's session bus (the test program runs under
// dbus-run-session): a process of its own that owns a bus name and writes every
// call it gets to a log, one line each ("<time> <Method> <arguments>"). The
// fakes are python3-dbusmock's templates and tests/support/silent_dbus_service.py,
// whose silent methods take calls and never answer. Templates of system services
// (upower, logind) go on the same private bus: useSessionBusAsSystemBus() points
// the system bus of the test and of everything it starts there.
#include <sys/types.h>

#include <string>
#include <vector>

namespace gx::test {

// Sets DBUS_SYSTEM_BUS_ADDRESS to the session bus's address; false without one.
bool useSessionBusAsSystemBus();

class BusFake {
 public:
  BusFake() = default;
  ~BusFake() { stop(); }
  BusFake(const BusFake&) = delete;
  BusFake& operator=(const BusFake&) = delete;

  // python3-dbusmock's template for `busName`, with its parameters as JSON ("" for none).
  // Always on the session bus: the user's own service manager answers there, and
  // templates of system services reach the test through useSessionBusAsSystemBus().
  bool startTemplate(const std::string& templateName, const std::string& busName, const std::string& parameters,
                     const std::string& logPath, std::string* why);
  // The silent service ("notifications", "secrets" or "systemd") whose methods named in
  // `silent` (comma-separated, "" for none) never answer.
  bool startSilent(const std::string& kind, const std::string& silent, const std::string& logPath, std::string* why);
  void stop();
  bool running() const { return pid_ > 0; }

  // Calls a method on the fake and waits for the reply; `arguments` is a GVariant
  // text ("('backlight', 'intel', uint32 3)"), empty for none. False, with the
  // error in `error`, when the call fails.
  bool call(const std::string& path, const std::string& interface, const std::string& method,
            const std::string& arguments, std::string* error = nullptr) const;

  // Waits until the fake has logged every call this process sent it before (the
  // product and the test share the process's session bus connection). False
  // when it did not answer.
  bool caughtUp() const;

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
  std::string busName_;
  std::string log_;
};

}  // namespace gx::test
