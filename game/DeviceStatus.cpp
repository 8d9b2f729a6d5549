/*
 * Passes network and device state changes on to listener functions. Each of the two singletons is
 * made by its first getInstance. QDNetworkUtil owns one monitor, whose raw states go through
 * mapStatus both when a change is delivered and when the state is asked for.
 * QDDeviceStatusListener gets memory warnings and life-cycle changes from the director's
 * dispatcher once init has run, while the orientation reaches it by setScreenOrientation.
 */
#include "DeviceStatus.h"

#include <new>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"

namespace {

QDNetworkUtil* s_networkUtil = nullptr;
std::unique_ptr<NetworkReachability> s_pendingReachability;
QDDeviceStatusListener* s_deviceStatusListener = nullptr;

}  // namespace

QDNetworkUtil* QDNetworkUtil::getInstance() {
  if (!s_networkUtil) s_networkUtil = new QDNetworkUtil();
  return s_networkUtil;
}

// Also drops a monitor that was parked but never used, so the next instance starts with the
// host's.
void QDNetworkUtil::destroyInstance() {
  delete s_networkUtil;
  s_networkUtil = nullptr;
  s_pendingReachability.reset();
}

// May be called before the singleton exists: the monitor is then parked, and the constructor moves
// it out, which leaves the parking place empty again.
void QDNetworkUtil::setReachability(std::unique_ptr<NetworkReachability> reachability) {
  if (!reachability) reachability = makeHostNetworkReachability();
  if (s_networkUtil) {
    s_networkUtil->install(std::move(reachability));
  } else {
    s_pendingReachability = std::move(reachability);
  }
}

QDNetworkUtil::QDNetworkUtil() {
  install(s_pendingReachability ? std::move(s_pendingReachability) : makeHostNetworkReachability());
}

QDNetworkUtil::~QDNetworkUtil() {
  if (reachability_) reachability_->stop();
}

// The old monitor is stopped before it is replaced, but the new one is not started;
// startMonitoring has to be called for that. The listener belongs to this object and so survives
// the change.
void QDNetworkUtil::install(std::unique_ptr<NetworkReachability> reachability) {
  if (reachability_) reachability_->stop();
  reachability_ = std::move(reachability);
  reachability_->onChange = [this](int raw) {
    if (listener_) listener_(mapStatus(raw));
  };
}

// Wi-Fi gives 1 and mobile 2; a raw value outside the enum, say 7, gives 0 like no network.
int QDNetworkUtil::mapStatus(int raw) {
  return raw == NetworkReachability::ViaWiFi ? 1 : raw == NetworkReachability::ViaMobile ? 2 : 0;
}

void QDNetworkUtil::startMonitoring() { reachability_->start(); }
void QDNetworkUtil::stopMonitoring() { reachability_->stop(); }
int QDNetworkUtil::getNetworkStatus() { return mapStatus(reachability_->currentStatus()); }

QDDeviceStatusListener* QDDeviceStatusListener::getInstance() {
  if (!s_deviceStatusListener) s_deviceStatusListener = new (std::nothrow) QDDeviceStatusListener();
  return s_deviceStatusListener;
}

QDDeviceStatusListener* QDDeviceStatusListener::peekInstance() { return s_deviceStatusListener; }

void QDDeviceStatusListener::destroyInstance() {
  QDDeviceStatusListener* listener = s_deviceStatusListener;
  // The pointer is cleared before the delete, so peekInstance answers null while the destructor
  // runs.
  s_deviceStatusListener = nullptr;
  delete listener;
}

QDDeviceStatusListener::~QDDeviceStatusListener() { clear(); }

void QDDeviceStatusListener::init() {
  gx::EventDispatcher* dispatcher = gx::Director::getInstance()->getEventDispatcher();
  dispatcher->addCustomEventListener("DEVICE_RECEIVE_MEMORY_WARNING",
                                     [this](gx::EventCustom* event) { onReceiveMemoryWarning(event); });
  dispatcher->addCustomEventListener("DEVICE_LIFECYCLE_CHANGED",
                                     [this](gx::EventCustom* event) { onLifecycleChanged(event); });
}

void QDDeviceStatusListener::clear() {
  gx::Director* director = gx::Director::peekInstance();
  // The destructor comes through here too, possibly when the director is already gone; there is
  // then nothing to remove.
  if (!director) return;
  gx::EventDispatcher* dispatcher = director->getEventDispatcher();
  if (!dispatcher) return;
  dispatcher->removeCustomEventListeners("DEVICE_RECEIVE_MEMORY_WARNING");
  dispatcher->removeCustomEventListeners("DEVICE_LIFECYCLE_CHANGED");
}

void QDDeviceStatusListener::onReceiveMemoryWarning(gx::EventCustom*) {
  if (memoryWarningListener_) memoryWarningListener_();
}

void QDDeviceStatusListener::onLifecycleChanged(gx::EventCustom* event) {
  const void* data = event ? event->getUserData() : nullptr;
  if (!data || !lifecycleListener_) return;
  // The sender's user data must point to an int that lives until this call returns.
  lifecycleListener_(*static_cast<const int*>(data));
}

void QDDeviceStatusListener::setScreenOrientation(int orientation) {
  if (orientation == orientation_) return;
  // Stored before the call, so a listener that asks getScreenOrientation sees the new value. As
  // the field starts at 0, a first report of 0 calls nobody.
  orientation_ = orientation;
  if (orientationListener_) orientationListener_(orientation);
}
