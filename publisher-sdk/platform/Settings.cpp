/*
 * Turns one JSON object into a Settings value: the constructor lays down the defaults, then
 * parse() finds each member's rule in a table, checks the value by its kind and stores it over the
 * default. A number out of its range is refused alone and logged, while a wrong type in the other
 * kinds, or a base URL that fails checkBaseUrl(), ends the parse with no settings at all. The
 * getters work from the stored maps and derive URLs and hosts afresh at each call. Secrets sit in
 * members of their own, out of reach of text().
 */
#include "publisher-sdk/platform/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Log.h"
#include "platform/StoredFile.h"

namespace vx {
namespace {

enum class SettingKind { kText, kSecretText, kTextList, kSeconds, kByteCount, kFlag, kKeyTable };

struct SettingRule {
  const char* key;
  SettingKind kind;
  std::size_t exactLength;  // secrets with a fixed length; 0 otherwise
};

// A key without a row here is skipped by parse(). A new kSeconds, kByteCount or kFlag row also
// needs its own branch there, because the last branch of each of those cases stores into
// formTimeout_, replyCap_ or trackingEnabled_ whatever the key. Device numbers such as screenScale
// are texts here, so their ranges apply only where settingInRange() is called on them.
const SettingRule kSettingRules[] = {
    {setting::kGameId, SettingKind::kText, 0},
    {setting::kAppId, SettingKind::kText, 0},
    {setting::kAgent, SettingKind::kText, 0},
    {setting::kChannel, SettingKind::kText, 0},
    {setting::kOrientations, SettingKind::kTextList, 0},
    {setting::kSdkVersion, SettingKind::kText, 0},
    {setting::kPhoneType, SettingKind::kText, 0},
    {setting::kKeychainService, SettingKind::kText, 0},
    {setting::kBoxScheme, SettingKind::kText, 0},
    {setting::kBoxRoute, SettingKind::kText, 0},
    {setting::kAliPaySchemeFormat, SettingKind::kText, 0},
    {setting::kApiPath, SettingKind::kText, 0},
    {setting::kBoxDownloadPath, SettingKind::kText, 0},
    {setting::kScrambledTimeout, SettingKind::kSeconds, 0},
    {setting::kFormTimeout, SettingKind::kSeconds, 0},
    {setting::kReplyCap, SettingKind::kByteCount, 0},
    {setting::kApiBaseUrl, SettingKind::kText, 0},
    {setting::kChatBaseUrl, SettingKind::kText, 0},
    {setting::kRefererHost, SettingKind::kText, 0},
    {setting::kSysNum, SettingKind::kText, 0},
    {setting::kSourceId, SettingKind::kText, 0},
    {setting::kCaFile, SettingKind::kText, 0},
    {setting::kAllowLoopbackHttp, SettingKind::kFlag, 0},
    {setting::kPlainHttpHosts, SettingKind::kTextList, 0},
    {setting::kWebHosts, SettingKind::kTextList, 0},
    {setting::kOsVersion, SettingKind::kText, 0},
    {setting::kMachine, SettingKind::kText, 0},
    {setting::kAdvertisingId, SettingKind::kText, 0},
    {setting::kTrackingEnabled, SettingKind::kFlag, 0},
    {setting::kScreenPoints, SettingKind::kText, 0},
    {setting::kScreenScale, SettingKind::kText, 0},
    {setting::kSystemVersion, SettingKind::kText, 0},
    {setting::kBottomSafeAreaInset, SettingKind::kText, 0},
    {setting::kKeyboardHeight, SettingKind::kText, 0},
    {setting::kUiFontFile, SettingKind::kText, 0},
    {setting::kUiBoldFontFile, SettingKind::kText, 0},
    {setting::kImageCap, SettingKind::kByteCount, 0},
    {setting::kAppKey, SettingKind::kSecretText, 0},
    {setting::kScrambleKeys, SettingKind::kKeyTable, 0},
    {setting::kTaskWebKey, SettingKind::kSecretText, 12},
    {setting::kPageWebKey, SettingKind::kSecretText, 9},
};

// The range every numeric setting is taken in. A value outside it (or not a
// number) is refused with one log line and the default stays: a time-out of
// 1e300 s or of 0 s (which the HTTP library reads as none) never reaches it.
const SettingRange kSettingRanges[] = {
    {setting::kScrambledTimeout, 0.001, 600, "seconds"},
    {setting::kFormTimeout, 0.001, 600, "seconds"},
    {setting::kReplyCap, 1024, 256.0 * 1024 * 1024, "bytes"},
    {setting::kImageCap, 1024, 64.0 * 1024 * 1024, "bytes"},
    {setting::kScreenScale, 0.5, 8, "times"},
    {setting::kScreenPoints, 100, 10000, "points a side"},
    {setting::kBottomSafeAreaInset, 0, 200, "points"},
    {setting::kKeyboardHeight, 1, 2000, "points"},
    {setting::kSystemVersion, 1, 100, "as its major version"},
};

const SettingRule* findSettingRule(const std::string& key) {
  for (const SettingRule& rule : kSettingRules) {
    if (key == rule.key) return &rule;
  }
  return nullptr;
}

std::string settingString(const rapidjson::Value& v) { return std::string(v.GetString(), v.GetStringLength()); }

// The bytes are read as unsigned so that UTF-8 bytes of 0x80 and up compare above 0x7e instead of
// as negative numbers. An empty text passes, so the caller checks the length itself.
bool settingsIsPrintableAscii(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

void logSettingsFailure(const std::string& key, const std::string& reason) {
  logLine("publisher settings: " + key + ": " + reason);
}

// Whole numbers are printed in full: the top of the replyCapBytes range reads 268435456, where %g
// would give 2.68435e+08. A fraction such as 0.001 goes through %g.
std::string rangeNumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%g", value);
  return text;
}

}  // namespace

const SettingRange* settingRange(const char* key) {
  for (const SettingRange& range : kSettingRanges) {
    if (std::strcmp(range.key, key) == 0) return &range;
  }
  return nullptr;
}

// Both ends of the range count as inside, so 1024 passes for replyCapBytes and 1023 does not. A
// key without a range gives false, as do NaN and the infinities.
bool settingInRange(const char* key, double value) {
  const SettingRange* range = settingRange(key);
  return range && std::isfinite(value) && value >= range->low && value <= range->high;
}

void logSettingRefused(const std::string& key) {
  const SettingRange* range = settingRange(key.c_str());
  if (!range) return;
  logLine("publisher settings: " + key + ": refused, the default stays (a number from " + rangeNumberText(range->low) +
          " to " + rangeNumberText(range->high) + " " + range->unit + ")");
}

// Texts without a default are left out so that text() reports them absent. The plainHttpHosts list
// is present but empty, whereas webHosts stays absent, which is what makes webHosts() fall back to
// the hosts of the URLs.
Settings::Settings() {
  texts_[setting::kSdkVersion] = "4";
  texts_[setting::kPhoneType] = "3";
  texts_[setting::kKeychainService] = "com.velmarsdk.app.game";
  texts_[setting::kBoxScheme] = "orvoBox://";
  texts_[setting::kBoxRoute] = "fanliURL";
  texts_[setting::kAliPaySchemeFormat] = "VelmarAliPayScheme%@";
  texts_[setting::kApiPath] = "/sdkapicoupon2/";
  texts_[setting::kBoxDownloadPath] = "/cdcloud/welcome/box";
  lists_[setting::kPlainHttpHosts] = {};
}

std::optional<Settings> Settings::loadFile(const std::string& path) {
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path, gx::StoredFileKind::kSettings, &bytes);
  // A file that fails to load gives no object, not one with the defaults; the caller has to handle
  // the empty result.
  if (!read.ok()) {
    logSettingsFailure(path, read.missing() ? "cannot read the file" : read.reason);
    return std::nullopt;
  }
  return parse(bytes);
}

std::optional<Settings> Settings::parse(const std::string& json) {
  rapidjson::Document doc;
  doc.Parse(json.data(), json.size());
  if (doc.HasParseError()) {
    logSettingsFailure("(file)", std::string("malformed JSON at offset ") + std::to_string(doc.GetErrorOffset()) +
                                     ": " + rapidjson::GetParseError_En(doc.GetParseError()));
    return std::nullopt;
  }
  if (!doc.IsObject()) {
    logSettingsFailure("(file)", "not a JSON object");
    return std::nullopt;
  }
  Settings s;
  // RapidJSON keeps repeated members in file order, so the later valid value of a repeated key
  // replaces the earlier one, and a wrong type in either still fails the parse.
  for (const auto& m : doc.GetObject()) {
    std::string key = settingString(m.name);
    const SettingRule* rule = findSettingRule(key);
    if (!rule) continue;  // not ours: the file may carry the host's own settings
    const rapidjson::Value& v = m.value;
    std::string error;
    switch (rule->kind) {
      case SettingKind::kText:
        if (!v.IsString()) error = "must be a text";
        else s.texts_[key] = settingString(v);
        break;
      case SettingKind::kSecretText:
        // An exactLength of 0 turns off both the length and the ASCII check, so VELMAR_APPKEY
        // takes any text. For taskWebKey the text must be 12 bytes long, all from 0x20 to 0x7e.
        // The error names the length wanted and not the value, which keeps the secret out of the
        // log.
        if (!v.IsString()) {
          error = "must be a text";
        } else if (rule->exactLength &&
                   (v.GetStringLength() != rule->exactLength || !settingsIsPrintableAscii(settingString(v)))) {
          error = "must be " + std::to_string(rule->exactLength) + " printable ASCII characters";
        } else {
          s.secrets_[key] = settingString(v);
        }
        break;
      case SettingKind::kTextList: {
        std::vector<std::string> items;
        if (!v.IsArray()) {
          error = "must be a list of texts";
          break;
        }
        for (const auto& item : v.GetArray()) {
          if (!item.IsString()) {
            error = "must be a list of texts";
            break;
          }
          items.push_back(settingString(item));
        }
        // The break on a wrong item leaves only the inner loop, so the error text is what keeps a
        // half-read list from being stored.
        if (error.empty()) s.lists_[key] = std::move(items);
        break;
      }
      case SettingKind::kKeyTable: {
        std::vector<std::string> entries;
        // The table is taken whole or not at all: 63 entries, or 64 with one empty, fail the
        // parse. After a good parse scrambleKeys_ is therefore either unset or exactly 64
        // non-empty texts.
        bool good = v.IsArray() && v.Size() == 64;
        if (good) {
          for (const auto& item : v.GetArray()) {
            if (!item.IsString() || item.GetStringLength() == 0) {
              good = false;
              break;
            }
            entries.push_back(settingString(item));
          }
        }
        if (!good) error = "must be a list of exactly 64 non-empty texts";
        else s.scrambleKeys_ = std::move(entries);
        break;
      }
      case SettingKind::kSeconds:
        // Refused alone: the default stays and the other settings still count.
        if (!v.IsNumber() || !settingInRange(key.c_str(), v.GetDouble())) {
          logSettingRefused(key);
        } else if (key == setting::kScrambledTimeout) {
          s.scrambledTimeout_ = v.GetDouble();
        } else {
          s.formTimeout_ = v.GetDouble();
        }
        break;
      case SettingKind::kByteCount:
        // IsUint64() turns away negative numbers and anything written as a fraction, so 2048 is
        // taken and 2048.0 is refused. The conversion to double is exact throughout the allowed
        // ranges, so it cannot move a value across a bound.
        if (!v.IsUint64() || !settingInRange(key.c_str(), static_cast<double>(v.GetUint64()))) {
          logSettingRefused(key);
        } else if (key == setting::kImageCap) {
          s.imageCap_ = v.GetUint64();
        } else {
          s.replyCap_ = v.GetUint64();
        }
        break;
      case SettingKind::kFlag:
        if (!v.IsBool()) error = "must be true or false";
        else if (key == setting::kAllowLoopbackHttp) s.allowLoopbackHttp_ = v.GetBool();
        else s.trackingEnabled_ = v.GetBool();
        break;
    }
    // The first bad key ends the parse and the partly filled object is dropped, so callers never
    // see half a file. Refused numbers leave the error empty and pass through here.
    if (!error.empty()) {
      logSettingsFailure(key, error);
      return std::nullopt;
    }
  }
  // The base URLs wait until all members are read, because allowLoopbackHttp and plainHttpHosts
  // decide the check and may stand after the URLs in the file. An absent URL is no failure here;
  // the getters that need it return nothing.
  for (const char* key : {setting::kApiBaseUrl, setting::kChatBaseUrl}) {
    auto url = s.text(key);
    if (!url) continue;
    std::string warning;
    std::string reason = checkBaseUrl(*url, s.allowLoopbackHttp_, s.lists_[setting::kPlainHttpHosts], &warning);
    if (!reason.empty()) {
      logSettingsFailure(key, reason);
      return std::nullopt;
    }
    if (!warning.empty()) logLine("publisher settings: " + std::string(key) + ": " + warning);
  }
  return s;
}

std::optional<std::string> Settings::text(const char* key) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::vector<std::string>> Settings::list(const char* key) const {
  auto it = lists_.find(key);
  if (it == lists_.end()) return std::nullopt;
  return it->second;
}

// Passing no value erases the entry, a built-in default included. With apiPath erased, for
// example, apiUrl() ends in "/" instead of "/sdkapicoupon2/".
void Settings::setText(const char* key, std::optional<std::string> value) {
  if (value) texts_[key] = std::move(*value);
  else texts_.erase(key);
}

std::optional<std::string> Settings::apiUrl() const {
  auto base = text(setting::kApiBaseUrl);
  auto parts = base ? splitUrl(*base) : std::nullopt;
  if (!parts) return std::nullopt;
  return parts->origin + text(setting::kApiPath).value_or("/");
}

std::optional<std::string> Settings::boxDownloadUrl() const {
  auto base = text(setting::kApiBaseUrl);
  auto parts = base ? splitUrl(*base) : std::nullopt;
  if (!parts) return std::nullopt;
  return parts->origin + text(setting::kBoxDownloadPath).value_or("/");
}

std::optional<std::string> Settings::refererHost() const {
  if (auto own = text(setting::kRefererHost)) return own;
  auto base = text(setting::kApiBaseUrl);
  auto parts = base ? splitUrl(*base) : std::nullopt;
  if (!parts) return std::nullopt;
  return parts->host;
}

std::vector<std::string> Settings::webHosts() const {
  std::vector<std::string> hosts;
  // Hosts keep the order in which they are first added. The cast to unsigned char is needed
  // because tolower() is undefined for negative values other than EOF.
  auto addHost = [&hosts](std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!host.empty() && std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(std::move(host));
  };
  // A webHosts list replaces the defaults and is not added to them, so an empty list yields no
  // hosts.
  if (auto listed = list(setting::kWebHosts)) {
    for (const std::string& host : *listed) addHost(host);
    return hosts;
  }
  for (const char* key : {setting::kApiBaseUrl, setting::kChatBaseUrl}) {
    auto url = text(key);
    if (auto parts = url ? splitUrl(*url) : std::nullopt) addHost(parts->host);
  }
  // Without a setting of its own the Referer host equals the API host, and addHost() drops the
  // repeat.
  if (auto referer = refererHost()) addHost(*referer);
  return hosts;
}

// A stored text wins even when it is empty; the system is asked only when the setting is absent.
// The same holds for machine().
std::string Settings::osVersion() const {
  if (auto own = text(setting::kOsVersion)) return *own;
  return systemOsVersion();
}

std::string Settings::machine() const {
  if (auto own = text(setting::kMachine)) return *own;
  return systemMachine();
}

// The log line carries the key alone. Code that can do without the secret calls optionalSecret(),
// which makes the same lookup silently.
std::optional<std::string> Settings::secret(const char* key) const {
  auto it = secrets_.find(key);
  if (it != secrets_.end()) return it->second;
  logLine(std::string("publisher settings: the secret ") + key + " is not set");
  return std::nullopt;
}

std::optional<std::string> Settings::optionalSecret(const char* key) const {
  auto it = secrets_.find(key);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::vector<std::string>> Settings::scrambleKeys() const {
  if (!scrambleKeys_) logLine(std::string("publisher settings: the secret ") + setting::kScrambleKeys + " is not set");
  return scrambleKeys_;
}

}  // namespace vx
