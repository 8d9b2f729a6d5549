/*
 * Replaces the host's shared URL cache at launch, asks the server for the SDK settings and, when
 * the reply carries an update address, puts the update view into the key window. The address lives
 * in updateUrl of the single instance: updateRequired() reads it to gate logins, and goToUrl()
 * reads it again when the button is tapped. showAlterView() makes the view by its nib name, so
 * registerLaunchNibs() has to run before the reply arrives.
 */
#include "publisher-sdk/core/VXSdkInitUtil.h"

#include <cstdint>
#include <memory>

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/net/VXPayAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {

namespace {

// The slot is a function-local static, so it exists at its first use whatever the order of static
// construction. It is null before the first sharedInstance() and again after distroyInstance().
std::unique_ptr<VXSdkInitUtil>& sdkInitInstance() {
  static std::unique_ptr<VXSdkInitUtil> instance;
  return instance;
}

// 4194304 is 4 * 1024 * 1024, so 4 MiB in memory; the disk limit below is 32 MiB.
constexpr std::uint64_t kSdkInitCacheMemoryBytes = 4194304;
constexpr std::uint64_t kSdkInitCacheDiskBytes = 33554432;
constexpr const char* kSdkInitCachePath = "nsurlcache";

bool sdkInitIsWebAddress(const std::string& url) {
  const std::string scheme = kit::UrlOpener::schemeOf(url);
  return scheme == "http" || scheme == "https";
}

}  // namespace

VXUpdateView::VXUpdateView() : kit::View(kit::Rect(0, 0, 300, 180)) {
  setBackgroundColor(kit::Color{1, 1, 1, 1});
  auto label = std::make_shared<kit::Label>(kit::Rect(20, 30, 260, 60));
  label->setText("发现新版本，请更新后进入游戏");
  addSubview(label);
  updateButton = std::make_shared<kit::Button>(kit::Rect(60, 110, 180, 44));
  updateButton->setTitle("立即更新");
  updateButton->setAccessibilityIdentifier("goToUrl");
  // The button belongs to this view, so the raw pointer avoids a cycle; a shared_ptr captured here
  // would keep view and button alive through each other.
  updateButton->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { goToUrl(); });
  addSubview(updateButton);
}

void VXUpdateView::goToUrl() {
  const auto& url = VXSdkInitUtil::sharedInstance().updateUrl;
  if (!url || !sdkInitIsWebAddress(*url) || !kit::UiHost::installed()) return;
  kit::UiHost::get().urlOpener().open(*url);
}

VXSdkInitUtil& VXSdkInitUtil::sharedInstance() {
  auto& instance = sdkInitInstance();
  if (!instance) instance.reset(new VXSdkInitUtil());
  return *instance;
}

void VXSdkInitUtil::distroyInstance() { sdkInitInstance().reset(); }

bool VXSdkInitUtil::updateRequired() const { return updateUrl && URLEncode::isURL(*updateUrl); }

void VXSdkInitUtil::initDidFinishLaunchingWithOptions() {
  Host& host = Host::get();
  // The old cache lets go of its folder before the new one reads it.
  host.setSharedUrlCache(nullptr);
  host.setSharedUrlCache(std::make_shared<UrlCache>(kSdkInitCacheMemoryBytes, kSdkInitCacheDiskBytes,
                                                    host.cacheFolder() + "/" + kSdkInitCachePath, host.clock()));
  VXPayAPI::doGetSdkInfo(
      [](const JsonValue& data) {
        // The instance is looked up when the reply arrives, not captured, because
        // distroyInstance() may have run meanwhile; the address then lands in a fresh instance.
        auto& self = VXSdkInitUtil::sharedInstance();
        const JsonValue* url = data.isObject() ? data.find("url") : nullptr;
        if (url && url->isString()) {
          self.updateUrl = url->asString();
        } else {
          // A reply without a text address clears the one from an earlier reply, which lifts the
          // login gate. A failed request leaves the address as it was.
          self.updateUrl.reset();
        }
        if (self.updateRequired()) self.showAlterView();
      },
      [](const std::string& message) { logLine("errorStr = " + message); });
}

std::shared_ptr<VXUpdateView> VXSdkInitUtil::showAlterView() {
  if (!kit::UiHost::installed()) return nullptr;
  kit::Window* window = kit::UiHost::get().keyWindow();
  if (!window) return nullptr;
  auto view = std::dynamic_pointer_cast<VXUpdateView>(ViewFromXib("VXUpdateView"));
  if (!view) return nullptr;
  kit::Rect bounds = window->bounds();
  // The centre is half the window's size: in a 400 by 800 window it is (200, 400), so the 300 by
  // 180 view starts at (50, 310).
  view->setCenter(kit::Point{bounds.size.width / 2, bounds.size.height / 2});
  view->setAutoresizingMask(kit::kFlexibleMargins);
  window->addSubview(view);
  return view;
}

void registerLaunchNibs(kit::BuilderRegistry& registry) {
  registry.registerNib("VXUpdateView", [] { return std::make_shared<VXUpdateView>(); });
}

}  // namespace vx
