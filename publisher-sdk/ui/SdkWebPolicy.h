#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class WebView;
}  // namespace vx::kit

namespace vx {

class Settings;

// Where every SDK web page may go. Pages and server-supplied addresses must not
// steer an in-game web view anywhere: only https pages of the configured hosts
// (plain http only where the base-URL rule allows it) load inside; other web
// links open outside the game; every other scheme is refused.
class SdkWebPolicy {
 public:
  enum class Verdict {
    kLoad,         // show inside the SDK
    kOpenOutside,  // hand to the URL opener, load nothing
    kRefuse,       // not a web link: nothing happens but a log line
    kBoxPage,      // a "velmar://rw" link: the box app's page opens outside
  };

  SdkWebPolicy(std::vector<std::string> webHosts, bool allowLoopbackHttp, std::vector<std::string> plainHttpHosts);
  explicit SdkWebPolicy(const Settings& settings);
  // The policy of the host's current settings.
  static SdkWebPolicy current();
  // The web payment page's: the payment's own pages load inside wherever the
  // payment provider sends them (http and https, any host); nothing opens
  // outside, and every other scheme is refused.
  static SdkWebPolicy paymentPage();

  Verdict verdict(const std::string& url) const;
  // Decides and acts (opener, box page, log line); true only when the web view
  // may load the URL itself.
  bool admit(const std::string& url) const;

  // The web view the SDK's pages use: the page drawn inside the SDK's screen
  // where a display can be opened, the system browser where none can (said
  // once in the log); a maker set replaces both (tests put the scripted one
  // in). An empty maker brings the default back.
  using WebViewMaker = std::function<std::shared_ptr<kit::WebView>(kit::Rect frame)>;
  static void setWebViewMaker(WebViewMaker maker);
  static std::shared_ptr<kit::WebView> makeWebView(kit::Rect frame);
  // The page drawn inside the screen, with the policy deciding what the page
  // loads by itself. Needs a display (kit::EmbeddedWebView::available()).
  static std::shared_ptr<kit::WebView> makeEmbeddedWebView(kit::Rect frame);

 private:
  std::vector<std::string> webHosts_;
  std::vector<std::string> plainHttpHosts_;
  bool allowLoopbackHttp_ = false;
  bool everyWebHost_ = false;
};

}  // namespace vx
