#include "AppController.h"

#include <cstdio>
#include <memory>

#include "AppDelegate.h"
#include "ChannelSdk.h"
#include "DeviceStatus.h"
#include "UserSystemLifecycle.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/LogOutput.h"
#include "base/RenderBackend.h"
#include "host/BatteryMonitor.h"
#include "host/LocalNotificationHost.h"
#include "platform/FileUtils.h"
#include "platform/GLViewImpl.h"
#include "platform/TextBitmapSource.h"
#include "platform/host/Clipboard.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/NativeGLView.h"
#include "platform/host/SoundServerMonitor.h"
#include "renderer/RendererBackend.h"

namespace tolvik {

namespace {

bool s_needPortraitInterfaceOrientation = false;

void dispatchAppEvent(const char* name, void* data = nullptr) {
  gx::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

void dispatchLifecycle(int code) {
  // The code is valid only during the dispatch.
  dispatchAppEvent("DEVICE_LIFECYCLE_CHANGED", &code);
}

bool forwardToPlugin(const std::string& name, std::vector<std::string> arguments = {}) {
  LifecyclePlugin* plugin = lifecyclePlugin();
  if (!plugin) return true;
  return plugin->handle({name, std::move(arguments)});
}

}  // namespace

bool AppController::launch(AppDelegate& application, const LaunchOptions& options) {
  application.initGLContextAttrs();
  gx::GLViewImpl::convertAttrs();

  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  gx::NativeGLView::Options native;
  native.flavour = options.window ? gx::NativeGLView::Flavour::Window
                                  : gx::NativeGLView::Flavour::Headless;
  native.width = options.width > 0 ? options.width : profile.screenWidth;
  native.height = options.height > 0 ? options.height : profile.screenHeight;
  native.pixelFormat = gx::GLViewImpl::getPixelFormat();
  native.depthFormat = gx::GLViewImpl::getDepthFormat();
  native.multiSampling = true;
  native.samples = 4;
  std::unique_ptr<gx::NativeGLView> nativeView = gx::NativeGLView::create(native);
  if (!nativeView) {
    gx::printErr("tolvik: no %s GL surface could be made\n", options.window ? "window" : "headless");
    return false;
  }
  // The host's activity changes are the application's life cycle: going inactive
  // resigns and enters the background, coming back does the reverse.
  nativeView->addActiveListener([&application](bool active) {
    if (active) {
      applicationWillEnterForeground(application);
      applicationDidBecomeActive(application);
    } else {
      applicationWillResignActive(application);
      applicationDidEnterBackground(application);
    }
  });
  nativeView->addResizeListener([](int, int) { onScreenOrientationChanged(); });
  // Battery monitoring, and the sound server's word on other programs' sound for
  // the audio session; both answer without waiting while the services reply,
  // except that the game's first question about other programs' sound waits for
  // the server's first answer, briefly, here.
  desktop::startBatteryMonitoring();
  gx::host::startSoundServerMonitor();
  gx::host::awaitFirstSoundServerAnswer();
  // The desktop's clipboard from the window's opening: the first paste sees its text.
  if (options.window) gx::host::watchDesktopClipboard();
  setUpShellBridges(nullptr);
  forwardToPlugin("application:didFinishLaunchingWithOptions:");
  forwardToPlugin("setup:");

  gx::GLViewImpl* view = gx::GLViewImpl::createWithEAGLView(std::move(nativeView));
  if (!view) return false;
  // The director draws through the renderer from its first frame.
  gx::setRenderBackendFactory(gx::createRendererBackend);
  gx::Director::getInstance()->setOpenGLView(view);
  gx::FileUtils::getInstance()->setPopupNotify(false);
  if (QDDeviceStatusListener* listener = QDDeviceStatusListener::getInstance()) {
    listener->setScreenOrientation(kPreferredOrientation);
  }
  gx::installHostTextRenderer();  // system-font labels

  // Headless runs step a fixed sixtieth of a second per frame, so they repeat.
  if (!options.window) gx::DirectorCaller::sharedDirectorCaller()->setFixedTimeStep(1.0 / 60);
  application.run();
  return true;
}

void AppController::applicationWillResignActive(AppDelegate&) {
  ChannelSdk::shared().call("applicationWillResignActive:");
  dispatchAppEvent("US_APP_WILL_RESIGN_ACTIVE");
  dispatchLifecycle(1);
  forwardToPlugin("applicationWillResignActive:");
}

void AppController::applicationDidBecomeActive(AppDelegate&) {
  ChannelSdk::shared().call("applicationDidBecomeActive:");
  dispatchAppEvent("US_APP_DID_BECOME_ACTIVE");
  dispatchLifecycle(2);
  forwardToPlugin("applicationDidBecomeActive:");
}

void AppController::applicationDidEnterBackground(AppDelegate& application) {
  ChannelSdk::shared().call("applicationDidEnterBackground:");
  application.applicationDidEnterBackground();
  dispatchLifecycle(4);
  forwardToPlugin("applicationDidEnterBackground:");
  // The scripts handed their notifications over on resigning: the desktop keeps
  // them should the game end in the background.
  LocalNotificationHost::instance().handOverToSystem();
}

void AppController::applicationWillEnterForeground(AppDelegate& application) {
  ChannelSdk::shared().call("applicationWillEnterForeground:");
  application.applicationWillEnterForeground();
  dispatchLifecycle(3);
  forwardToPlugin("applicationWillEnterForeground:");
}

void AppController::applicationWillTerminate() {
  gx::log("AppController: applicationWillTerminate");
  ChannelSdk::shared().call("applicationWillTerminate:");
  forwardToPlugin("applicationWillTerminate:");
  // Notifications still waiting show after the game, from the desktop's timers.
  LocalNotificationHost::instance().handOverAtExit();
}

bool AppController::openURL(const std::string& url, const std::string& sourceApplication) {
  // Only the scheme: the rest may carry what a payment or a login handed back.
  gx::log("AppController: openURL, scheme %s", url.substr(0, url.find(':')).c_str());
  ChannelSdk::shared().call("application:openURL:sourceApplication:annotation:", {url, sourceApplication});
  return forwardToPlugin("application:openURL:sourceApplication:annotation:", {url, sourceApplication});
}

void AppController::didRegisterForRemoteNotifications(const std::string& deviceToken) {
  ChannelSdk::shared().call("application:didRegisterForRemoteNotificationsWithDeviceToken:", {deviceToken});
  forwardToPlugin("application:didRegisterForRemoteNotificationsWithDeviceToken:", {deviceToken});
}

void AppController::didFailToRegisterForRemoteNotifications(const std::string& error) {
  ChannelSdk::shared().call("application:didFailToRegisterForRemoteNotificationsWithError:", {error});
  forwardToPlugin("application:didFailToRegisterForRemoteNotificationsWithError:", {error});
}

void AppController::didReceiveRemoteNotification(const std::string& userInfo) {
  ChannelSdk::shared().call("application:didReceiveRemoteNotification:", {userInfo});
}

int AppController::supportedInterfaceOrientations() {
  ChannelSdk::shared().call("application:supportedInterfaceOrientationsForWindow:");
  if (s_needPortraitInterfaceOrientation) return kPortraitLandscapeMask;
  LifecyclePlugin* plugin = lifecyclePlugin();
  return plugin ? plugin->supportedInterfaceOrientations() : kLandscapeMask;
}

void AppController::applicationDidReceiveMemoryWarning() { dispatchAppEvent("DEVICE_RECEIVE_MEMORY_WARNING"); }

void AppController::changeSupportOrientation(bool portraitToo) { s_needPortraitInterfaceOrientation = portraitToo; }

bool AppController::needsPortraitInterfaceOrientation() { return s_needPortraitInterfaceOrientation; }

void AppController::onScreenOrientationChanged() {
  if (QDDeviceStatusListener* listener = QDDeviceStatusListener::getInstance()) {
    listener->setScreenOrientation(kPreferredOrientation);
  }
}

}  // namespace tolvik
