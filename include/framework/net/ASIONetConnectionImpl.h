#pragma once
// asio-specific: include only where the socket itself is needed.
#include <asio/ip/tcp.hpp>
#include <list>

#include "framework/net/NetConnection.h"
#include "framework/serialize/BytesBuffer.h"

namespace cdf {

// A TCP socket on the framework's I/O service: no Nagle delay, one read
// outstanding, one write in flight with later sends queued in order (small sends
// share a pending buffer). Every asynchronous operation holds the socket alive
// until it completes.
class CASIONetConnectionImpl : public INetConnectionImpl {
 public:
  // Bytes that may wait behind the write in flight before send refuses and the
  // connection fails as on a write error.
  static constexpr int64_t kDefaultMaxQueuedBytes = int64_t(16) << 20;

  explicit CASIONetConnectionImpl(asio::io_context& service);
  ~CASIONetConnectionImpl() override;

  // Shuts down, cancels and closes, ignoring every error.
  void close() override;
  void close(int32_t delay) override {}
  int send(const char* bytes, int32_t length) override;
  void getAddress(ConnectState& local, ConnectState& remote) override {}
  uint64_t getSendBytes() override { return bytesWritten_; }
  uint64_t getRecvBytes() override { return bytesRead_; }
  // Sets the socket options, tells the owner and starts reading. 0, or the error
  // number when a socket option failed (the socket is then closed and unowned).
  virtual int open();

  asio::ip::tcp::socket& socket() { return socket_; }
  void setMaxQueuedBytes(int64_t bytes) { maxQueuedBytes_ = bytes; }
  int64_t queuedBytes() const { return queuedBytes_; }
  size_t pendingCount() const { return pending_.size(); }
  // Capacity of every send buffer the socket holds: in flight, pending and spare.
  int64_t heldBytes() const;

 private:
  void startRead();
  void handleRead(const asio::error_code& error, size_t bytes);
  void startWrite();
  void handleWrite(const asio::error_code& error, size_t bytes);
  CBytesBuffer* takeSpare();
  void queue(const char* bytes, int32_t length);

  ConnectState local_;
  ConnectState remote_;
  asio::ip::tcp::socket socket_;
  CBytesBuffer recvBuffer_;
  CBytesBuffer* sendBuffer_;  // non-empty exactly while a write is in flight
  int32_t sendOffset_ = 0;    // bytes of sendBuffer_ already written
  std::list<CBytesBuffer*> pending_;
  std::list<CBytesBuffer*> spare_;
  int64_t queuedBytes_ = 0;
  int64_t maxQueuedBytes_ = kDefaultMaxQueuedBytes;
  bool sendFailed_ = false;  // closed because the send queue overflowed
  uint64_t bytesWritten_ = 0;
  uint64_t bytesRead_ = 0;
};

}  // namespace cdf
