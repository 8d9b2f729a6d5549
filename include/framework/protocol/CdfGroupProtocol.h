#pragma once
#include <memory>
#include "framework/util/LightLock.h"

#include "framework/net/IOHandler.h"
#include "framework/protocol/Protocol.h"
#include "framework/serialize/SerializeStream.h"

namespace cdf {

// Batches outgoing packets, each prefixed with its size, into one frame of the
// inner protocol; splits a received frame body back into its packets.
class CCdfGroupProtocol : public virtual CProtocol, public IBusinessHandler {
 public:
  // Without an inner protocol a plain frame layer is made with twice the group
  // limit as its maximum lengths. The group owns its inner protocol.
  CCdfGroupProtocol(int32_t groupLimit, CProtocol* inner, int32_t countLimit, int32_t thirdLimit);
  ~CCdfGroupProtocol() override;

  CProtocol* clone() const override;
  int32_t handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                     void* arg) override;
  bool sendDataEncrypt(const char* bytes, int32_t length, IIOHandler* io, void* arg) override;
  bool sendMarked(CSerializeStream& stream, IIOHandler* io, void* arg) override;
  bool flush(IIOHandler* io, void* arg) override;
  bool isOverLimit(int32_t count) override { return thirdLimit_ > 0 && thirdLimit_ < count; }
  int32_t getFrameCount() override { return inner_->getFrameCount(); }
  void consumeFrameCount(int32_t n) override { inner_->consumeFrameCount(n); }

  // One frame body: its packets go to the handler passed as the context, each
  // with argument 0; the frame's copy stays put while they are handled.
  int handlePacket(const char* bytes, int32_t length, void* context) override;

  int32_t groupBytes();
  int32_t packetCount();
  CProtocol* inner() const { return inner_.get(); }
  int32_t groupLimit() const { return groupLimit_; }

 private:
  // Taken for every packet sent; nothing runs under it but the group's own writes.
  CPlainLock lock_;
  CSerializeStream group_;
  CBytesBuffer sending_;  // the group being flushed, then the next group's storage
  CBytesBuffer received_;  // the frame body being split, kept between frames
  bool receivedBusy_ = false;
  int32_t packetCount_ = 0;
  int32_t groupLimit_;
  int32_t countLimit_;
  int32_t thirdLimit_;
  // Adds one packet, which `write` puts into the group with its size (false: not
  // written), under the lock, flushing before when the group is full and after
  // when it filled.
  template <typename Write>
  bool addPacket(IIOHandler* io, void* arg, Write&& write);

  std::unique_ptr<CProtocol> inner_;
  bool flushing_ = false;
};

}  // namespace cdf
