#pragma once
// A desktop service faked by python3-dbusmock from one of its templates
// (notification_daemon, upower, logind, ...) on the test program's private
// session bus (the program runs under dbus-run-session). Templates of system
// services are put there too: useSessionBusAsSystemBus() points the system bus
// of the test and of everything it starts at the same private bus. Every call
// the fake gets is written to a log, one line each.
#include <sys/types.h>

#include <string>
#include <vector>

namespace gx::test {

// Sets DBUS_SYSTEM_BUS_ADDRESS to the session bus's address; false without one.
bool useSessionBusAsSystemBus();

class DbusMockService {
 public:
  DbusMockService() = default;
  ~DbusMockService() { stop(); }
  DbusMockService(const DbusMockService&) = delete;
  DbusMockService& operator=(const DbusMockService&) = delete;

  // Starts the template and waits until `busName` has an owner; false (with the
  // reason in `why`) without a session bus or dbusmock. `parameters` is the
  // template's JSON object, empty for none.
  bool start(const std::string& templateName, const std::string& busName, const std::string& logPath,
             std::string* why, const std::string& parameters = "");
  void stop();

  // Calls a method on the fake and waits for the reply; `arguments` is a GVariant
  // text ("('backlight', 'intel', uint32 3)"), empty for none. False, with the
  // error in `error`, when the call fails.
  bool call(const std::string& path, const std::string& interface, const std::string& method,
            const std::string& arguments, std::string* error = nullptr) const;

  // The calls logged so far, without their time stamps ("Notify \"app\" 0 ...").
  std::vector<std::string> calls() const;
  // Only the calls of one method.
  std::vector<std::string> calls(const std::string& method) const;

 private:
  pid_t pid_ = 0;
  std::string busName_;
  std::string log_;
};

}  // namespace gx::test
