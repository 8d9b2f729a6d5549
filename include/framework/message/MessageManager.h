#pragma once
#include <cstdint>
#include <unordered_map>

#include "framework/message/Message.h"
#include "framework/util/LightLock.h"

namespace cdf {

// Message type registry: makes message objects from their type ids.
class CMessageManager {
 public:
  static CMessageManager& instance();

  void registerMessage(int32_t typeId, const CHandle<IMessage>& prototype);
  // A new message of the type; empty when the type is unknown.
  CHandle<IMessage> createMessage(int32_t typeId);

 private:
  CMessageManager();
  CLightLock lock_;
  std::unordered_map<int32_t, CHandle<IMessage>> prototypes_;
};

}  // namespace cdf
