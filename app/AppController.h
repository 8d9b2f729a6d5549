#pragma once

#include <string>

namespace tolvik {

class AppDelegate;

struct LaunchOptions {
  bool window = false;
  int width = 0;  // 0: the presented device's screen
  int height = 0;
};

// The start-up of the client over the host layer: context attributes, the
// native view (a window or a headless surface) wrapped in the engine's GL view
// and handed to the director, then the application's run. Afterwards every
// life-cycle call goes first to the channel SDK, then to the engine side (custom
// events, the delegate), then to the user-system plug-in when there is one.
class AppController {
 public:
  // Interface-orientation masks.
  static constexpr int kLandscapeMask = 24;        // landscape left + right
  static constexpr int kPortraitLandscapeMask = 0x1a;
  // The orientation the root view prefers for presentation (landscape right).
  static constexpr int kPreferredOrientation = 3;

  // False, with a message on stderr, when no GL view could be made.
  static bool launch(AppDelegate& application, const LaunchOptions& options);

  static void applicationWillResignActive(AppDelegate& application);
  static void applicationDidBecomeActive(AppDelegate& application);
  static void applicationDidEnterBackground(AppDelegate& application);
  static void applicationWillEnterForeground(AppDelegate& application);
  static void applicationWillTerminate();
  static bool openURL(const std::string& url, const std::string& sourceApplication);
  static void didRegisterForRemoteNotifications(const std::string& deviceToken);
  static void didFailToRegisterForRemoteNotifications(const std::string& error);
  static void didReceiveRemoteNotification(const std::string& userInfo);
  static int supportedInterfaceOrientations();
  static void applicationDidReceiveMemoryWarning();
  static void changeSupportOrientation(bool portraitToo);
  static bool needsPortraitInterfaceOrientation();
  static void onScreenOrientationChanged();
};

}  // namespace tolvik
