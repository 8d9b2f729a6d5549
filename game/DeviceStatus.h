#pragma once
// Platform state changes turned into calls scripts can listen to: the kind of
// network (0 none or unknown, 1 Wi-Fi, 2 mobile) and the device-status events
// (memory warnings, life-cycle changes, interface orientation).
#include <functional>
#include <memory>

#include "base/Ref.h"

namespace gx {
class EventCustom;
class EventListenerCustom;
}  // namespace gx

// What reports the host's network state; the host's reads its interfaces, tests
// install a fake. Changes are delivered on the main thread.
class NetworkReachability {
 public:
  enum Status : int { NotReachable = 0, ViaWiFi = 1, ViaMobile = 2 };
  virtual ~NetworkReachability() = default;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual int currentStatus() = 0;  // any value; unknown ones count as not reachable
  std::function<void(int status)> onChange;
};

// The host's monitor: looks at /sys/class/net once a second while monitoring.
std::unique_ptr<NetworkReachability> makeHostNetworkReachability();

class QDNetworkUtil {
 public:
  static QDNetworkUtil* getInstance();
  // Tests only: drops the singleton.
  static void destroyInstance();
  // Replaces the monitor (null: the host's). Tests install fakes.
  static void setReachability(std::unique_ptr<NetworkReachability> reachability);

  virtual ~QDNetworkUtil();
  void startMonitoring();
  void stopMonitoring();
  int getNetworkStatus();
  void setStatusListener(std::function<void(int)> listener) { listener_ = std::move(listener); }
  void clearStatusListener() { listener_ = nullptr; }

  static int mapStatus(int raw);

 private:
  QDNetworkUtil();
  void install(std::unique_ptr<NetworkReachability> reachability);

  std::function<void(int)> listener_;
  std::unique_ptr<NetworkReachability> reachability_;
};

class QDDeviceStatusListener : public gx::Ref {
 public:
  static QDDeviceStatusListener* getInstance();
  static QDDeviceStatusListener* peekInstance();
  static void destroyInstance();
  ~QDDeviceStatusListener() override;

  // Listens to "DEVICE_RECEIVE_MEMORY_WARNING" and "DEVICE_LIFECYCLE_CHANGED"
  // on the director's dispatcher (a second call listens twice).
  void init();
  // Removes every listener of both names, whoever added it.
  void clear();
  void onReceiveMemoryWarning(gx::EventCustom* event);
  void onLifecycleChanged(gx::EventCustom* event);

  void addScreenOrientationEventListener(std::function<void(int)> f) { orientationListener_ = std::move(f); }
  void addReceiveMemoryWarningEventListener(std::function<void()> f) { memoryWarningListener_ = std::move(f); }
  void addLifecycleEventListener(std::function<void(int)> f) { lifecycleListener_ = std::move(f); }
  void removeScreenOrientationEventListener() { orientationListener_ = nullptr; }
  void removeReceiveMemoryWarningEventListener() { memoryWarningListener_ = nullptr; }
  void removeLifecycleEventListener() { lifecycleListener_ = nullptr; }
  int getScreenOrientation() const { return orientation_; }
  void setScreenOrientation(int orientation);

 private:
  QDDeviceStatusListener() = default;

  std::function<void(int)> orientationListener_;
  std::function<void()> memoryWarningListener_;
  std::function<void(int)> lifecycleListener_;
  int orientation_ = 0;
};
