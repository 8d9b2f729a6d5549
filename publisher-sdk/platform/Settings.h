#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vx {

// Keys of the SDK's settings file (one JSON object).
namespace setting {
// Identity of the game; absent when missing.
constexpr const char* kGameId = "VELMAR_GAMEID";
constexpr const char* kAppId = "VELMAR_APPID";
constexpr const char* kAgent = "VELMAR_AGENT";
constexpr const char* kChannel = "channel";
constexpr const char* kOrientations = "UISupportedInterfaceOrientations";  // list of texts
// Fixed values with defaults.
constexpr const char* kSdkVersion = "sdkVersion";
constexpr const char* kPhoneType = "phoneType";
constexpr const char* kKeychainService = "keychainService";
constexpr const char* kBoxScheme = "boxScheme";
constexpr const char* kBoxRoute = "boxRoute";
constexpr const char* kAliPaySchemeFormat = "aliPaySchemeFormat";
constexpr const char* kApiPath = "apiPath";
constexpr const char* kBoxDownloadPath = "boxDownloadPath";
constexpr const char* kScrambledTimeout = "scrambledTimeoutSeconds";
constexpr const char* kFormTimeout = "formTimeoutSeconds";
constexpr const char* kReplyCap = "replyCapBytes";
// Hosts and outside services; no defaults.
constexpr const char* kApiBaseUrl = "apiBaseUrl";
constexpr const char* kChatBaseUrl = "chatBaseUrl";
constexpr const char* kRefererHost = "refererHost";
constexpr const char* kSysNum = "sysNum";
constexpr const char* kSourceId = "sourceId";
constexpr const char* kCaFile = "caFile";
constexpr const char* kAllowLoopbackHttp = "allowLoopbackHttp";
constexpr const char* kPlainHttpHosts = "plainHttpHosts";  // list of host names
// Hosts whose pages the SDK's web views show inside the game (list of host names).
constexpr const char* kWebHosts = "webHosts";
// Device facts; defaults come from the running system.
constexpr const char* kOsVersion = "osVersion";
constexpr const char* kMachine = "machine";
constexpr const char* kAdvertisingId = "advertisingId";
constexpr const char* kTrackingEnabled = "trackingEnabled";
// The device the screens lay out for (texts holding numbers); defaults in the UI kit.
constexpr const char* kScreenPoints = "screenPoints";  // "568x320"
constexpr const char* kScreenScale = "screenScale";
constexpr const char* kSystemVersion = "systemVersion";
constexpr const char* kBottomSafeAreaInset = "bottomSafeAreaInset";
constexpr const char* kKeyboardHeight = "keyboardHeight";
// The screens' fonts (files); found through the system's font list when absent.
constexpr const char* kUiFontFile = "uiFontFile";
constexpr const char* kUiBoldFontFile = "uiBoldFontFile";
// The largest web image fetched, in bytes (4 MiB by default).
constexpr const char* kImageCap = "imageCapBytes";
// Secrets: no defaults, never logged.
constexpr const char* kAppKey = "VELMAR_APPKEY";
constexpr const char* kScrambleKeys = "scrambleKeys";  // 64 non-empty texts
constexpr const char* kTaskWebKey = "taskWebKey";      // 12 printable ASCII characters
constexpr const char* kPageWebKey = "pageWebKey";      // 9 printable ASCII characters
}  // namespace setting

// The range a numeric setting is taken in (time-outs, sizes, the device
// profile's numbers); a value outside it is refused with one log line and the
// default stays. Null for a key that is not numeric.
struct SettingRange {
  const char* key;
  double low;
  double high;
  const char* unit;
};
const SettingRange* settingRange(const char* key);
bool settingInRange(const char* key, double value);
// The one line for a value refused by its range.
void logSettingRefused(const std::string& key);

// The SDK's settings. A default-constructed object holds every default and no
// secret; parse() reads a file's JSON over those defaults.
class Settings {
 public:
  Settings();

  // Nothing (and one log line naming the key at fault) when the text is not a
  // valid settings object. Secret values never appear in the log.
  static std::optional<Settings> parse(const std::string& json);
  static std::optional<Settings> loadFile(const std::string& path);

  // Any text setting: absent when missing and without a default.
  std::optional<std::string> text(const char* key) const;
  std::optional<std::vector<std::string>> list(const char* key) const;

  double scrambledTimeout() const { return scrambledTimeout_; }
  double formTimeout() const { return formTimeout_; }
  std::uint64_t replyCap() const { return replyCap_; }
  std::uint64_t imageCap() const { return imageCap_; }
  bool allowLoopbackHttp() const { return allowLoopbackHttp_; }
  bool trackingEnabled() const { return trackingEnabled_; }

  // The API's base URL: apiBaseUrl + apiPath ("https://host/sdkapicoupon2/").
  std::optional<std::string> apiUrl() const;
  // The box app's download page on the API host.
  std::optional<std::string> boxDownloadUrl() const;
  // The Referer host of web payments: its own setting, else the API host.
  std::optional<std::string> refererHost() const;
  // The hosts of in-game web pages: the "webHosts" list, by default the API
  // host, the chat host and the Referer host (lower case, no duplicates).
  std::vector<std::string> webHosts() const;
  std::string osVersion() const;
  std::string machine() const;

  // A missing secret fails only the operation that asks for it: nothing, with a
  // log line naming the key.
  std::optional<std::string> secret(const char* key) const;
  std::optional<std::vector<std::string>> scrambleKeys() const;
  // A secret read where its absence is no failure: no log line.
  std::optional<std::string> optionalSecret(const char* key) const;

  // Replaces one text setting (tests and the host's own overrides). Secrets go
  // through parse() so their checks apply.
  void setText(const char* key, std::optional<std::string> value);

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::vector<std::string>> lists_;
  std::map<std::string, std::string> secrets_;
  std::optional<std::vector<std::string>> scrambleKeys_;
  double scrambledTimeout_ = 10;
  double formTimeout_ = 60;
  std::uint64_t replyCap_ = 16u * 1024u * 1024u;
  std::uint64_t imageCap_ = 4u * 1024u * 1024u;
  bool allowLoopbackHttp_ = false;
  bool trackingEnabled_ = false;
};

// URL checks shared by the settings and the transports.
struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, IPv6 without brackets
  std::string origin;  // scheme://host[:port] as written, without a trailing path
};
std::optional<UrlParts> splitUrl(const std::string& url);

// Empty when `url` may be used as a base URL; else the reason. `warning` receives
// a line for an allowed plain-http host.
std::string checkBaseUrl(const std::string& url, bool allowLoopbackHttp,
                         const std::vector<std::string>& plainHttpHosts, std::string* warning);

}  // namespace vx
