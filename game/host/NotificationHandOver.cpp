#include "host/NotificationHandOver.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "host/DesktopNotifications.h"
#include "platform/StoredFile.h"
#include "platform/host/UserFolders.h"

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

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Why the timer's run does not act on `path`; "" when it is a regular file
// right inside `folder`, named as a hand-over file is. Nothing is followed:
// neither a link in the file's place nor one in the folder's.
std::string notActedOn(const std::string& path, const std::string& folder) {
  if (folder.empty() || folder.front() != '/' || folder.back() != '/') return "the hand-over folder is not known";
  if (path.compare(0, folder.size(), folder) != 0) return "it is not in the hand-over folder " + folder;
  const std::string name = path.substr(folder.size());
  if (name.find('/') != std::string::npos || !endsWith(name, kHandedNotificationEnd) ||
      name.size() == sizeof kHandedNotificationEnd - 1) {
    return "it is not a hand-over file's name in " + folder;
  }
  struct stat info {};
  if (::lstat(folder.substr(0, folder.size() - 1).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return "the hand-over folder " + folder + " is not a folder";
  }
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : std::string(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return S_ISLNK(info.st_mode) ? "it is a link" : "it is not a regular file";
  return "";
}

}  // namespace

std::string userHandOverFolder() { return gx::host::xdgFolder("XDG_DATA_HOME", ".local/share") + kHandOverFolderName; }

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
  // Within what the timer's run reads back; whole or not at all: a reader
  // never finds half a file.
  const std::string over = gx::storedFileOverBound(gx::StoredFileKind::kHandedNotification, length);
  bool written = false;
  if (!over.empty()) {
    gx::log("local notifications: \"%s\" is not written: %s", path.c_str(), over.c_str());
  } else {
    written = gx::writeStoredFile(path, std::string(data, length), 0600, sync);
    if (!written) gx::log("local notifications: \"%s\" cannot be written (%s)", path.c_str(), std::strerror(errno));
  }
  g_free(data);
  g_key_file_free(file);
  return written;
}

bool claimHandedNotification(const std::string& path) { return ::unlink(path.c_str()) == 0; }

Taken takeHandedNotification(const std::string& path, HandedNotification* notification) {
  std::string text;
  const gx::StoredFileRead stored = gx::readStoredFile(path, gx::StoredFileKind::kHandedNotification, &text);
  if (stored.missing()) return Taken::kGone;
  if (stored.failed()) {
    // Not readable this moment: neither shown nor removed.
    gx::log("local notifications: \"%s\" %s; it is left as it is", path.c_str(), stored.reason.c_str());
    return Taken::kNoNotification;
  }
  if (stored.refused()) {
    // Not a notification of ours: neither shown nor removed.
    gx::log("local notifications: \"%s\" is refused (%s); it is left as it is", path.c_str(), stored.reason.c_str());
    return Taken::kNoNotification;
  }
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
  if (!read) {
    gx::log("local notifications: \"%s\" holds no notification; it is left as it is", path.c_str());
    return Taken::kNoNotification;
  }
  // Whoever removes the file shows it; the game may have done so since the read.
  return claimHandedNotification(path) ? Taken::kNotification : Taken::kGone;
}

int showHandedNotification(const std::string& path, const std::string& folder) {
  const std::string refusal = notActedOn(path, folder);
  if (!refusal.empty()) {
    gx::log("local notifications: \"%s\" is not shown: %s; it is left as it is", path.c_str(), refusal.c_str());
    return 2;
  }
  HandedNotification notification;
  switch (takeHandedNotification(path, &notification)) {
    case Taken::kGone:
      gx::log("local notifications: the game showed \"%s\" already", path.c_str());
      return 0;
    case Taken::kNoNotification:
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
