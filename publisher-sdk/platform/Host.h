#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vx {

class AlipayClient;
class Clock;
class HttpWorker;
class KeyValueStore;
class MainQueue;
class NotificationCenter;
class SecretStore;
class Settings;
class UrlCache;
struct HttpRequest;
struct HttpResponse;

// What the app (or a test) gives the SDK's host layer.
struct HostConfig {
  std::shared_ptr<Clock> clock;         // the system clock when empty
  std::string resourceRoot;             // the app's resource folder (its "main bundle")
  std::string dataFolder;               // where the user defaults and the keychain live
  std::string cacheFolder;              // the SDK's caches; dataFolder/caches when empty
  std::shared_ptr<Settings> settings;   // every default when empty
  std::unique_ptr<SecretStore> secrets; // a file store in dataFolder/keychain when empty
  std::shared_ptr<AlipayClient> alipay; // the host's own client (no Alipay app) when empty
};

// The SDK's platform services, one set per process. Tests install a fresh set
// and shut it down again, so every test starts clean.
class Host {
 public:
  static Host& install(HostConfig config);
  static void shutdown();
  static bool installed();
  // Throws std::logic_error when no host is installed. The reference is good until
  // shutdown(): the main queue's code and threads the host outlives use it.
  static Host& get();
  // The installed host's settings, or null without a host; any thread may ask, and
  // what it gets stays alive after a shutdown or a setSettings.
  static std::shared_ptr<const Settings> installedSettings();
  // The installed host's user defaults, or null; any thread may ask, and the
  // store stays alive while held.
  static std::shared_ptr<KeyValueStore> installedDefaults();

  ~Host();

  Clock& clock() const { return *clock_; }
  MainQueue& mainQueue() const { return *mainQueue_; }
  const std::shared_ptr<MainQueue>& mainQueueHandle() const { return mainQueue_; }
  NotificationCenter& notifications() const { return *notifications_; }
  // Good until the next setSettings: main queue only.
  const Settings& settings() const { return *settings_; }
  // Settings can be replaced at run time; later reads see the new values.
  void setSettings(Settings settings);
  KeyValueStore& defaults() const { return *defaults_; }
  SecretStore& secrets() const { return *secrets_; }
  const std::string& resourceRoot() const { return resourceRoot_; }
  // Different for every host installed in this process: what was read from one
  // host's resources is not taken for the next one's.
  std::uint64_t installSerial() const { return installSerial_; }
  const std::string& dataFolder() const { return dataFolder_; }
  AlipayClient& alipay() const { return *alipay_; }
  // Tests put a recording client in; an empty pointer brings back the host's own.
  void setAlipayClient(std::shared_ptr<AlipayClient> client);
  // The HTTP client, started on first use; shutdown() stops it before the queue goes.
  HttpWorker& http();
  // A request through the shared URL cache (GET only; see CachedHttp.h).
  void fetch(HttpRequest request, std::function<void(HttpResponse)> done);
  const std::string& cacheFolder() const { return cacheFolder_; }
  // The process-wide URL cache the launch installs; null before that.
  std::shared_ptr<UrlCache> sharedUrlCache() const;
  void setSharedUrlCache(std::shared_ptr<UrlCache> cache);

 private:
  explicit Host(HostConfig config);

  std::shared_ptr<Clock> clock_;
  std::shared_ptr<MainQueue> mainQueue_;
  std::unique_ptr<NotificationCenter> notifications_;
  mutable std::mutex settingsMutex_;  // guards settings_ against installedSettings()
  std::shared_ptr<Settings> settings_;
  std::shared_ptr<KeyValueStore> defaults_;
  std::unique_ptr<SecretStore> secrets_;
  std::shared_ptr<AlipayClient> alipay_;
  std::string resourceRoot_;
  std::string dataFolder_;
  std::string cacheFolder_;
  mutable std::mutex urlCacheMutex_;
  std::shared_ptr<UrlCache> urlCache_;
  std::uint64_t installSerial_;
  std::mutex httpMutex_;
  std::unique_ptr<HttpWorker> http_;
};

}  // namespace vx
