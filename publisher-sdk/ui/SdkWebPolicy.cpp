/*
 * Sorts each URL into load, open outside, box page or refuse, and builds the web views that show
 * the pages. verdict only classifies, from host lists lowered at construction; admit calls it and
 * carries out the side effect, returning true just for a load. Embedded views ask verdict directly
 * for what a page loads by itself, so such loads never reach the URL opener. The web view maker is
 * the one piece of state shared by the whole process.
 */
#include "publisher-sdk/ui/SdkWebPolicy.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebView.h"

namespace vx {
namespace {

constexpr std::string_view kWebPolicyBoxLink = "velmar://rw";

std::string webPolicyLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "http", "https" or anything else, without copying the URL.
enum class WebPolicyScheme { kHttp, kHttps, kOther };

WebPolicyScheme webPolicySchemeOf(const std::string& url) {
  auto startsWithNoCase = [&url](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (startsWithNoCase("https:")) return WebPolicyScheme::kHttps;
  if (startsWithNoCase("http:")) return WebPolicyScheme::kHttp;
  return WebPolicyScheme::kOther;
}

// A function-local static is built on first use, so a maker can be set before this file's other
// statics would be ready.
SdkWebPolicy::WebViewMaker& webPolicyMaker() {
  static SdkWebPolicy::WebViewMaker maker;
  return maker;
}

}  // namespace

SdkWebPolicy::SdkWebPolicy(std::vector<std::string> webHosts, bool allowLoopbackHttp,
                           std::vector<std::string> plainHttpHosts)
    : allowLoopbackHttp_(allowLoopbackHttp) {
  for (std::string& host : webHosts) webHosts_.push_back(webPolicyLower(std::move(host)));
  for (std::string& host : plainHttpHosts) plainHttpHosts_.push_back(webPolicyLower(std::move(host)));
}

SdkWebPolicy::SdkWebPolicy(const Settings& settings)
    : SdkWebPolicy(settings.webHosts(), settings.allowLoopbackHttp(),
                   settings.list(setting::kPlainHttpHosts).value_or(std::vector<std::string>{})) {}

SdkWebPolicy SdkWebPolicy::current() {
  // With no host there are no settings, and the empty lists let nothing load inside: web links
  // open outside.
  if (!Host::installed()) return SdkWebPolicy({}, false, {});
  return SdkWebPolicy(Host::get().settings());
}

SdkWebPolicy SdkWebPolicy::paymentPage() {
  SdkWebPolicy policy({}, false, {});
  // verdict tests this flag first, so the empty lists are never consulted and a box link inside a
  // payment address has no special meaning.
  policy.everyWebHost_ = true;
  return policy;
}

SdkWebPolicy::Verdict SdkWebPolicy::verdict(const std::string& url) const {
  if (everyWebHost_) {
    // A web address with a usable host loads; nothing else is followed.
    return webPolicySchemeOf(url) != WebPolicyScheme::kOther && splitUrl(url) ? Verdict::kLoad : Verdict::kRefuse;
  }
  // The box link keeps its meaning wherever it sits in the address.
  if (url.find(kWebPolicyBoxLink) != std::string::npos) return Verdict::kBoxPage;
  const WebPolicyScheme scheme = webPolicySchemeOf(url);
  if (scheme == WebPolicyScheme::kOther) return Verdict::kRefuse;
  auto parts = splitUrl(url);
  // A web address without a usable host (or with user information) goes nowhere.
  if (!parts) return Verdict::kRefuse;
  if (scheme == WebPolicyScheme::kHttp) {
    // Only these literal addresses count as loopback; "localhost" over plain http has to be in
    // plainHttpHosts_.
    const bool loopback = parts->host == "127.0.0.1" || parts->host == "::1";
    const bool plainAllowed = (loopback && allowLoopbackHttp_) ||
                              std::find(plainHttpHosts_.begin(), plainHttpHosts_.end(), parts->host) !=
                                  plainHttpHosts_.end();
    if (!plainAllowed) return Verdict::kOpenOutside;
  }
  if (std::find(webHosts_.begin(), webHosts_.end(), parts->host) != webHosts_.end()) return Verdict::kLoad;
  return Verdict::kOpenOutside;
}

bool SdkWebPolicy::admit(const std::string& url) const {
  switch (verdict(url)) {
    case Verdict::kLoad:
      return true;
    case Verdict::kBoxPage: {
      // The configured address is opened, not the link that was followed. Where it is missing or
      // empty nothing opens, and the link still does not load.
      const auto& box = ShareVale::sharedInstance().iosWapBoxUrl;
      if (box && !box->empty() && kit::UiHost::installed()) kit::UiHost::get().urlOpener().open(*box);
      return false;
    }
    case Verdict::kOpenOutside:
      if (kit::UiHost::installed()) kit::UiHost::get().urlOpener().open(url);
      return false;
    case Verdict::kRefuse: {
      // The scheme only: the rest of the address may carry anything.
      std::string scheme = kit::UrlOpener::schemeOf(url);
      // The scheme comes from the page, so it is cut to 32 characters to keep the log line short.
      logLine("web page: refused a link with scheme \"" + (scheme.size() > 32 ? scheme.substr(0, 32) : scheme) +
              "\"");
      return false;
    }
  }
  return false;
}

void SdkWebPolicy::setWebViewMaker(WebViewMaker maker) { webPolicyMaker() = std::move(maker); }

std::shared_ptr<kit::WebView> SdkWebPolicy::makeWebView(kit::Rect frame) {
  if (const WebViewMaker& maker = webPolicyMaker()) return maker(frame);
  if (kit::EmbeddedWebView::available()) return makeEmbeddedWebView(frame);
  // The initialiser of a static runs once, on the first call that gets here, which keeps the log
  // to a single line however many views are made.
  static const bool told = [] {
    logLine("web pages: no display to draw them on; they open in the system browser");
    return true;
  }();
  (void)told;
  return std::make_shared<kit::ExternalBrowser>(frame);
}

std::shared_ptr<kit::WebView> SdkWebPolicy::makeEmbeddedWebView(kit::Rect frame) {
  auto view = std::make_shared<kit::EmbeddedWebView>(frame);
  // What a page loads by itself (scripts, frames, redirects) stays on the SDK's
  // hosts, and opens nothing outside: only a tap does that.
  view->mayLoadUnasked = [](const std::string& url) { return current().verdict(url) == Verdict::kLoad; };
  return view;
}

}  // namespace vx
