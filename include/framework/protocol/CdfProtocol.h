#pragma once
#include "framework/util/LightLock.h"
#include <string>

#include "framework/protocol/Protocol.h"
#include "framework/serialize/BytesBuffer.h"

namespace cdf {

// The frame layer: a flag byte (0x10 sent; 0x10 and 0x20 accepted), the body
// length as 4 little-endian bytes, then the body. An optional text preamble goes
// out once, in the same write as the first frame.
class CCdfProtocol : public virtual CProtocol {
 public:
  static constexpr int32_t kHeaderSize = 5;
  static constexpr unsigned char kFlagFrame = 0x10;
  static constexpr unsigned char kFlagFrameAlt = 0x20;

  CCdfProtocol(int32_t maxRecvLength, int32_t maxSendLength, bool compress, int32_t compressThreshold,
               bool preamblePending);
  CCdfProtocol(const std::string& preamble, int32_t maxRecvLength, int32_t maxSendLength, bool compress,
               int32_t compressThreshold, bool preamblePending);

  CProtocol* clone() const override;
  int32_t handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                     void* arg) override;
  // Refuses a body longer than the maximum send length.
  bool sendDataEncrypt(const char* bytes, int32_t length, IIOHandler* io, void* arg) override;
  void reset() override;

  int32_t maxRecvLength() const { return maxRecvLength_; }
  int32_t maxSendLength() const { return maxSendLength_; }
  int32_t bufferedBytes() const { return recvBuffer_.size() - consumed_; }

 protected:
  void setPreamble(const std::string& preamble) { preamble_ = preamble; }
  const std::string& preamble() const { return preamble_; }
  bool preamblePending() const { return preamblePending_; }
  bool compress() const { return compress_; }
  int32_t compressThreshold() const { return compressThreshold_; }

 private:
  CBytesBuffer recvBuffer_;
  int32_t consumed_ = 0;  // bytes of recvBuffer_ already framed during the current read
  CLightLock sendLock_;
  CBytesBuffer frame_;  // the frame being sent, under sendLock_; its storage is kept
  bool headerParsed_ = false;
  bool firstByteChecked_ = false;
  unsigned char header_[kHeaderSize] = {};
  int32_t maxRecvLength_;
  int32_t maxSendLength_;
  bool compress_;  // kept for clones; frames always go out uncompressed
  int32_t compressThreshold_;
  bool preamblePending_;
  std::string preamble_;
};

}  // namespace cdf
