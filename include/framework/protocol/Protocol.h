#pragma once
#include <cstdint>

namespace cdf {

class CSerializeStream;
class IBusinessHandler;
class IIOHandler;

// Sits between one connection and its socket: frames outgoing packets and cuts
// the received byte stream back into packets.
class CProtocol {
 public:
  static constexpr int32_t kTypeCdf = 3;
  static constexpr int32_t kTypeGroup = 5;

  explicit CProtocol(int32_t type) : type_(type) {}
  virtual ~CProtocol() = default;

  // A fresh protocol with the same settings (null for the base).
  virtual CProtocol* clone() const { return nullptr; }
  // The length when every complete frame was delivered (a partial one stays
  // buffered), -1 when the stream must be dropped.
  virtual int32_t handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                             void* arg) = 0;
  // True when the I/O handler took the bytes.
  virtual bool sendDataEncrypt(const char* bytes, int32_t length, IIOHandler* io, void* arg) = 0;
  // Sends a written stream packed for the wire (writeMarkedStream): here packed
  // into a scratch stream and sent as bytes; a protocol that batches packs it
  // straight into its batch.
  virtual bool sendMarked(CSerializeStream& stream, IIOHandler* io, void* arg);
  virtual bool flush(IIOHandler* io, void* arg) { return true; }
  // True while the protocol hands a packet whose bytes stay where they are,
  // unchanged, until the handler returns: the handler may read them in place
  // instead of copying them. Asked for every packet: a plain read.
  bool packetInPlace() const { return packetInPlace_; }
  int32_t getType() const { return type_; }
  virtual bool isOverLimit(int32_t count) { return false; }
  virtual void reset() {}
  virtual int32_t getFrameCount() { return frameCount_; }
  virtual void consumeFrameCount(int32_t n) {
    frameCount_ -= n;
    if (frameCount_ < 0) frameCount_ = 0;
  }

 protected:
  void countFrame() { ++frameCount_; }
  // Set by a protocol while it hands such a packet.
  bool packetInPlace_ = false;

 private:
  int32_t type_;
  int32_t frameCount_ = 0;
};

}  // namespace cdf
