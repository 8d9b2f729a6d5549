/*
 * Requests gather in notifications_ and reach the host only in active(), which sorts them, passes
 * those inside a window of invalidTime_ through resetFireDate() and numbers their badges. Windows
 * are looked at only then, so they may be set after the requests they affect, while the sound is
 * copied into each request as it is added and must be set first. Days and times of day follow the
 * host's UTC offset.
 */
#include "notify/KXPushNotificationCenterIOS.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/Log.h"

namespace {

std::unique_ptr<KXPushNotificationCenter_iOS>& pushCenterSlot() {
  static std::unique_ptr<KXPushNotificationCenter_iOS> center;
  return center;
}

tolvik::LocalNotificationHost& pushHost() { return tolvik::LocalNotificationHost::instance(); }

// Plain division rounds toward zero, which would put moments before 1970 in the wrong day: -1 /
// 86400 is 0, the floor is -1.
int64_t pushFloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Seconds since midnight of the date's local day, and the local day's midnight.
int64_t pushLocalMidnight(int64_t date) {
  // The offset is added so that days are cut at local midnight, then taken off again: with an
  // offset of 3600, date 82800 is local 86400, the start of day 1, and comes back as 82800.
  const int64_t local = date + pushHost().utcOffset();
  return pushFloorDiv(local, 86400) * 86400 - pushHost().utcOffset();
}

// 0 = Sunday.
int pushLocalWeekday(int64_t date) {
  const int64_t days = pushFloorDiv(date + pushHost().utcOffset(), 86400);
  return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

}  // namespace

KXPushNotificationCenter_iOS* KXPushNotificationCenter_iOS::getInstance() {
  if (!pushCenterSlot()) pushCenterSlot().reset(new KXPushNotificationCenter_iOS());
  return pushCenterSlot().get();
}

void KXPushNotificationCenter_iOS::destroyInstance() { pushCenterSlot().reset(); }

std::string KXPushNotificationCenter_iOS::timeText(int64_t date) {
  const int64_t seconds = date - pushLocalMidnight(date);
  char text[16];
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

bool KXPushNotificationCenter_iOS::dateAtTime(int64_t day, const char* time, int64_t* out) {
  int h = -1, m = -1, s = -1;
  char tail = 0;
  // The trailing %c catches leftover text: "12:30:00x" converts four items and "12:30" two, and
  // only three pass. On failure *out is left as it was.
  if (!time || std::sscanf(time, "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3 || h < 0 || h > 23 || m < 0 || m > 59 ||
      s < 0 || s > 59) {
    return false;
  }
  *out = pushLocalMidnight(day) + h * 3600 + m * 60 + s;
  return true;
}

void KXPushNotificationCenter_iOS::setNotificationSoundName(const char* name) {
  if (!name) return;
  soundName_ = std::string(name) + ".caf";
}

void KXPushNotificationCenter_iOS::addLocalNotificationAtTime(int64_t date, const char* body) {
  tolvik::LocalNotificationRequest request;
  request.fireDate = date;
  request.body = body ? body : "";
  request.sound = soundName_.empty() ? tolvik::kDefaultNotificationSound : soundName_;
  request.utcOffset = pushHost().utcOffset();
  notifications_.push_back(request);
}

void KXPushNotificationCenter_iOS::addLocalNotificationSinceTime(int seconds, const char* body) {
  addLocalNotificationAtTime(pushHost().now() + seconds, body);
}

void KXPushNotificationCenter_iOS::addLocalNotificationAtNextTime(const char* time, const char* body,
                                                                  const char* weekDays) {
  const std::string days = weekDays && *weekDays ? weekDays : "0,1,2,3,4,5,6";
  const int64_t now = pushHost().now();
  int64_t target = 0;
  if (!dateAtTime(now, time, &target)) {
    gx::log("addLocalNotificationAtNextTime: \"%s\" is not a time of day (HH:mm:ss)", time ? time : "(null)");
    return;
  }
  // today runs from 1 to 7 and w from 0, both counted from the host's first weekday. On a
  // Wednesday with firstWeekday() 0, today is 4: w = 1 gives -2, so 5 days on; w = 3 gives 0,
  // which means today if the time is still ahead, else a week later.
  const int today = (pushLocalWeekday(now) - pushHost().firstWeekday() + 7) % 7 + 1;
  size_t at = 0;
  while (at <= days.size()) {
    size_t comma = days.find(',', at);
    if (comma == std::string::npos) comma = days.size();
    const int w = std::atoi(days.substr(at, comma - at).c_str());
    int offset = w - today + 1;
    if (offset < 0) offset += 7;
    if (offset == 0) offset = now < target ? 0 : 7;
    addLocalNotificationAtTime(target + int64_t(offset) * 86400, body);
    at = comma + 1;
  }
}

void KXPushNotificationCenter_iOS::setInvalidNotificationTimeInterval(const char* time, int hours) {
  int64_t start = 0;
  if (!dateAtTime(pushHost().now(), time, &start)) {
    gx::log("setInvalidTime: \"%s\" is not a time of day (HH:mm:ss)", time ? time : "(null)");
    return;
  }
  invalidTime_.push_back({start, start + int64_t(hours) * 3600});
  sortInvalidTime();
  gx::log("setInvalidTime");
}

bool KXPushNotificationCenter_iOS::isValidTime(int64_t date) const {
  // Zero-padded texts of fixed width compare as strings in time order. Both ends belong to the
  // window: 13:00:00 for 2 hours bars 13:00:00 through 15:00:00.
  const std::string text = timeText(date);
  for (const DateRange& range : invalidTime_) {
    // Only the time of day counts; a window past midnight matches nothing.
    if (text >= timeText(range.startDate) && text <= timeText(range.endDate)) return false;
  }
  return true;
}

void KXPushNotificationCenter_iOS::sortInvalidTime() {
  std::stable_sort(invalidTime_.begin(), invalidTime_.end(),
                   [](const DateRange& a, const DateRange& b) { return a.endDate < b.endDate; });
}

int64_t KXPushNotificationCenter_iOS::resetFireDate(int64_t date) const {
  int64_t result = pushHost().now();
  const std::string dateText = timeText(date);
  for (const DateRange& range : invalidTime_) {
    const std::string endText = timeText(range.endDate);
    if (endText < dateText) continue;
    int64_t candidate = 0;
    dateAtTime(date, endText.c_str(), &candidate);
    result = candidate;
    if (isValidTime(candidate)) {
      gx::log("break");
      return candidate;
    }
  }
  return result;
}

void KXPushNotificationCenter_iOS::active() {
  std::vector<tolvik::LocalNotificationRequest> batch = notifications_;
  // Badges count up 1, 2, 3 in the order of the requested times; equal times keep the order they
  // were added in.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const tolvik::LocalNotificationRequest& a, const tolvik::LocalNotificationRequest& b) {
                     return a.fireDate < b.fireDate;
                   });
  int badge = 0;
  for (tolvik::LocalNotificationRequest& request : batch) {
    if (!isValidTime(request.fireDate)) request.fireDate = resetFireDate(request.fireDate);
    request.badge = ++badge;
    pushHost().schedule(request);
  }
  // Without this a second active() would schedule the same requests again. The windows and the
  // sound stay.
  notifications_.clear();
}

// Requests still waiting in notifications_ are untouched and go out with the next active().
void KXPushNotificationCenter_iOS::removeAllNotification() {
  pushHost().cancelAll();
  pushHost().setBadge(0);
}
