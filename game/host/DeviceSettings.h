#pragma once
// Where the device services look for the machine's sensors, from the program's
// settings file: "backlightFolder" (the sysfs backlight folder) and
// "accelerometerFolder" (the IIO device folder). Absent keys keep the system's
// own folders.
#include <string>

namespace tolvik::desktop {

void loadDeviceSettings(const std::string& path);

}  // namespace tolvik::desktop
