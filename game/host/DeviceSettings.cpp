#include "host/DeviceSettings.h"

#include <map>

#include "SettingsStrings.h"
#include "host/Backlight.h"
#include "platform/host/IioAccelerometer.h"

namespace tolvik::desktop {

void loadDeviceSettings(const std::string& path) {
  const std::map<std::string, std::string> found = readTextSettings(path, {"backlightFolder", "accelerometerFolder"});
  // Set either way: the backlight is read from now on, before a script asks.
  auto backlight = found.find("backlightFolder");
  setBacklightFolder(backlight != found.end() ? backlight->second : backlightFolder());
  if (auto it = found.find("accelerometerFolder"); it != found.end()) gx::host::setIioDeviceFolder(it->second);
}

}  // namespace tolvik::desktop
