#pragma once
// A notification handed to the user's service manager waits in a file of its
// own until its timer runs `tolvik --show-notification FILE`, or until the game,
// still running at its time, shows it itself. Whichever side takes the file
// first shows the notification, so it shows once.
#include <string>

namespace tolvik::desktop {

struct HandedNotification {
  std::string summary;
  std::string body;
  std::string soundFile;  // full path; empty: the service's default sound
  int badge = 0;
};

// The hand-over folder's name inside the user's data folder, and a file's end there.
inline constexpr char kHandOverFolderName[] = "notifications/";
inline constexpr char kHandedNotificationEnd[] = ".notification";
// The hand-over folder as the timer's run finds it: the user's data folder's
// (as the game's writable folder is) with the name above; ends with "/".
std::string userHandOverFolder();

// Writes the file, readable by its owner only, making its folder as needed;
// false (with a log line) when it cannot be written, or when it would pass the
// bound its reader takes. Unless `sync` is false it is on the disk when this
// returns; a batch syncs once for all its files.
bool writeHandedNotification(const std::string& path, const HandedNotification& notification, bool sync = true);
// Takes the file for the game: true when this call removed it, false when the
// timer's run took it first.
bool claimHandedNotification(const std::string& path);
enum class Taken { kNotification, kGone, kNoNotification };
// Takes the file for the timer's run: reads it and, only when it holds a
// notification, removes it. kGone when the game took it first;
// kNoNotification (the file left as it is, said in the log) when it holds none.
Taken takeHandedNotification(const std::string& path, HandedNotification* notification);
// The `--show-notification FILE` run, a process of its own: shows what the file
// holds unless the game took it, waiting a few seconds at most for the desktop.
// It acts only on a regular file right inside `folder` (the path taken as it
// is: no link followed, no "..") with a hand-over file's name; any other path
// is left untouched. The process's status: 0, 1 when the file holds no
// notification, or 2 (with a one-line refusal) for a path it does not act on.
int showHandedNotification(const std::string& path, const std::string& folder);

}  // namespace tolvik::desktop
