#pragma once

#include <functional>
#include <string>

namespace gx {

// The application's life cycle as the game's delegate implements it.
class ApplicationProtocol {
 public:
  // Integer language codes of getCurrentLanguage.
  enum class LanguageType : int {
    ENGLISH = 0, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE,
    HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN
  };
  enum class Platform : int { OS_IPHONE = 4, OS_IPAD = 5 };

  // Tears down the autorelease pools and the script engine manager.
  virtual ~ApplicationProtocol();
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(float seconds) = 0;
  virtual void setAnimationInterval(float seconds, int reason) = 0;
  virtual void initGLContextAttrs() {}
  virtual int getCurrentLanguage() = 0;
  virtual const char* getCurrentLanguageCode() = 0;
  virtual int getTargetPlatform() = 0;
  virtual std::string getVersion() = 0;
  virtual bool openURL(const std::string& url) = 0;
};

// The one application object of the process. The game's delegate derives from
// it; run starts the frame caller once launching succeeded.
class Application : public ApplicationProtocol {
 public:
  Application();
  ~Application() override;

  // The instance, or null before the delegate exists; never creates one.
  static Application* getInstance();

  // Calls applicationDidFinishLaunching and, when it succeeds, starts the frame
  // caller. Returns 0 in every case.
  int run();

  void setAnimationInterval(float seconds) override;
  void setAnimationInterval(float seconds, int reason) override;
  // From the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order).
  int getCurrentLanguage() override;
  const char* getCurrentLanguageCode() override;
  // 5 for the tablet profile, 4 for the phone.
  int getTargetPlatform() override;
  // "CFBundleShortVersionString" of the application info file, "" when absent.
  std::string getVersion() override;
  // Hands http, https and mailto links to the desktop's opener (xdg-open), once
  // per press of the player's; refuses the rest, and mail links that attach files.
  bool openURL(const std::string& url) override;
  virtual void applicationScreenSizeChanged(int width, int height) {}

  // The language part of a locale name ("zh_CN.UTF-8", "zh-Hans-CN" -> "zh");
  // English for the C locale or an empty name.
  static std::string languageCodeFromLocale(const std::string& locale);
  static int languageFromCode(const std::string& code);
  // The locale name the environment chooses.
  static std::string localeFromEnvironment();
  // The name of the application info file in the resource root.
  static const char* const kInfoFile;
  // Whether openURL would hand the url to the opener.
  static bool isOpenableURL(const std::string& url);
  // What opens an accepted link, answering whether it could be started; empty:
  // the desktop's opener (platform/host/DesktopOpener.h). Tests install a recorder.
  using URLOpener = std::function<bool(const std::string& url)>;
  static void setURLOpener(URLOpener opener);
};

}  // namespace gx
