// The host's network monitor: an interface other than loopback that is up counts
// as Wi-Fi (wireless or wired, both are the local network), a cellular modem
// ("wwan*") as the mobile network. Changes are found by looking again once a
// second on the main thread while monitoring.
#include <dirent.h>

#include <fstream>
#include <string>

#include "DeviceStatus.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace {

const char* const kReachabilityPollKey = "tolvik.networkReachability";

bool interfaceIsUp(const std::string& name) {
  std::ifstream in("/sys/class/net/" + name + "/operstate");
  std::string state;
  in >> state;
  return state == "up";
}

int readHostNetworkStatus() {
  int status = NetworkReachability::NotReachable;
  DIR* dir = opendir("/sys/class/net");
  if (!dir) return status;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || name == "lo" || !interfaceIsUp(name)) continue;
    if (name.rfind("wwan", 0) == 0) {
      if (status == NetworkReachability::NotReachable) status = NetworkReachability::ViaMobile;
    } else {
      status = NetworkReachability::ViaWiFi;
    }
  }
  closedir(dir);
  return status;
}

class HostNetworkReachability : public NetworkReachability {
 public:
  ~HostNetworkReachability() override { stop(); }

  void start() override {
    if (running_) return;
    running_ = true;
    last_ = readHostNetworkStatus();
    gx::Director::getInstance()->getScheduler()->scheduleKeyForever(
        [this](float) {
          const int now = readHostNetworkStatus();
          if (now == last_) return;
          last_ = now;
          if (onChange) onChange(now);
        },
        this, 1.0f, false, kReachabilityPollKey);
  }

  void stop() override {
    if (!running_) return;
    running_ = false;
    if (gx::Director* director = gx::Director::peekInstance()) {
      if (gx::Scheduler* scheduler = director->getScheduler()) scheduler->unscheduleKey(kReachabilityPollKey, this);
    }
  }

  int currentStatus() override { return running_ ? last_ : readHostNetworkStatus(); }

 private:
  bool running_ = false;
  int last_ = NotReachable;
};

}  // namespace

std::unique_ptr<NetworkReachability> makeHostNetworkReachability() {
  return std::make_unique<HostNetworkReachability>();
}
