#include "host/LocalNotificationHost.h"

#include <ctime>

namespace tolvik {

const char* const kDefaultNotificationSound = "default";

namespace {

int machineUtcOffset() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

LocalNotificationHost& LocalNotificationHost::instance() {
  static LocalNotificationHost host;
  return host;
}

LocalNotificationHost::LocalNotificationHost() { reset(); }

int64_t LocalNotificationHost::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

void LocalNotificationHost::reset() {
  clock_ = nullptr;
  utcOffset_ = machineUtcOffset();
  firstWeekday_ = 0;
  scheduled.clear();
  badge = 0;
  registeredTypes = 0;
}

}  // namespace tolvik
