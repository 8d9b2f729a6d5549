/*
 * Resolves one settings path and lets several loaders read their own keys from that same file,
 * then hands the results to the subsystems concerned. The two token paths lie beside the default
 * settings file, in the user's config folder, even when another settings file is given.
 */
#include "Settings.h"

#include "GameKeys.h"
#include "SettingsStrings.h"
#include "base/Console.h"
#include "debug/KXHttpServer.h"
#include "host/DeviceSettings.h"
#include "host/ImagePickerHost.h"
#include "user/UserSystemSettings.h"
#include "platform/ZipUtils.h"
#include "platform/host/UserFolders.h"

namespace tolvik {

std::string defaultSettingsPath() { return gx::host::userConfigFolder() + "settings.json"; }

std::string consoleTokenPath() { return gx::host::userConfigFolder() + "console-token"; }

std::string debugServerTokenPath() { return gx::host::userConfigFolder() + "debug-server-token"; }

void applyConsoleTokenSetting(const std::string& file) {
  const std::map<std::string, std::string> found = readTextSettings(file, {"consoleToken"});
  auto token = found.find("consoleToken");
  // A missing token and one the console refuses end the same way, with the token file below.
  if (token != found.end() && gx::Console::setAuthToken(token->second)) {
    gx::Console::setAuthTokenFile("");
    return;
  }
  // A fresh random token for this run; the person at the console reads it there.
  gx::Console::setAuthTokenFile(consoleTokenPath());
}

bool applyStartupSettings(const std::string& path) {
  GameKeys keys;
  const std::string file = path.empty() ? defaultSettingsPath() : path;
  const bool read = loadGameSettings(file, &keys);
  // Set whether or not the load succeeded: `read` is only returned and holds back no later step.
  setGameKeys(keys);
  UserSystemSettings userSystem;
  if (loadUserSystemSettings(file, &userSystem)) setUserSystemSettings(userSystem);
  KXHttpServer::loadSettings(file, debugServerTokenPath());
  applyConsoleTokenSetting(file);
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
