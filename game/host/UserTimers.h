#pragma once
// Timers of the user's service manager (systemd's user instance, on the session
// bus): a transient .timer at a calendar time that starts a transient .service
// running one command, so the command runs after the game has ended. Main
// thread only; answers come back through GLib's default main context, which
// the frame caller pumps.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvik::desktop {

struct UserTimer {
  // The units' name without its suffix ("<name>.timer", "<name>.service"): only
  // characters unit names allow (see unitNamePart).
  std::string name;
  int64_t fireDate = 0;  // seconds since the epoch
  std::string description;
  // The service's command line, run as given: no shell, no variable expansion.
  // The first entry is the program's absolute path.
  std::vector<std::string> command;
};

// Speaks to the manager without ever making the frame wait: each call goes out
// asynchronously with a bound of two seconds. A manager that does not answer in
// time is absent for that call (one log line); no manager on the bus at all is
// said once, and nothing is asked of it after.
class UserTimers {
 public:
  using Answer = std::function<void(bool started)>;

  UserTimers();
  // Answers still on their way are dropped.
  ~UserTimers();
  UserTimers(const UserTimers&) = delete;
  UserTimers& operator=(const UserTimers&) = delete;

  // Asks for the timer and its service. `answer` hears true once the manager
  // took them, false when it refused, did not answer or is not there; always
  // later from the main context, never from inside this call.
  void start(const UserTimer& timer, Answer answer);
  // Stops "<name>.timer" (its service then never runs). A unit that is gone
  // already is no fault.
  void stop(const std::string& name);
  // Calls not yet answered nor given up.
  size_t pending() const;
  // No manager answers on this bus.
  bool managerMissing() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// A calendar time the manager reads, in UTC: "2031-05-04 10:00:00 UTC".
std::string calendarTime(int64_t fireDate);
// Text made safe for a unit name, one to one: ASCII letters, digits and "." (not
// first) stay, every other byte becomes "_" and two hex digits ("_" itself too).
std::string unitNamePart(const std::string& text);

}  // namespace tolvik::desktop
