#pragma once
// Collects local-notification requests, keeps the quiet windows in which none
// may fire, and hands the collected requests to the system in one batch.
#include <cstdint>
#include <string>
#include <vector>

#include "host/LocalNotificationHost.h"

class KXPushNotificationCenter_iOS {
 public:
  struct DateRange {
    int64_t startDate = 0;
    int64_t endDate = 0;
  };

  static KXPushNotificationCenter_iOS* getInstance();
  // Tests start over with no requests, windows or sound.
  static void destroyInstance();

  void setNotificationSoundName(const char* name);
  void addLocalNotificationAtTime(int64_t date, const char* body);
  void addLocalNotificationSinceTime(int seconds, const char* body);
  // One request per listed weekday ("0,1,2,3,4,5,6" when null or empty).
  void addLocalNotificationAtNextTime(const char* time, const char* body, const char* weekDays);
  void setInvalidNotificationTimeInterval(const char* time, int hours);
  bool isValidTime(int64_t date) const;
  void sortInvalidTime();
  int64_t resetFireDate(int64_t date) const;
  void active();
  void removeAllNotification();

  const std::vector<tolvik::LocalNotificationRequest>& notifications() const { return notifications_; }
  const std::vector<DateRange>& invalidTime() const { return invalidTime_; }

  // "HH:mm:ss" of the date in the host's zone.
  static std::string timeText(int64_t date);
  // Today (of `day`) at the "HH:mm:ss" time; false when the text is no such time.
  static bool dateAtTime(int64_t day, const char* time, int64_t* out);

 private:
  std::vector<tolvik::LocalNotificationRequest> notifications_;
  std::vector<DateRange> invalidTime_;
  std::string soundName_;
};
