/*
 * Keeps one lazily created object whose accessors take three routes: persisted values go straight
 * to the user defaults under fixed "VX_" keys, the login token goes to the secret store, and
 * configuration values are read from the settings and then held in members. The mutex guards only
 * the creation and dropping of the instance, not its fields. A reference from sharedInstance() is
 * valid until distroyInstance() runs, so it has to be fetched again after that.
 */
#include "publisher-sdk/core/ShareVale.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

std::mutex& shareValeMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<ShareVale>& shareValeSlot() {
  static std::unique_ptr<ShareVale> instance;
  return instance;
}

KeyValueStore& shareValeDefaults() { return Host::get().defaults(); }

ShareVale::Text shareValeText(const char* key) { return shareValeDefaults().getText(key); }

// An absent value deletes the key, while an empty text is written as a value of its own.
void shareValeSetText(const char* key, const ShareVale::Text& value) {
  if (value) shareValeDefaults().setText(key, *value);
  else shareValeDefaults().remove(key);
}

constexpr const char* kShareValeTokenKey = "VX_loginToken";

}  // namespace

// The lock spans both the test and the creation, so two threads making the first call still get
// the same object.
ShareVale& ShareVale::sharedInstance() {
  std::lock_guard<std::mutex> lock(shareValeMutex());
  if (!shareValeSlot()) shareValeSlot().reset(new ShareVale());
  return *shareValeSlot();
}

void ShareVale::distroyInstance() {
  // Declared before the lock and therefore destroyed after it: the old instance is torn down once
  // the mutex is free again.
  std::unique_ptr<ShareVale> old;
  std::lock_guard<std::mutex> lock(shareValeMutex());
  old = std::move(shareValeSlot());
}

std::optional<std::map<std::string, std::string>> ShareVale::getVXPlist() const {
  const Settings& settings = Host::get().settings();
  std::map<std::string, std::string> plist;
  for (const char* key : {setting::kGameId, setting::kAppId, setting::kAgent}) {
    if (auto v = settings.text(key)) plist[key] = *v;
  }
  if (auto key = settings.optionalSecret(setting::kAppKey)) plist[setting::kAppKey] = *key;
  if (plist.empty()) return std::nullopt;
  return plist;
}

std::uint32_t ShareVale::loginStyle() const {
  // setLoginStyle() takes 32-bit values, so the cast loses nothing that was written through it.
  return static_cast<std::uint32_t>(shareValeDefaults().getUnsigned("VX_LoginStyle"));
}
void ShareVale::setLoginStyle(std::uint32_t style) { shareValeDefaults().setUnsigned("VX_LoginStyle", style); }
ShareVale::Text ShareVale::userName() const { return shareValeText("VX_username"); }
void ShareVale::setUserName(Text value) { shareValeSetText("VX_username", value); }
ShareVale::Text ShareVale::noticeId() const { return shareValeText("VX_noticeId"); }
void ShareVale::setNoticeId(Text value) { shareValeSetText("VX_noticeId", value); }
ShareVale::Text ShareVale::ptbValue() const { return shareValeText("VX_ptbValue"); }
void ShareVale::setPtbValue(Text value) { shareValeSetText("VX_ptbValue", value); }
ShareVale::Text ShareVale::subUserName() const { return shareValeText("VX_subUserName"); }
void ShareVale::setSubUserName(Text value) { shareValeSetText("VX_subUserName", value); }
ShareVale::Text ShareVale::isRz() const { return shareValeText("VX_isRz"); }
void ShareVale::setIsRz(Text value) { shareValeSetText("VX_isRz", value); }
ShareVale::Text ShareVale::sid() const { return shareValeText("VX_sid"); }
void ShareVale::setSid(Text value) { shareValeSetText("VX_sid", value); }
std::int64_t ShareVale::suHomeCount() const { return shareValeDefaults().getSigned("VX_suHomeCount"); }
void ShareVale::setSuHomeCount(std::int64_t v) { shareValeDefaults().setSigned("VX_suHomeCount", v); }
std::int64_t ShareVale::suGiftCount() const { return shareValeDefaults().getSigned("VX_suGiftCount"); }
void ShareVale::setSuGiftCount(std::int64_t v) { shareValeDefaults().setSigned("VX_suGiftCount", v); }
std::int64_t ShareVale::suCouponCount() const { return shareValeDefaults().getSigned("VX_suCouponCount"); }
void ShareVale::setSuCouponCount(std::int64_t v) { shareValeDefaults().setSigned("VX_suCouponCount", v); }
bool ShareVale::isNotAutoLogin() const { return shareValeDefaults().getBool("VX_isNotAutoLogin"); }
void ShareVale::setIsNotAutoLogin(bool v) { shareValeDefaults().setBool("VX_isNotAutoLogin", v); }

// Only the value is passed on; an error reported by the read does not reach the caller.
ShareVale::Text ShareVale::loginToken() const { return Host::get().secrets().load(kShareValeTokenKey).value; }

void ShareVale::setLoginToken(Text value) {
  if (value) Host::get().secrets().save(kShareValeTokenKey, *value);
  else Host::get().secrets().remove(kShareValeTokenKey);
}

// A value given to setAppID() wins over the settings. Setting std::nullopt clears the cache, so
// the next read asks the settings again; an empty text counts as filled. The other cached getters
// follow the same pattern.
ShareVale::Text ShareVale::appID() {
  if (!appID_) appID_ = Host::get().settings().text(setting::kAppId);
  return appID_;
}

ShareVale::Text ShareVale::gameID() {
  if (!gameID_) gameID_ = Host::get().settings().text(setting::kGameId);
  return gameID_;
}

ShareVale::Text ShareVale::appKey() {
  if (!appKey_) appKey_ = Host::get().settings().secret(setting::kAppKey);
  return appKey_;
}

ShareVale::Text ShareVale::phoneType() {
  if (!phoneType_) phoneType_ = Host::get().settings().text(setting::kPhoneType);
  return phoneType_;
}

ShareVale::Text ShareVale::version() {
  if (!version_) {
    std::string os = Host::get().settings().osVersion();
    // An empty version is not cached, so the result stays absent and the next call asks again.
    if (!os.empty()) version_ = os;
  }
  return version_;
}

ShareVale::Text ShareVale::chanelid() {
  if (!chanelid_) chanelid_ = computeChannel();
  return chanelid_;
}

// Tries three sources in order: the resource folder, the channel setting, then the agent setting
// with its blanks removed.
ShareVale::Text ShareVale::computeChannel() const {
  namespace fs = std::filesystem;
  // A folder in the app's resources names the channel: the first entry below
  // it, in name order so the answer does not depend on the file system.
  fs::path folder = fs::path(Host::get().resourceRoot()) / "VXAppInfo" / "Channel";
  // The error_code overloads keep a missing or unreadable folder from throwing; the search then
  // moves on to the settings.
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    std::vector<std::string> entries;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      // Folders are listed as well as files: with "a/b.txt" below the channel folder the entries
      // are "a" and "a/b.txt", and the smaller one, "a", is the answer.
      entries.push_back(it->path().lexically_relative(folder).string());
    }
    if (!entries.empty()) return *std::min_element(entries.begin(), entries.end());
  }
  const Settings& settings = Host::get().settings();
  // An empty channel setting counts as missing and falls through to the agent.
  if (auto channel = settings.text(setting::kChannel); channel && !channel->empty()) return channel;
  auto agent = settings.text(setting::kAgent);
  if (!agent) return std::nullopt;
  std::string cleaned;
  for (char c : *agent) {
    // Spaces and line feeds go wherever they stand, so " ag 01\n" becomes "ag01". An agent made
    // only of these gives an empty text, not an absent one.
    if (c != ' ' && c != '\n') cleaned += c;
  }
  return cleaned;
}

// The advertising identifier is used only if tracking is enabled and one exists; otherwise the
// keychain identifier of createUUID() stands in. The choice holds until setIdfaStr(std::nullopt)
// or a new instance makes the next read decide again.
ShareVale::Text ShareVale::idfaStr() {
  if (!idfaStr_) {
    const Settings& settings = Host::get().settings();
    auto advertising = advertisingIdentifier(settings);
    if (settings.trackingEnabled() && advertising) {
      idfaStr_ = advertising;
    } else {
      idfaStr_ = URLEncode::createUUID();
    }
  }
  return idfaStr_;
}

}  // namespace vx
