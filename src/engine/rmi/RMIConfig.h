/*
 * Holds the shared RMI time settings, made with defaults at first use and read by connections as
 * they arm and check their timers. A changed delay or interval reaches only timers armed
 * afterwards, while the silence checks read the current value at each run.
 */
#pragma once
#include <atomic>
#include <cstdint>

namespace cde {

// The RMI time settings, in milliseconds.
class CRMIConfig {
 public:
  // Read on every call: inline, and the lock is taken only to make the settings.
  static CRMIConfig* getInstance() {
    CRMIConfig* config = instance_.load(std::memory_order_acquire);
    return config ? config : makeInstance();
  }
  // Pointers handed out earlier dangle after this; the next getInstance starts again from the
  // defaults.
  static void destroyInstance();

  virtual ~CRMIConfig() = default;

  int32_t getIncomingTimeout() const { return incomingTimeout_; }
  int32_t getConnectTimer() const { return connectTimer_; }
  int32_t getKeepActiveInterval() const { return keepActiveInterval_; }
  int32_t getReceiveTimeout() const { return receiveTimeout_; }
  int32_t getCloseDelay() const { return closeDelay_; }
  int32_t getSlowCallLimit() const { return slowCallLimit_; }

  // The seconds setters multiply by 1000.
  void setIncomingTimeoutSeconds(int32_t s) { incomingTimeout_ = s * 1000; }
  void setConnectTimerSeconds(int32_t s) { connectTimer_ = s * 1000; }
  void setKeepActiveIntervalSeconds(int32_t s) { keepActiveInterval_ = s * 1000; }
  void setReceiveTimeoutSeconds(int32_t s) { receiveTimeout_ = s * 1000; }
  void setCloseDelay(int32_t ms) { closeDelay_ = ms; }
  void setSlowCallLimit(int32_t ms) { slowCallLimit_ = ms; }

 private:
  CRMIConfig() = default;
  static CRMIConfig* makeInstance();
  static std::atomic<CRMIConfig*> instance_;

  int32_t incomingTimeout_ = 10000;
  int32_t connectTimer_ = 2000;
  int32_t keepActiveInterval_ = 10000;
  // The server side checks this on a timer repeating every keepActiveInterval_, so with the
  // defaults a silent client is dropped about 30 to 40 seconds after its last data.
  int32_t receiveTimeout_ = 30000;
  int32_t closeDelay_ = 1000;
  int32_t slowCallLimit_ = 0;
};

}  // namespace cde
