/*
 * Answers questions about the device and the application by asking the desktop services, uname,
 * the GL driver and Info.plist at the time of each call; no answer is stored here. Small helpers
 * turn a missing GL text or plist key into an empty string. The texture format tests search the
 * driver's extension list, and the orientation comes from the device-status listener if there is
 * one.
 */
#include "DeviceUtil.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>

#include "DeviceStatus.h"
#include "base/Value.h"
#include "host/AppSpecificId.h"
#include "host/Backlight.h"
#include "host/BatteryMonitor.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/host/Clipboard.h"
#include "platform/host/DeviceProfile.h"
#include "renderer/GLApi.h"

namespace {

// The null test matters because a std::string must not be built from a null pointer; glGetString
// gives null on an error. The caller then sees an empty text.
std::string glText(unsigned name) {
  const GLubyte* text = gx::gl::api().getString(name);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// What the device answers when it withholds its identifiers.
constexpr char kNoIdentifier[] = "00000000-0000-0000-0000-000000000000";

// Derived from both the machine id and the bundle identifier, so a changed CFBundleIdentifier can
// change the result. An empty result is replaced by the zero UUID, so scripts get a text in UUID
// form either way.
std::string appIdentifier() {
  const std::string id =
      tolvik::desktop::appSpecificUuid(tolvik::desktop::readMachineId(), QDPlatform::getBundleID());
  return id.empty() ? kNoIdentifier : id;
}

std::string infoPlistText(const char* key) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  // The map is requested anew for each key. A file that yields an empty map looks the same to the
  // caller as an absent key.
  const gx::ValueMap info = files->getValueMapFromFile("Info.plist");
  auto it = info.find(key);
  return it == info.end() ? std::string() : it->second.asString();
}

}  // namespace

float QDDeviceUtil::getScreenBrightness() { return tolvik::desktop::screenBrightness(); }
void QDDeviceUtil::setScreenBrightness(float brightness) { tolvik::desktop::setScreenBrightness(brightness); }
void QDDeviceUtil::setScreenMode(int) {}

std::string QDDeviceUtil::getScreenResolution() {
  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  // Sorting the two sides makes the text independent of how the profile is turned: 1920 by 1080
  // and 1080 by 1920 both give "1080*1920".
  const int shortSide = std::min(profile.screenWidth, profile.screenHeight);
  const int longSide = std::max(profile.screenWidth, profile.screenHeight);
  char text[32];
  std::snprintf(text, sizeof text, "%d*%d", shortSide, longSide);
  return text;
}

bool QDDeviceUtil::isArm64Device() {
  gx::Application* application = gx::Application::getInstance();
  // Before an application exists the profile's idiom stands in for it: 5 for a tablet, 4 for
  // anything else. The number is then compared with the platform values just like a real answer.
  const int platform = application ? application->getTargetPlatform()
                                   : (gx::DeviceProfile::get().idiom == gx::DeviceProfile::Idiom::Tablet ? 5 : 4);
  return platform == static_cast<int>(gx::ApplicationProtocol::Platform::OS_IPHONE) ||
         platform == static_cast<int>(gx::ApplicationProtocol::Platform::OS_IPAD);
}

// The machine field of uname, on a 64-bit PC for example "x86_64"; empty when uname fails.
std::string QDDeviceUtil::getDeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return name.machine;
}

// The three identifiers are the same text, so scripts can't use them to tell one kind from
// another.
std::string QDDeviceUtil::getDeviceID() { return appIdentifier(); }
std::string QDDeviceUtil::getIDFA() { return appIdentifier(); }
std::string QDDeviceUtil::getIDFV() { return appIdentifier(); }

float QDDeviceUtil::getBatteryLevel() {
  // Asked for before each reading, so a script needs no set-up call of its own. The level and the
  // state are fetched by separate calls and may therefore come from different moments.
  tolvik::desktop::startBatteryMonitoring();
  return tolvik::desktop::batteryReading().level;
}

int QDDeviceUtil::getBatteryState() {
  tolvik::desktop::startBatteryMonitoring();
  return tolvik::desktop::batteryReading().state;
}

// The release field of uname, which on Linux is the kernel's release and not the distribution's
// version.
std::string QDDeviceUtil::getDeviceVersion() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return name.release;
}

std::string QDDeviceUtil::getGPUModel() { return glText(GL_RENDERER); }
std::string QDDeviceUtil::getGPUManufacturer() { return glText(GL_VENDOR); }
// The whole space-separated list in one string, which is what the extension tests below search.
std::string QDDeviceUtil::getGPUSupportedTextureCompression() { return glText(GL_EXTENSIONS); }

bool QDDeviceUtil::extensionsHaveETC1(const std::string& e) {
  return e.find("GL_OES_compressed_ETC1_RGB8_texture") != std::string::npos;
}
bool QDDeviceUtil::extensionsHaveDXT(const std::string& e) {
  // Either name is enough: a driver that lists only the s3tc extension still counts, since that
  // one includes the DXT1 formats.
  return e.find("GL_EXT_texture_compression_dxt1") != std::string::npos ||
         e.find("GL_EXT_texture_compression_s3tc") != std::string::npos;
}
bool QDDeviceUtil::extensionsHavePVRTC(const std::string& e) {
  return e.find("GL_IMG_texture_compression_pvrtc") != std::string::npos;
}
bool QDDeviceUtil::extensionsHaveATITC(const std::string& e) {
  // The same formats are known under an AMD and an ATI name, and drivers may list either.
  return e.find("GL_AMD_compressed_ATC_texture") != std::string::npos ||
         e.find("GL_ATI_texture_compression_atitc") != std::string::npos;
}

// These four fetch the list again on every call, so they need a current GL context. When the
// driver returns no text the list is empty and each of them answers false.
bool QDDeviceUtil::isGPUSupportETC1() { return extensionsHaveETC1(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportDXT() { return extensionsHaveDXT(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportPVRTC() { return extensionsHavePVRTC(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportATITC() { return extensionsHaveATITC(getGPUSupportedTextureCompression()); }

int QDDeviceUtil::getDeviceOrientation() {
  // Peeking keeps a mere question from creating the listener. Without one the answer is 0, which
  // is also the value a new listener starts with.
  QDDeviceStatusListener* listener = QDDeviceStatusListener::peekInstance();
  return listener ? listener->getScreenOrientation() : 0;
}

bool QDDeviceUtil::getClipboardStr(std::string* text) { return gx::host::clipboardText(text); }

bool QDDeviceUtil::setClipboardStr(const std::string& text) {
  gx::host::setClipboardText(text);
  return true;
}

std::string QDPlatform::getBundleID() { return infoPlistText("CFBundleIdentifier"); }
std::string QDPlatform::getAppDisplayName() { return infoPlistText("CFBundleName"); }
std::string QDPlatform::getAppVersionName() { return infoPlistText("CFBundleShortVersionString"); }
std::string QDPlatform::getAppVersionCode() { return infoPlistText("CFBundleVersion"); }
std::string QDPlatform::getMetaDataByKey(const std::string& key) { return infoPlistText(key.c_str()); }

bool QDPlatform::isItunesSharingEnabled() {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  const gx::ValueMap info = files->getValueMapFromFile("Info.plist");
  auto it = info.find("UIFileSharingEnabled");
  // Read as a boolean directly instead of through infoPlistText, so the value's own conversion
  // decides; an absent key means false.
  return it != info.end() && it->second.asBool();
}
