#pragma once
#include <cstdint>

#include "framework/net/ConnectState.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"

namespace cdf {

class INetConnectionImpl;

// One connection as the RMI layer sees it; the socket behind it reports here.
class INetConnection : public virtual CRefShared {
 public:
  INetConnection() = default;
  ~INetConnection() override;

  // Forwards to the socket's delayed close; -1 without a socket.
  virtual int close(int32_t delay);
  // The socket has just opened; false makes it close itself.
  virtual bool onConnected() = 0;
  // The socket failed: 1 when a write failed, 0 for a failed read, the peer's
  // close or refused bytes.
  virtual void onClose(int sendSide) = 0;
  virtual void onError(int32_t code) = 0;
  virtual void onCallTimeout() = 0;
  // Bytes arrived (valid during the call only); false ends the connection.
  virtual bool onRecv(const char* bytes, int32_t length) = 0;
  virtual uint64_t getSendBytes();
  virtual uint64_t getRecvBytes();

  void setImpl(const CHandle<INetConnectionImpl>& impl);
  CHandle<INetConnectionImpl> getImpl();
  int closeImpl();
  // -1 without a socket, else the socket's answer.
  int send(const char* bytes, int32_t length);
  void getAddress(ConnectState& local, ConnectState& remote);
  void setClient(bool client) { client_ = client ? 1 : 0; }
  bool isClient() const { return client_ != 0; }

 private:
  CLightLock lock_;
  CHandle<INetConnectionImpl> impl_;
  uint8_t client_ = 0;
};

// The socket behind a connection.
class INetConnectionImpl : public virtual CRefShared {
 public:
  static constexpr int32_t kDefaultRecvSize = 4096;
  static constexpr int32_t kDefaultSendSize = 65536;

  ~INetConnectionImpl() override = default;

  virtual void close() = 0;
  virtual void close(int32_t delay) = 0;
  // 0 when the bytes were written or queued (they are copied), -1 on refusal.
  virtual int send(const char* bytes, int32_t length) = 0;
  virtual void getAddress(ConnectState& local, ConnectState& remote) = 0;
  virtual uint64_t getSendBytes() { return 0; }
  virtual uint64_t getRecvBytes() { return 0; }

  void setOwner(const CHandle<INetConnection>& owner);
  // Only a size above the default raises the bytes asked for per read.
  void setRecvSize(int32_t n) {
    if (n > kDefaultRecvSize) recvSize_ = n;
  }
  void setSendSize(int32_t n) { sendSize_ = n; }
  int32_t recvSize() const { return recvSize_; }
  int32_t sendSize() const { return sendSize_; }

 protected:
  CHandle<INetConnection> getOwner();

 private:
  CHandle<INetConnection> owner_;
  CLightLock ownerLock_;
  int32_t recvSize_ = kDefaultRecvSize;
  int32_t sendSize_ = kDefaultSendSize;
};

}  // namespace cdf
