#pragma once
// The screen's brightness as the desktop has it: read from the first backlight
// under the sysfs backlight folder (brightness / max_brightness), set through
// logind's SetBrightness on the caller's session, which needs no privileges.
// Without a backlight or without logind a value set is kept for reads in this
// run, and the log says once that the screen has no adjustable backlight. Main
// thread only.
#include <string>

namespace tolvik::desktop {

// Where the backlights are looked for ("/sys/class/backlight" unless the
// settings file's "backlightFolder" names another).
void setBacklightFolder(const std::string& folder);
const std::string& backlightFolder();

// 0 to 1. While a change is on its way to logind, the value asked for.
float screenBrightness();
// Clamped to 0 to 1; a value that is not a number changes nothing.
void setScreenBrightness(float value);
// Forgets kept values and changes on their way (tests start afresh).
void resetScreenBrightness();

}  // namespace tolvik::desktop
