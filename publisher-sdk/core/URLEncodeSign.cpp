/*
 * Produces signed page queries, order numbers, timestamps and the stored device identifier from
 * the host's clock, settings and keychain. The state shared between calls is the replaceable
 * random source, which is read and swapped under one mutex. Only order numbers draw on that
 * source; new identifiers take their bytes from OpenSSL.
 */
#include <openssl/rand.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/core/VXKeyChain.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::URLEncode {
namespace {

std::mutex& signRandomMutex() {
  static std::mutex m;
  return m;
}

RandomSource& signRandomSource() {
  static RandomSource source;
  return source;
}

// Copies the source under the lock but calls it after release, so a source may itself call
// setRandomSource() without a deadlock. The default generator is per thread and needs no lock.
std::uint32_t signNextRandom() {
  RandomSource source;
  {
    std::lock_guard<std::mutex> lock(signRandomMutex());
    source = signRandomSource();
  }
  if (source) return source();
  static thread_local std::mt19937 gen{std::random_device{}()};
  return static_cast<std::uint32_t>(gen());
}

// "%.0f" of a time in seconds.
std::string signWholeSeconds(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", seconds);
  return text;
}

std::string signNewUuid() {
  unsigned char b[16];
  // If OpenSSL cannot deliver random bytes, the system's random device fills the whole array
  // instead.
  if (RAND_bytes(b, sizeof b) != 1) {
    std::random_device rd;
    for (auto& x : b) x = static_cast<unsigned char>(rd());
  }
  // Overwrites the high bits and keeps the rest random: 0xAB becomes 0x4B here, and 0xFF becomes
  // 0xBF in the next step.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
  char text[37];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

}  // namespace

RandomSource setRandomSource(RandomSource source) {
  std::lock_guard<std::mutex> lock(signRandomMutex());
  RandomSource previous = std::move(signRandomSource());
  signRandomSource() = std::move(source);
  return previous;
}

bool isSignWithUserName(const std::string& sign, const std::string& userName, const std::string& appkey,
                        const std::string& sinceTime) {
  // The order of the fields is part of the digest and has to match getWebViewURLArgument(). The
  // comparison is exact and md5String() gives lower-case digits, so an upper-case sign does not
  // match.
  return sign == md5String("username=" + userName + "&appkey=" + appkey + "&logintime=" + sinceTime);
}

std::optional<std::string> getWebViewURLArgument() {
  auto key = Host::get().settings().secret(setting::kPageWebKey);
  if (!key) return std::nullopt;
  ShareVale& share = ShareVale::sharedInstance();
  // An absent value prints "(null)", as a "%@" of nothing does.
  std::string user = share.userName().value_or("(null)");
  std::string game = share.gameID().value_or("(null)");
  std::string sid = share.sid().value_or("(null)");
  // Read once, so the signed time and the "logintime" in the query are the same second.
  std::string time = signWholeSeconds(Host::get().clock().wallSeconds());
  // The sign covers the raw values; the query carries them encoded, so a name
  // holding "&", "#" or a blank cannot change the page's parameters.
  std::string sign = md5String("username=" + user + "&appkey=" + *key + "&logintime=" + time);
  return "?gid=" + percentEncodeUtf8(game) + "&gameid=" + percentEncodeUtf8(game) + "&sid=" + percentEncodeUtf8(sid) +
         "&username=" + percentEncodeUtf8(user) + "&logintime=" + time + "&sign=" + sign + "&device=ios";
}

std::string getBundlePath() {
  std::filesystem::path bundle = std::filesystem::path(Host::get().resourceRoot()) / "VXSDK.bundle";
  std::error_code ec;
  if (std::filesystem::is_directory(bundle, ec)) return bundle.string();
  return Host::get().resourceRoot();
}

// Gives a path relative to the resource root, unlike getBundlePath(), which includes the root.
std::string getImagePath(const std::string& name) {
  std::filesystem::path bundle = std::filesystem::path(Host::get().resourceRoot()) / "VXSDK.bundle";
  std::error_code ec;
  if (std::filesystem::is_directory(bundle, ec)) return "VXSDK.bundle/" + name;
  return name;
}

// Joins the wall time in whole milliseconds with a suffix from 0 to 9999 that is not zero-padded:
// a random 12345 gives 13345 and ends in "3345", while 9005 gives 10005 and ends in "5".
std::string getOrderNumber() {
  char millis[64];
  std::snprintf(millis, sizeof millis, "%.f", Host::get().clock().wallSeconds() * 1000);
  std::uint32_t r = signNextRandom() + 1000u;  // wraps at 2^32
  return std::string(millis) + std::to_string(r % 10000u);
}

std::string getNowTimeTimestamp() { return signWholeSeconds(Host::get().clock().wallSeconds()); }

std::string createUUID() {
  std::string service = Host::get().settings().text(setting::kKeychainService).value_or("com.velmarsdk.app.game");
  auto stored = VXKeyChain::load(service);
  // An empty stored text counts as missing, and so does a failed load, which comes back absent;
  // both lead to a new identifier saved under the same service. It is returned whether or not the
  // save succeeds.
  if (stored && !stored->empty()) return *stored;
  std::string uuid = signNewUuid();
  VXKeyChain::save(service, uuid);
  return uuid;
}

}  // namespace vx::URLEncode
