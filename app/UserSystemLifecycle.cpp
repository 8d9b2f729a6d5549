/*
 * Routes application lifecycle calls, told apart by their selector names, to whatever user-system
 * plug-in the manager holds at that moment. The launch step wires the notification and picker
 * hosts first, then registers the plug-in class, touches the manager, and finally installs the
 * adapter as the controller's plug-in source unless a plug-in is already there. The adapter keeps
 * no plug-in pointer, so it follows changes in the manager.
 */
#include "UserSystemLifecycle.h"

#include "AppController.h"
#include "ChannelSdk.h"
#include "bridge/KXImagePicker.h"
#include "host/ImagePickerHost.h"
#include "host/LocalNotificationHost.h"
#include "user/UserSystemBase.h"
#include "user/UserSystemImpl.h"
#include "user/UserSystemManager.h"

namespace tolvik {

namespace {

// A missing argument reads as empty text; the pointer into an argument is valid only while `call`
// keeps that string.
const char* lifecycleArg(const LifecycleCall& call, size_t i) {
  return i < call.arguments.size() ? call.arguments[i].c_str() : "";
}

class UserSystemLifecyclePlugin : public LifecyclePlugin {
 public:
  bool handle(const LifecycleCall& call) override {
    UserSystemBase* plugin = UserSystemManager::getPlugin();
    if (!plugin) return true;
    const std::string& name = call.name;
    // Only this call and openURL pass on the plug-in's own answer; the others, and names not
    // listed, report true.
    if (name == "application:didFinishLaunchingWithOptions:") return plugin->didFinishLaunching();
    if (name == "setup:")
      plugin->setup(rootViewController_);
    else if (name == "applicationWillResignActive:")
      plugin->willResignActive();
    else if (name == "applicationDidBecomeActive:")
      plugin->didBecomeActive();
    else if (name == "applicationWillEnterForeground:")
      plugin->willEnterForeground();
    else if (name == "applicationDidEnterBackground:")
      plugin->didEnterBackground();
    else if (name == "applicationWillTerminate:")
      plugin->willTerminate();
    else if (name == "application:didRegisterForRemoteNotificationsWithDeviceToken:")
      plugin->didRegisterForRemoteNotifications(lifecycleArg(call, 0));
    else if (name == "application:didFailToRegisterForRemoteNotificationsWithError:")
      plugin->didFailToRegisterForRemoteNotifications(lifecycleArg(call, 0));
    else if (name == "application:openURL:sourceApplication:annotation:")
      return plugin->openURL(lifecycleArg(call, 0), lifecycleArg(call, 1));
    return true;
  }
  int supportedInterfaceOrientations() override {
    UserSystemBase* plugin = UserSystemManager::getPlugin();
    return plugin ? plugin->supportedInterfaceOrientations() : 24;
  }
  // Filled in by setUpShellBridges before the adapter is offered, and handed on with setup:.
  void* rootViewController_ = nullptr;
};

}  // namespace

void setUpShellBridges(void* rootViewController) {
  LocalNotificationHost::instance().registerUserNotificationSettings(7);
  // Back in the game: the timers an earlier run left for its notifications go.
  LocalNotificationHost::instance().takeBackFromSystem();
  // A full-screen picker lets the application turn to portrait while it shows.
  ImagePickerHost::instance().onOrientationChange = [](bool portraitToo) {
    AppController::changeSupportOrientation(portraitToo);
  };
  KXImagePicker::getInstance()->setup(rootViewController);
  UserSystemImpl::registerClass();
  UserSystemManager::getInstance();
  // Static, so its address stays valid after this function returns and the lambda below can name
  // it without a capture.
  static UserSystemLifecyclePlugin lifecycle;
  lifecycle.rootViewController_ = rootViewController;
  // A host that installed its own plug-in keeps it.
  if (!lifecyclePlugin()) {
    // The source gives null when asked while the manager has no plug-in.
    setLifecyclePluginSource(
        []() -> LifecyclePlugin* { return UserSystemManager::getPlugin() ? &lifecycle : nullptr; });
  }
}

}  // namespace tolvik
