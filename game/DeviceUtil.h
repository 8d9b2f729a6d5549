#pragma once
// Device and application facts for scripts: the screen as the presented device
// has it, the GPU's extension list, and what the desktop can tell (brightness,
// battery, the clipboard, identifiers derived for this application), and the
// application's Info.plist.
#include <string>

class QDDeviceUtil {
 public:
  static float getScreenBrightness();
  static void setScreenBrightness(float brightness);
  static void setScreenMode(int mode);
  // "%d*%d": the screen's native width and height in pixels, portrait up.
  static std::string getScreenResolution();
  // True on every phone and tablet, which is every device the client runs as.
  static bool isArm64Device();
  static bool checkExternalStorage() { return true; }
  static std::string getDeviceModel();
  // The identifiers: one UUID derived from the machine id for this application's
  // bundle identifier (never the machine id itself); all zeros without one.
  static std::string getDeviceID();
  static std::string getIDFA();
  static std::string getDeviceVersion();
  static std::string getIDFV();
  static std::string getCPUType() { return "arm"; }
  static std::string getGPUModel();
  static std::string getGPUManufacturer();
  static std::string getGPUSupportedTextureCompression();
  static bool isGPUSupportETC1();
  static bool isGPUSupportDXT();
  static bool isGPUSupportPVRTC();
  static bool isGPUSupportATITC();
  static std::string getProcessList() { return std::string(); }
  // The desktop's power service: level 0 to 1 and state 1 unplugged, 2 charging,
  // 3 full; -1 and 0 (unknown) without a battery or before the service answers.
  // The first call starts following the service when the launch has not.
  static float getBatteryLevel();
  static int getBatteryState();
  static int getDeviceOrientation();
  // False when the clipboard holds no text (scripts then get nil).
  static bool getClipboardStr(std::string* text);
  static bool setClipboardStr(const std::string& text);

  // The extension tests on a given extension list (plain substring searches).
  static bool extensionsHaveETC1(const std::string& extensions);
  static bool extensionsHaveDXT(const std::string& extensions);
  static bool extensionsHavePVRTC(const std::string& extensions);
  static bool extensionsHaveATITC(const std::string& extensions);
};

class QDPlatform {
 public:
  static std::string getBundleID();
  static std::string getAppDisplayName();
  static std::string getAppVersionName();
  static std::string getAppVersionCode();
  // The value as text; "" when the key is absent.
  static std::string getMetaDataByKey(const std::string& key);
  static bool isItunesSharingEnabled();
  static int getCurrentPlatform() { return 1; }
};
