#pragma once
// The desktop's notification service (the freedesktop one, through libnotify),
// and the once-a-second tick the local-notification scheduler runs on, on GLib's
// default main context that the frame caller pumps. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace tolvik::desktop {

// Connects on first use under the game's name; false, with one log line for the
// life of the process, when no notification service answers.
bool notificationServiceAnswers(const std::string& appName);

struct NotificationContent {
  std::string summary;
  std::string body;
  std::string soundFile;  // full path; empty: the service's default sound
  int badge = 0;
};

// Shows one notification; an id for closeNotification, 0 when it was refused.
uint64_t showNotification(const NotificationContent& content);
// Takes a shown notification off the desktop; an unknown id does nothing.
void closeNotification(uint64_t id);

// Calls `tick` about once a second from the main context until it returns false.
void everySecond(std::function<bool()> tick);

}  // namespace tolvik::desktop
