/*
 * Sets up a UI host whose screens talk to a fake account server, and gives tests the means to find
 * controls, tap them and read back toasts, recorded requests and opened addresses. SetUp builds
 * the settings, server, UI host and views in order of dependence, and TearDown takes them apart. A
 * test places a screen on `panel` through `nib`, acts on it by accessibility identifier, then
 * checks the view or what `fake` recorded. A separate walk over the view tree reports text and
 * controls that leave the device's safe area.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeAccountServer.h"
#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/login/LoginNibs.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"

namespace vx::test {

// A reply object from key-value pairs.
inline JsonValue replyObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue reply = JsonValue::object();
  for (const auto& field : fields) reply.set(field.first, field.second);
  return reply;
}

// A UI host with the login nibs over the transport fixture: the screens talk
// to the fake account server on loopback; web views are the scripted ones.
class LoginScreenTest : public TransportTest {
 protected:
  // The base runs first because the settings and the account server both use `fake`. The UI host
  // must be installed before its opener, builders and game window are used.
  void SetUp() override {
    TransportTest::SetUp();
    useSettings(transportSettings(fake->origin(), R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9")"));
    accounts = std::make_unique<FakeAccountServer>(*fake);
    kit::UiHost::install(kit::DeviceProfile{});
    kit::UiHost::get().setUrlOpener(opener);
    registerLoginNibs(kit::UiHost::get().builders());
    // The one-byte file is no real picture. It gives the placeholder image a path under the
    // resource root, and tests compare its file name.
    std::filesystem::create_directories(resourceRoot + "/VXSDK.bundle");
    std::ofstream(resourceRoot + "/VXSDK.bundle/vx_noPic.png") << "x";
    SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return std::make_shared<kit::ScriptedWebView>(frame); });
    root = std::make_shared<kit::ViewController>();
    game().setRootViewController(root);
    panel = std::make_shared<kit::View>(kit::Rect(134, 25, 300, 270));
    game().addSubview(panel);
  }
  // The maker set in SetUp is static, so it is cleared here to keep it from reaching the next
  // test. `accounts` was built on `*fake` and goes before the base teardown.
  void TearDown() override {
    SdkWebPolicy::setWebViewMaker({});
    ZQTHelperBtn::destroyShared();
    kit::UiHost::shutdown();
    accounts.reset();
    TransportTest::TearDown();
  }

  // Valid between the host's install and its shutdown, since the window pointer is dereferenced
  // unchecked.
  kit::Window& game() { return *kit::UiHost::get().gameWindow(); }
  // Gives null when the builder yields no view of type T, and then the panel is left as it was.
  // Otherwise the view's superview is `panel`, which tests use to see whether a screen is still
  // up.
  template <typename T>
  std::shared_ptr<T> nib(const char* name) {
    auto view = kit::UiHost::get().builders().viewFromNibAs<T>(name);
    if (view) panel->addSubview(view);
    return view;
  }
  // The control with the accessibility identifier inside `view`.
  template <typename T = kit::Button>
  static T* control(kit::View& view, const std::string& id) {
    // Depth first, with `view` itself included. A view with the right identifier but another type
    // ends the search below it, while its siblings are still tried.
    if (view.accessibilityIdentifier() == id) return dynamic_cast<T*>(&view);
    for (const auto& child : view.subviews())
      if (T* found = control<T>(*child, id)) return found;
    return nullptr;
  }
  static void tapControl(kit::View& view, const std::string& id) {
    auto* c = control<kit::Control>(view, id);
    // A failed assertion leaves this helper but not the calling test, which goes on without the
    // tap.
    ASSERT_NE(c, nullptr) << id;
    c->sendActions(kit::ControlEvent::kTouchUpInside);
  }
  // The texts of the toasts on the view, oldest first.
  static std::vector<std::string> toasts(const kit::View& view) {
    std::vector<std::string> texts;
    for (const auto& box : view.subviews()) {
      // Toasts are known by shape: a direct child with a black background and exactly one subview,
      // which must be a label.
      if (box->subviews().size() != 1 || box->backgroundColor() != kit::Color::black()) continue;
      if (auto* label = dynamic_cast<kit::Label*>(box->subviews()[0].get())) texts.push_back(label->text());
    }
    return texts;
  }
  static std::string lastToast(const kit::View& view) {
    auto all = toasts(view);
    // No toast reads as an empty string, the same as a toast without text.
    return all.empty() ? "" : all.back();
  }
  std::size_t requestsTo(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : fake->requests()) n += r.path == path;
    return n;
  }
  std::vector<FakeRequest> requestsOn(const std::string& path) const {
    std::vector<FakeRequest> out;
    for (auto& r : fake->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // "<absent>" stands for three cases: no parsed parameters, no such key, or a value that is not a
  // string. A number sent as a JSON number therefore reads as absent too.
  static std::string param(const FakeRequest& r, const char* key) {
    const JsonValue* v = r.params ? r.params->find(key) : nullptr;
    return v && v->isString() ? v->asString() : "<absent>";
  }
  std::string apiUrl() const { return fake->origin() + "/sdkapicoupon2/"; }

  std::shared_ptr<kit::RecordingUrlOpener> opener = std::make_shared<kit::RecordingUrlOpener>();
  std::unique_ptr<FakeAccountServer> accounts;
  std::shared_ptr<kit::ViewController> root;
  std::shared_ptr<kit::View> panel;
};

// The shown texts and controls under `root` that reach into the bands the
// device's safe area leaves, by identifier (or text).
inline std::vector<std::string> outsideSafeArea(const kit::View& root) {
  const kit::DeviceProfile& profile = kit::UiHost::get().profile();
  const kit::EdgeInsets safe = profile.safeAreaInsets();
  // With a 568-point-wide screen and insets of 44 left and right, the area starts at 44 and is 480
  // wide.
  const kit::Rect area(safe.left, safe.top, profile.screenPoints.width - safe.left - safe.right,
                       profile.screenPoints.height - safe.top - safe.bottom);
  std::vector<std::string> out;
  std::function<void(const kit::View&)> walk = [&](const kit::View& view) {
    // Returning here skips the children as well, so nothing inside a hidden or nearly transparent
    // view is reported.
    if (view.isHidden() || view.alpha() < 0.01) return;
    const auto* label = dynamic_cast<const kit::Label*>(&view);
    if ((label && !label->text().empty()) || dynamic_cast<const kit::Control*>(&view)) {
      // Subviews are placed relative to their parent, so the corner is converted before it is
      // compared with the screen-based area.
      const kit::Point origin = view.convertToScreen(kit::Point{0, 0});
      if (!area.contains(kit::Rect(origin.x, origin.y, view.width(), view.height())))
        out.push_back(view.accessibilityIdentifier().empty() && label ? label->text() : view.accessibilityIdentifier());
    }
    for (const auto& child : view.subviews()) walk(*child);
  };
  walk(root);
  return out;
}

}  // namespace vx::test
