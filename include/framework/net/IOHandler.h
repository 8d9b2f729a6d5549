#pragma once
#include <cstdint>

namespace cdf {

// Bytes going down to a socket: the framing protocols write through it.
class IIOHandler {
 public:
  virtual ~IIOHandler() = default;
  // -1 when the bytes were refused.
  virtual int sendData(const char* bytes, int32_t length, void* context) { return -1; }
  virtual int close() { return -1; }
};

// Complete packets going up from a framing protocol.
class IBusinessHandler {
 public:
  virtual ~IBusinessHandler() = default;
  // Non-zero when the packet was accepted; zero drops the stream.
  virtual int handlePacket(const char* bytes, int32_t length, void* context) = 0;

};

}  // namespace cdf
