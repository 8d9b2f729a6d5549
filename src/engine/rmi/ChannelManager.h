#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"

namespace cde {

class CSession;

// The scripts' channel numbers -> client sessions; runs their idle checks.
class CChannelManager {
 public:
  static CChannelManager& getInstance();

  CChannelManager();
  virtual ~CChannelManager();
  CChannelManager(const CChannelManager&) = delete;
  CChannelManager& operator=(const CChannelManager&) = delete;

  cdf::CHandle<CSession> findChannel(int32_t channelId);
  // Stores the session under its own channel id, replacing any other.
  void addChannel(const cdf::CHandle<CSession>& session);
  void removeChannel(int32_t channelId);
  // Idle checks of every channel's connection (this flushes batched packets).
  void checkTimeouts(const cdf::CDateTime& now);
  size_t size();

 private:
  cdf::CLightLock lock_;
  std::unordered_map<int32_t, cdf::CHandle<CSession>> table_;
  std::vector<cdf::CHandle<CSession>> walkSpare_;  // storage for the idle check's copy
};

}  // namespace cde
