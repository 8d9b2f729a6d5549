#include "host/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <map>
#include <utility>

#include "base/Log.h"

namespace tolvik::desktop {

namespace {

enum class Service { Unknown, Answers, Missing };
Service s_service = Service::Unknown;
uint64_t s_lastId = 0;

std::map<uint64_t, NotifyNotification*>& shownNotifications() {
  static std::map<uint64_t, NotifyNotification*> shown;
  return shown;
}

gboolean runTick(gpointer data) {
  auto* tick = static_cast<std::function<bool()>*>(data);
  return (*tick)() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void dropTick(gpointer data) { delete static_cast<std::function<bool()>*>(data); }

}  // namespace

bool notificationServiceAnswers(const std::string& appName) {
  if (s_service == Service::Unknown) {
    // libnotify keeps one connection to the session bus for the process.
    char* name = nullptr;
    const bool answers = (notify_is_initted() || notify_init(appName.c_str())) &&
                         notify_get_server_info(&name, nullptr, nullptr, nullptr);
    g_free(name);
    s_service = answers ? Service::Answers : Service::Missing;
    if (!answers) gx::log("local notifications: no desktop notification service answers; none will be shown");
  }
  return s_service == Service::Answers;
}

uint64_t showNotification(const NotificationContent& content) {
  NotifyNotification* notification =
      notify_notification_new(content.summary.c_str(), content.body.c_str(), nullptr);
  if (!content.soundFile.empty())
    notify_notification_set_hint(notification, "sound-file", g_variant_new_string(content.soundFile.c_str()));
  notify_notification_set_hint(notification, "x-tolvik-badge", g_variant_new_int32(content.badge));
  GError* error = nullptr;
  if (!notify_notification_show(notification, &error)) {
    gx::log("local notifications: the desktop refused one (%s)", error ? error->message : "no reason given");
    g_clear_error(&error);
    g_object_unref(notification);
    return 0;
  }
  shownNotifications()[++s_lastId] = notification;
  return s_lastId;
}

void closeNotification(uint64_t id) {
  auto found = shownNotifications().find(id);
  if (found == shownNotifications().end()) return;
  NotifyNotification* notification = found->second;
  shownNotifications().erase(found);
  GError* error = nullptr;
  // One the user dismissed already is gone: the service's complaint changes nothing.
  notify_notification_close(notification, &error);
  g_clear_error(&error);
  g_object_unref(notification);
}

void everySecond(std::function<bool()> tick) {
  g_timeout_add_seconds_full(G_PRIORITY_DEFAULT, 1, runTick, new std::function<bool()>(std::move(tick)), dropTick);
}

}  // namespace tolvik::desktop
