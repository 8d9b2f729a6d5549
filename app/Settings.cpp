#include "Settings.h"

#include "GameKeys.h"
#include "platform/ZipUtils.h"
#include "platform/host/UserFolders.h"

namespace tolvik {

std::string defaultSettingsPath() { return gx::host::userConfigFolder() + "settings.json"; }

bool applyStartupSettings(const std::string& path) {
  GameKeys keys;
  const bool read = loadGameSettings(path.empty() ? defaultSettingsPath() : path, &keys);
  setGameKeys(keys);
  if (keys.hasContainerKey) {
    gx::ZipUtils::setCCZKey(keys.containerKey);
  } else {
    gx::ZipUtils::clearCCZKey();
  }
  return read;
}

}  // namespace tolvik
