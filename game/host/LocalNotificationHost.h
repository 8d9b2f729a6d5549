#pragma once
// The system's local-notification scheduler and calendar as the shell sees them,
// with a recording stand-in: scheduled requests are kept, cancelling empties them.
// The clock, the time zone and the first day of the week can be set, so the
// weekday and quiet-window rules can be checked at any chosen moment.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvik {

struct LocalNotificationRequest {
  int64_t fireDate = 0;  // seconds since the epoch
  std::string body;
  std::string sound;  // kDefaultNotificationSound when none was set
  int utcOffset = 0;  // the time zone the request was made in, seconds east of UTC
  int badge = 0;
};

extern const char* const kDefaultNotificationSound;

class LocalNotificationHost {
 public:
  static LocalNotificationHost& instance();

  // Seconds since the epoch; the system clock unless a test sets one.
  int64_t now() const;
  void setClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
  // Seconds east of UTC; the machine's zone at start-up unless set.
  int utcOffset() const { return utcOffset_; }
  void setUtcOffset(int seconds) { utcOffset_ = seconds; }
  // The locale's first day of the week, 0 = Sunday.
  int firstWeekday() const { return firstWeekday_; }
  void setFirstWeekday(int day) { firstWeekday_ = day; }

  void schedule(const LocalNotificationRequest& request) { scheduled.push_back(request); }
  void cancelAll() { scheduled.clear(); }
  void setBadge(int badge) { this->badge = badge; }
  // The kinds of notification the user is asked to allow (1 badge, 2 sound, 4 alert).
  void registerUserNotificationSettings(int types) { registeredTypes = types; }
  // Back to the system clock and zone, nothing scheduled.
  void reset();

  std::vector<LocalNotificationRequest> scheduled;
  int badge = 0;
  int registeredTypes = 0;

 private:
  LocalNotificationHost();
  std::function<int64_t()> clock_;
  int utcOffset_ = 0;
  int firstWeekday_ = 0;
};

}  // namespace tolvik
