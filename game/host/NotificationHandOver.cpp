#include "host/NotificationHandOver.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "host/DesktopNotifications.h"
#include "platform/StoredFile.h"

namespace tolvik::desktop {

namespace {

const char kGroup[] = "Notification";
// The run waits this long at most for the desktop's two answers.
constexpr int kShowBoundMs = 5000;

std::string keyText(GKeyFile* file, const char* key) {
  gchar* value = g_key_file_get_string(file, kGroup, key, nullptr);
  std::string text = value ? value : "";
  g_free(value);
  return text;
}

}  // namespace

bool writeHandedNotification(const std::string& path, const HandedNotification& notification, bool sync) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && g_mkdir_with_parents(path.substr(0, slash).c_str(), 0700) != 0) {
    gx::log("local notifications: the folder of \"%s\" cannot be made (%s)", path.c_str(), std::strerror(errno));
    return false;
  }
  GKeyFile* file = g_key_file_new();
  // Key files carry UTF-8 only; the desktop would mend the text the same way.
  g_key_file_set_string(file, kGroup, "Summary", validUtf8(notification.summary).c_str());
  g_key_file_set_string(file, kGroup, "Body", validUtf8(notification.body).c_str());
  g_key_file_set_string(file, kGroup, "Sound", validUtf8(notification.soundFile).c_str());
  g_key_file_set_integer(file, kGroup, "Badge", notification.badge);
  gsize length = 0;
  gchar* data = g_key_file_to_data(file, &length, nullptr);
  // Whole or not at all: a reader never finds half a file.
  const bool written = gx::writeStoredFile(path, std::string(data, length), 0600, sync);
  if (!written) gx::log("local notifications: \"%s\" cannot be written (%s)", path.c_str(), std::strerror(errno));
  g_free(data);
  g_key_file_free(file);
  return written;
}

bool claimHandedNotification(const std::string& path) { return ::unlink(path.c_str()) == 0; }

Taken takeHandedNotification(const std::string& path, HandedNotification* notification) {
  std::string text;
  const gx::StoredFileRead stored = gx::readStoredFile(path, gx::StoredFileKind::kHandedNotification, &text);
  if (stored.missing()) return Taken::kGone;
  if (stored.refused()) {
    // Not ours to keep either: a file that is no notification goes.
    gx::log("local notifications: \"%s\" is refused (%s)", path.c_str(), stored.reason.c_str());
    ::unlink(path.c_str());
    return Taken::kNoNotification;
  }
  // Whoever removes the file shows it; the game may have done so since the read.
  if (!claimHandedNotification(path)) return Taken::kGone;
  GKeyFile* file = g_key_file_new();
  const bool read = g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr) &&
                    g_key_file_has_key(file, kGroup, "Body", nullptr);
  if (read) {
    notification->summary = keyText(file, "Summary");
    notification->body = keyText(file, "Body");
    notification->soundFile = keyText(file, "Sound");
    notification->badge = g_key_file_get_integer(file, kGroup, "Badge", nullptr);
  }
  g_key_file_free(file);
  return read ? Taken::kNotification : Taken::kNoNotification;
}

int showHandedNotification(const std::string& path) {
  HandedNotification notification;
  switch (takeHandedNotification(path, &notification)) {
    case Taken::kGone:
      gx::log("local notifications: the game showed \"%s\" already", path.c_str());
      return 0;
    case Taken::kNoNotification:
      gx::log("local notifications: \"%s\" holds no notification", path.c_str());
      return 1;
    case Taken::kNotification:
      break;
  }
  NotificationService service;
  service.show({notification.summary, notification.body, notification.soundFile, notification.badge});
  runMainContextWhile([&service] { return service.unanswered() > 0; }, kShowBoundMs);
  return 0;
}

}  // namespace tolvik::desktop
