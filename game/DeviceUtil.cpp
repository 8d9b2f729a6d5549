#include "DeviceUtil.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "DeviceStatus.h"
#include "base/Value.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/host/DeviceProfile.h"
#include "renderer/GLApi.h"

namespace {

float s_screenBrightness = 1.0f;
bool s_clipboardHasText = false;
std::string s_clipboardText;

std::string glText(unsigned name) {
  const GLubyte* text = gx::gl::api().getString(name);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// The machine's identifier as an upper-case UUID text; it stands in for the
// advertising and vendor identifiers.
std::string machineUuid() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  in >> id;
  if (id.size() != 32) id.assign(32, '0');
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id.substr(0, 8) + "-" + id.substr(8, 4) + "-" + id.substr(12, 4) + "-" + id.substr(16, 4) + "-" +
         id.substr(20);
}

std::string infoPlistText(const char* key) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  const gx::ValueMap info = files->getValueMapFromFile("Info.plist");
  auto it = info.find(key);
  return it == info.end() ? std::string() : it->second.asString();
}

}  // namespace

float QDDeviceUtil::getScreenBrightness() { return s_screenBrightness; }
void QDDeviceUtil::setScreenBrightness(float brightness) { s_screenBrightness = brightness; }
void QDDeviceUtil::setScreenMode(int) {}

std::string QDDeviceUtil::getScreenResolution() {
  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  const int shortSide = std::min(profile.screenWidth, profile.screenHeight);
  const int longSide = std::max(profile.screenWidth, profile.screenHeight);
  char text[32];
  std::snprintf(text, sizeof text, "%d*%d", shortSide, longSide);
  return text;
}

bool QDDeviceUtil::isArm64Device() {
  gx::Application* application = gx::Application::getInstance();
  const int platform = application ? application->getTargetPlatform()
                                   : (gx::DeviceProfile::get().idiom == gx::DeviceProfile::Idiom::Tablet ? 5 : 4);
  return platform == static_cast<int>(gx::ApplicationProtocol::Platform::OS_IPHONE) ||
         platform == static_cast<int>(gx::ApplicationProtocol::Platform::OS_IPAD);
}

std::string QDDeviceUtil::getDeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return name.machine;
}

std::string QDDeviceUtil::getDeviceID() { return machineUuid(); }
std::string QDDeviceUtil::getIDFA() { return machineUuid(); }
std::string QDDeviceUtil::getIDFV() { return machineUuid(); }

std::string QDDeviceUtil::getDeviceVersion() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return name.release;
}

std::string QDDeviceUtil::getGPUModel() { return glText(GL_RENDERER); }
std::string QDDeviceUtil::getGPUManufacturer() { return glText(GL_VENDOR); }
std::string QDDeviceUtil::getGPUSupportedTextureCompression() { return glText(GL_EXTENSIONS); }

bool QDDeviceUtil::extensionsHaveETC1(const std::string& e) {
  return e.find("GL_OES_compressed_ETC1_RGB8_texture") != std::string::npos;
}
bool QDDeviceUtil::extensionsHaveDXT(const std::string& e) {
  return e.find("GL_EXT_texture_compression_dxt1") != std::string::npos ||
         e.find("GL_EXT_texture_compression_s3tc") != std::string::npos;
}
bool QDDeviceUtil::extensionsHavePVRTC(const std::string& e) {
  return e.find("GL_IMG_texture_compression_pvrtc") != std::string::npos;
}
bool QDDeviceUtil::extensionsHaveATITC(const std::string& e) {
  return e.find("GL_AMD_compressed_ATC_texture") != std::string::npos ||
         e.find("GL_ATI_texture_compression_atitc") != std::string::npos;
}

bool QDDeviceUtil::isGPUSupportETC1() { return extensionsHaveETC1(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportDXT() { return extensionsHaveDXT(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportPVRTC() { return extensionsHavePVRTC(getGPUSupportedTextureCompression()); }
bool QDDeviceUtil::isGPUSupportATITC() { return extensionsHaveATITC(getGPUSupportedTextureCompression()); }

int QDDeviceUtil::getDeviceOrientation() {
  QDDeviceStatusListener* listener = QDDeviceStatusListener::peekInstance();
  return listener ? listener->getScreenOrientation() : 0;
}

bool QDDeviceUtil::getClipboardStr(std::string* text) {
  if (!s_clipboardHasText) return false;
  *text = s_clipboardText;
  return true;
}

bool QDDeviceUtil::setClipboardStr(const std::string& text) {
  s_clipboardText = text;
  s_clipboardHasText = true;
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
  return it != info.end() && it->second.asBool();
}
