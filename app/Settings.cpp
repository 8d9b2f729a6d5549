#include "Settings.h"

#include "GameKeys.h"
#include "debug/KXHttpServer.h"
#include "host/DeviceSettings.h"
#include "host/ImagePickerHost.h"
#include "user/UserSystemSettings.h"
#include "platform/ZipUtils.h"
#include "platform/host/UserFolders.h"

namespace tolvik {

std::string defaultSettingsPath() { return gx::host::userConfigFolder() + "settings.json"; }

bool applyStartupSettings(const std::string& path) {
  GameKeys keys;
  const std::string file = path.empty() ? defaultSettingsPath() : path;
  const bool read = loadGameSettings(file, &keys);
  setGameKeys(keys);
  UserSystemSettings userSystem;
  if (loadUserSystemSettings(file, &userSystem)) setUserSystemSettings(userSystem);
  KXHttpServer::loadSettings(file);
  ImagePickerHost::instance().loadSettings(file);
  desktop::loadDeviceSettings(file);
  if (keys.hasContainerKey) {
    gx::ZipUtils::setCCZKey(keys.containerKey);
  } else {
    gx::ZipUtils::clearCCZKey();
  }
  return read;
}

}  // namespace tolvik
