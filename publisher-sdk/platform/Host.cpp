/*
 * Builds, publishes and tears down the single set of platform services the process shares. The
 * installed host sits in one slot behind a mutex, and install and shutdown swap that slot, then
 * destroy the previous host after the mutex is released. Settings, URL cache and HTTP client have
 * their own locks, so using them does not hold up access to the slot. Cached requests pass from
 * fetch through the URL cache to the HTTP client, with completions going to the main queue.
 */
#include "publisher-sdk/platform/Host.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "publisher-sdk/platform/AlipayClient.h"
#include "publisher-sdk/platform/CachedHttp.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace vx {
namespace {

std::mutex& sdkHostMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<Host>& sdkHostSlot() {
  static std::unique_ptr<Host> host;
  return host;
}

// Serials start at 1. The counter is atomic because install constructs a host before it takes the
// slot's mutex.
std::uint64_t nextHostInstallSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

}  // namespace

// Members initialise in declaration order, and this relies on it: the queue needs the clock, and
// the data folder is read for the defaults and the keychain before it is moved into its member.
// With "/d" as data folder, the defaults are "/d/keychain" and "/d/caches".
Host::Host(HostConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_shared<SystemClock>()),
      mainQueue_(std::make_shared<MainQueue>(*clock_)),
      notifications_(std::make_unique<NotificationCenter>()),
      settings_(config.settings ? std::move(config.settings) : std::make_shared<Settings>()),
      defaults_(std::make_shared<KeyValueStore>(config.dataFolder)),
      secrets_(config.secrets ? std::move(config.secrets)
                              : std::make_unique<FileSecretStore>(config.dataFolder + "/keychain")),
      alipay_(config.alipay ? std::move(config.alipay) : std::make_shared<HostAlipayClient>()),
      resourceRoot_(std::move(config.resourceRoot)),
      dataFolder_(std::move(config.dataFolder)),
      cacheFolder_(config.cacheFolder.empty() ? dataFolder_ + "/caches" : std::move(config.cacheFolder)),
      installSerial_(nextHostInstallSerial()) {}

Host::~Host() {
  // Transfers in flight are cancelled before the queue their completions go to.
  http_.reset();
  urlCache_.reset();
  // The queue goes first: its tasks may hold timers; the clock outlives it.
  mainQueue_.reset();
}

HttpWorker& Host::http() {
  std::lock_guard<std::mutex> lock(httpMutex_);
  // The lock makes simultaneous first calls share one client.
  if (!http_) http_ = std::make_unique<HttpWorker>(mainQueue_);
  return *http_;
}

void Host::fetch(HttpRequest request, std::function<void(HttpResponse)> done) {
  sendThroughUrlCache(http(), sharedUrlCache(), mainQueue_, std::move(request), std::move(done));
}

std::shared_ptr<UrlCache> Host::sharedUrlCache() const {
  std::lock_guard<std::mutex> lock(urlCacheMutex_);
  return urlCache_;
}

void Host::setSharedUrlCache(std::shared_ptr<UrlCache> cache) {
  std::shared_ptr<UrlCache> old;  // freed outside the lock
  std::lock_guard<std::mutex> lock(urlCacheMutex_);
  old = std::move(urlCache_);
  urlCache_ = std::move(cache);
}

void Host::setAlipayClient(std::shared_ptr<AlipayClient> client) {
  alipay_ = client ? std::move(client) : std::make_shared<HostAlipayClient>();
}

void Host::setSettings(Settings settings) {
  auto fresh = std::make_shared<Settings>(std::move(settings));
  std::shared_ptr<Settings> old;  // freed outside the lock
  std::lock_guard<std::mutex> lock(settingsMutex_);
  old = std::move(settings_);
  settings_ = std::move(fresh);
}

Host& Host::install(HostConfig config) {
  std::unique_ptr<Host> fresh(new Host(std::move(config)));
  // Declared before the lock, so the old host is destroyed after the unlock. Its teardown may run
  // code that calls get(), which would deadlock on this non-recursive mutex.
  std::unique_ptr<Host> old;
  std::lock_guard<std::mutex> lock(sdkHostMutex());
  old = std::move(sdkHostSlot());
  sdkHostSlot() = std::move(fresh);
  return *sdkHostSlot();
}

void Host::shutdown() {
  std::unique_ptr<Host> old;
  {
    // The slot is already empty when the host is destroyed below, so a get() during teardown
    // throws.
    std::lock_guard<std::mutex> lock(sdkHostMutex());
    old = std::move(sdkHostSlot());
  }
}

bool Host::installed() {
  std::lock_guard<std::mutex> lock(sdkHostMutex());
  return sdkHostSlot() != nullptr;
}

std::shared_ptr<const Settings> Host::installedSettings() {
  std::lock_guard<std::mutex> lock(sdkHostMutex());
  Host* host = sdkHostSlot().get();
  if (!host) return nullptr;
  // Holding the slot's mutex keeps the host alive while its settings are copied; setSettings takes
  // only the inner lock, so the two cannot deadlock.
  std::lock_guard<std::mutex> settingsLock(host->settingsMutex_);
  return host->settings_;
}

std::shared_ptr<KeyValueStore> Host::installedDefaults() {
  std::lock_guard<std::mutex> lock(sdkHostMutex());
  Host* host = sdkHostSlot().get();
  // No second lock is needed, as this pointer is set only in the constructor.
  return host ? host->defaults_ : nullptr;
}

Host& Host::get() {
  std::lock_guard<std::mutex> lock(sdkHostMutex());
  // The lock covers the lookup alone; a later install ends the returned reference just as shutdown
  // does.
  if (!sdkHostSlot()) throw std::logic_error("the publisher SDK's host is not installed");
  return *sdkHostSlot();
}

}  // namespace vx
