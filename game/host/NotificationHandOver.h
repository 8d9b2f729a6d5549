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

// Writes the file, readable by its owner only, making its folder as needed;
// false (with a log line) when it cannot be written. Unless `sync` is false it
// is on the disk when this returns; a batch syncs once for all its files.
bool writeHandedNotification(const std::string& path, const HandedNotification& notification, bool sync = true);
// Takes the file for the game: true when this call removed it, false when the
// timer's run took it first.
bool claimHandedNotification(const std::string& path);
enum class Taken { kNotification, kGone, kNoNotification };
// Takes the file for the timer's run: reads and removes it. kGone when the game
// took it first; kNoNotification (and removed) when it holds none.
Taken takeHandedNotification(const std::string& path, HandedNotification* notification);
// The `--show-notification FILE` run, a process of its own: shows what the file
// holds unless the game took it, waiting a few seconds at most for the desktop.
// The process's status: 0, or 1 when the file holds no notification.
int showHandedNotification(const std::string& path);

}  // namespace tolvik::desktop
