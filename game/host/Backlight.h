#pragma once
// The screen's brightness as the desktop has it: read from the first backlight
// under the sysfs backlight folder (brightness / max_brightness), set through
// logind's SetBrightness on the caller's session, which needs no privileges.
// The backlight's files are read on a thread of their own, never on the main
// thread: a read answers from the latest reading and asks for a newer one (the
// first comes soon after the folder is set). Without a backlight or without
// logind a value set is kept for reads in this run, and the log says once that
// the screen has no adjustable backlight. Main thread only.
#include <string>

namespace tolvik::desktop {

// Where the backlights are looked for ("/sys/class/backlight" unless the
// settings file's "backlightFolder" names another); reading it starts at once.
void setBacklightFolder(const std::string& folder);
const std::string& backlightFolder();

// 0 to 1. While a change is on its way to logind (or waits for the first
// reading), the value asked for; before the first reading, the kept value.
float screenBrightness();
// Clamped to 0 to 1; a value that is not a number changes nothing.
void setScreenBrightness(float value);
// Whether the folder's backlight has been read since it was set.
bool backlightRead();
// Forgets kept values and changes on their way (tests start afresh).
void resetScreenBrightness();

}  // namespace tolvik::desktop
