#pragma once
// The local-notification scheduler and the calendar the shell sees. Handed-over
// requests wait here and are shown on the desktop at their fire dates while the
// game runs (a once-a-second tick on the main context). When the game goes to
// the background and when it ends, those still waiting are also handed to the
// user's service manager as timers, which show them after the game has ended;
// coming back, cancelling, and the next start take them back. The clock, the
// time zone and the first day of the week can be set, so the weekday,
// quiet-window and firing rules can be checked at any chosen moment.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tolvik {

namespace desktop {
class HandOverWriter;
class NotificationService;
class UserTimers;
}

struct LocalNotificationRequest {
  int64_t fireDate = 0;  // seconds since the epoch
  std::string body;
  std::string sound;  // kDefaultNotificationSound when none was set
  int utcOffset = 0;  // the time zone the request was made in, seconds east of UTC
  int badge = 0;
  // The units of the timer it is handed to ("" while only the game holds it).
  std::string unit;
  // The hand-over that last tried it: one that failed is not tried again until
  // the next.
  unsigned handOverRound = 0;
};

// The longest body a notification shows; a longer one is cut between
// characters and ends in "…", as the alerts' texts do.
constexpr size_t kMaxNotificationBody = 4096;
// Notifications sent to the desktop per pass at most; the rest wait for the
// next pass, a second later.
constexpr size_t kMaxShownPerPass = 16;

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

  // Keeps the request until its fire date (its body cut to the bound).
  void schedule(const LocalNotificationRequest& request);
  // Shows the requests whose fire date has come, earliest first, at most
  // kMaxShownPerPass of them; the tick calls it, tests that move the clock call
  // it themselves.
  void showDue();
  // Drops what waits (stopping the timers it was handed to) and takes what was
  // shown off the desktop.
  void cancelAll();

  // Hands every waiting request not yet handed to the user's service manager,
  // each as a timer at its fire date that runs `program() --show-notification
  // FILE`. The game still shows those that fall due while it runs; whichever
  // comes first takes the file, so each shows once. Never waits, whatever the
  // count: requests are taken a slice of each frame at a time, their files are
  // written on a thread of their own (one sync per batch), and the manager is
  // asked a slice at a time.
  void handOverToSystem();
  // The game ends: shows what is due, hands the rest over and waits for the
  // files and the desktop's answers, two seconds at most in all.
  void handOverAtExit();
  // The game starts: stops the timers an earlier run of this game left and drops
  // their files.
  void takeBackFromSystem();
  // Where the handed requests' files wait: "notifications/" in the writable
  // folder unless set.
  std::string handOverFolder() const;
  void setHandOverFolder(const std::string& folder) { handOverFolder_ = folder; }
  // The program the timers run: this process's own unless set.
  std::string program() const;
  void setProgram(const std::string& path) { program_ = path; }
  // The start of every unit name of this game: "tolvik-notification-" and the
  // game's bundle identifier made safe for a unit name.
  std::string unitPrefix() const;
  // Requests still being handed over: files being written or removed, calls to
  // the service manager on their way.
  size_t pendingWithSystem() const;
  void setBadge(int badge) { this->badge = badge; }
  // The kinds of notification the user is asked to allow (1 badge, 2 sound, 4 alert).
  void registerUserNotificationSettings(int types) { registeredTypes = types; }
  // The summary of every notification: "CFBundleName" of the application info
  // file, else the window's name, else "Tolvik".
  std::string gameName() const;
  // Notifications handed to the desktop that its service has not yet answered
  // nor given up on.
  size_t unansweredOnDesktop() const;
  // Back to the system clock and zone, nothing scheduled or shown, and a fresh
  // start with the desktop's service.
  void reset();

  // Waiting for their fire dates, in the order handed over.
  std::vector<LocalNotificationRequest> scheduled;
  // The desktop's ids of those shown and not yet cancelled.
  std::vector<uint64_t> shown;
  int badge = 0;
  int registeredTypes = 0;

 private:
  LocalNotificationHost();
  ~LocalNotificationHost();
  std::function<int64_t()> clock_;
  int utcOffset_ = 0;
  int firstWeekday_ = 0;
  bool ticking_ = false;
  std::unique_ptr<desktop::NotificationService> desktop_;
  std::unique_ptr<desktop::UserTimers> timers_;
  std::unique_ptr<desktop::HandOverWriter> writer_;
  std::string handOverFolder_;
  std::string program_;
  // The hand-over under way: its round, and what every request of it shares.
  unsigned handOverRound_ = 0;
  bool handingOver_ = false;
  struct Round {
    std::string name, prefix, command;
  } round_;
  // Requests whose timer is not asked for yet (their files being written, or
  // written and waiting their turn), by unit: the fire date, and whether the
  // game showed it meanwhile (then its timer is never asked for).
  struct Writing {
    int64_t fireDate = 0;
    bool shown = false;
  };
  std::unordered_map<std::string, Writing> writing_;
  std::deque<std::string> toStart_;  // written, in the order their timers are asked for
  bool starting_ = false;
  // Units the manager did not take, still to be taken off their requests.
  std::unordered_set<std::string> unhanded_;
  bool sweeping_ = false;
  unsigned generation_ = 0;  // a reset drops the slices of before
  std::mt19937_64 unitRandom_;

  desktop::UserTimers& timers();
  desktop::HandOverWriter& writer();
  std::string handedFile(const std::string& unit) const;
  std::string unitId();
  // One slice of the hand-over; true once every request of the round was taken.
  bool handOverSlice();
  void filesWritten(const std::vector<std::pair<std::string, bool>>& units);
  // Asks for written requests' timers while the slice lasts; true once none waits.
  bool startTimersSlice();
  void handOverAnswered(const std::string& unit, bool started);
  // Takes the units the manager did not take off their requests, in one pass.
  void sweepUnhanded();
  bool anyDue() const;
  // Takes back the file and timer of a request handed over.
  void takeBack(const std::string& unit);
};

}  // namespace tolvik
