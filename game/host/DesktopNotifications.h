#pragma once
// The desktop's notification service (the freedesktop one on the session bus),
// and the once-a-second tick the local-notification scheduler runs on, on GLib's
// default main context that the frame caller pumps. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct _GError;

namespace tolvik::desktop {

struct NotificationContent {
  std::string summary;  // plain text: the game's name; also the sending application's name
  std::string body;     // plain text
  std::string soundFile;  // full path; empty: the service's default sound
  int badge = 0;
};

// Speaks to the service without ever making the frame wait: every call goes out
// asynchronously with a bound of two seconds, and its answer comes back through
// the default main context. The first notification asks the service what it
// can do (whether it reads markup); notifications wait for that answer, then go
// out. A service that does not answer within the bound is absent for that call:
// what waited on it is dropped with one log line, and the next notification asks
// again. No service on the bus at all is said once, and nothing is sent after.
class NotificationService {
 public:
  NotificationService();
  // Answers still on their way change nothing once the service is gone.
  ~NotificationService();
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;

  // Sends one; an id for close, never 0.
  uint64_t show(const NotificationContent& content);
  // Takes one off the desktop: at once, or as soon as the service said which it
  // is. An unknown id does nothing.
  void close(uint64_t id);
  // Notifications not yet answered by the service nor given up.
  size_t unanswered() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Text a D-Bus string can carry: each byte of an invalid UTF-8 sequence, and
// each NUL, becomes U+FFFD.
std::string validUtf8(const std::string& text);
// The body as sent: valid UTF-8, escaped as markup where the service reads markup.
std::string notificationBody(const std::string& text, bool serviceReadsMarkup);

// A bus call the service took and did not answer within its bound, as against
// one to a service that is not there.
bool callUnanswered(const _GError* error);

// Calls `tick` about once a second from the main context until it returns false.
void everySecond(std::function<bool()> tick);
// Work done a slice at a time, so no frame waits for it: `step` is called again
// and again while the main context's slice lasts (a few milliseconds of every
// frame, shared by everything done this way). True once a step said it is done.
bool runSlice(const std::function<bool()>& step);
// Calls `slice` from the main context every few milliseconds until it returns true.
void everyFewMilliseconds(std::function<bool()> slice);
// Runs the main context while `busy` holds, `boundMs` at most: for a process
// about to end (or one that only shows a notification), never for a frame.
void runMainContextWhile(const std::function<bool()>& busy, int boundMs);

}  // namespace tolvik::desktop
