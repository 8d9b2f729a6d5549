#include "sdk/SdkStartup.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "LeftoverSweep.h"
#include "SettingsStrings.h"
#include "Tolvik.h"
#include "base/Director.h"
#include "base/LogOutput.h"
#include "base/Scheduler.h"
#include "host/ChannelAccountSdk.h"
#include "platform/host/Clipboard.h"
#include "platform/host/UserFolders.h"
#include "publisher-sdk/platform/DesktopSecretStore.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/HttpImageLoader.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "sdk/SdkOverlay.h"
#include "sdk/VelmarChannelAdapter.h"

namespace tolvik {

namespace {

struct PublisherSdkState {
  std::shared_ptr<vx::kit::FontFaces> faces;
  std::unique_ptr<VelmarChannelAdapter> adapter;
  ChannelAccountSdk* previousSdk = nullptr;  // put back when the SDK stops
  SdkOverlay* overlay = nullptr;  // retained
};

std::unique_ptr<PublisherSdkState>& publisherSdkState() {
  static std::unique_ptr<PublisherSdkState> state;
  return state;
}

// The SDK's copy buttons write to the desktop's clipboard, the one the game's
// scripts share.
class DesktopPasteboard : public vx::kit::Pasteboard {
 public:
  std::string string() const override {
    std::string text;
    return gx::host::clipboardText(&text) ? text : std::string();
  }
  void setString(const std::string& text) override { gx::host::setClipboardText(text); }
};

std::string sdkStartupProgramFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace

std::string publisherSdkSettingsFrom(const std::string& appSettingsFile) {
  rapidjson::Document doc;
  if (tolvik::readSettingsObject(appSettingsFile, &doc) != tolvik::SettingsRead::kObject) return "";
  auto it = doc.FindMember("publisherSdkSettings");
  if (it == doc.MemberEnd() || !it->value.IsString()) return "";
  std::string name(it->value.GetString(), it->value.GetStringLength());
  if (!name.empty() && name[0] != '/') {
    // Relative to the settings file that names it.
    name = (std::filesystem::path(appSettingsFile).parent_path() / name).string();
  }
  return name;
}

bool startPublisherSdk(const std::string& sdkSettingsFile) {
  if (publisherSdkState()) return true;
  auto settings = vx::Settings::loadFile(sdkSettingsFile);
  if (!settings) {
    gx::printErr("tolvik: the publisher SDK settings \"%s\" are not usable; the SDK stays off\n",
                 sdkSettingsFile.c_str());
    return false;
  }
  auto state = std::make_unique<PublisherSdkState>();
  vx::HostConfig config;
  config.resourceRoot = sdkStartupProgramFolder();
  config.dataFolder = gx::host::userConfigFolder() + "publisher-sdk";
  config.cacheFolder = gx::host::userCacheFolder() + "publisher-sdk";
  std::error_code ec;
  std::filesystem::create_directories(config.dataFolder, ec);
  // What a run that ended between a write and its rename left behind.
  for (const std::string& folder : {config.dataFolder, config.dataFolder + "/keychain"}) sweepLeftoversOf(folder);
  config.settings = std::make_shared<vx::Settings>(*settings);
  config.secrets = vx::openDesktopSecretStore(config.dataFolder + "/keychain");
  vx::Host::install(std::move(config));
  state->faces = vx::kit::FontFaces::fromSettings(*settings);
  vx::kit::UiHost::install(vx::kit::DeviceProfile::fromSettings(*settings),
                           std::make_unique<vx::kit::FreeTypeMeasurer>(state->faces));
  vx::kit::UiHost& ui = vx::kit::UiHost::get();
  ui.setImageLoader(std::make_shared<vx::kit::HttpImageLoader>());
  ui.setPasteboard(std::make_unique<DesktopPasteboard>());
  // The game's view controller is the root of the game's window, as on the
  // device: the floating button presents the user centre from it and the cash
  // desk shows over it. Its view is the game's (touches on it reach the game).
  ui.gameWindow()->setRootViewController(std::make_shared<vx::kit::ViewController>());
  // Before the GL view: the web engine's display, set up later, would spoil a
  // headless GL context (a headless run on a desktop still shows web pages).
  vx::kit::EmbeddedWebView::startEngine();
  state->adapter = std::make_unique<VelmarChannelAdapter>();
  state->previousSdk = channelAccountSdk();
  setChannelAccountSdk(state->adapter.get());
  publisherSdkState() = std::move(state);
  // The overlay goes on each run's director: the first and every one after a purge.
  Tolvik::setDirectorReadyHook(attachPublisherSdkOverlay);
  return true;
}

void attachPublisherSdkOverlay() {
  auto& state = publisherSdkState();
  gx::Director* director = gx::Director::peekInstance();
  if (!state || !director) return;
  if (state->overlay && director->getNotificationNode() == state->overlay) return;
  if (state->overlay) {
    // A purge ended the director it was made under, and a node belongs to its
    // director for good: a new overlay mirrors the kit's windows, which live on.
    state->overlay->release();
    state->overlay = nullptr;
  }
  state->overlay = SdkOverlay::create(std::make_shared<vx::kit::TextRasteriser>(state->faces));
  if (!state->overlay) return;
  state->overlay->retain();
  director->setNotificationNode(state->overlay);
  SdkOverlay* overlay = state->overlay;
  director->getScheduler()->schedulePerFrame(
      [overlay](float) {
        if (vx::Host::installed()) vx::Host::get().mainQueue().pump();
        overlay->sync();
      },
      overlay, 0, false);
}

void stopPublisherSdk() {
  auto& state = publisherSdkState();
  if (!state) return;
  Tolvik::setDirectorReadyHook(nullptr);
  if (state->overlay) {
    if (gx::Director* director = gx::Director::peekInstance()) {
      director->getScheduler()->unscheduleUpdate(state->overlay);
      if (director->getNotificationNode() == state->overlay) director->setNotificationNode(nullptr);
    }
    state->overlay->release();
    state->overlay = nullptr;
  }
  if (channelAccountSdk() == state->adapter.get()) setChannelAccountSdk(state->previousSdk);
  vx::kit::UiHost::shutdown();
  vx::Host::shutdown();
  state.reset();
}

bool publisherSdkRunning() { return publisherSdkState() != nullptr; }

void writePublisherSdkStores() {
  if (const std::shared_ptr<vx::KeyValueStore> defaults = vx::Host::installedDefaults()) defaults->flush();
}

bool publisherSdkAtRest() {
  const auto& state = publisherSdkState();
  if (!state) return true;
  return state->overlay && state->overlay->atRest();
}

}  // namespace tolvik
