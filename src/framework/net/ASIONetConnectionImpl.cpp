#include "framework/net/ASIONetConnectionImpl.h"

#include <cerrno>

#include "NetCounters.h"
#include "framework/util/Logger.h"

namespace cdf {

CCountHandler& socketCounter() {
  static CCountHandler* counter = new CCountHandler("CASIONetConnectionImpl");
  return *counter;
}
CCountHandler& sendCounter() {
  static CCountHandler* counter = new CCountHandler("CASIONetConnectionImpl Message_Block Send");
  return *counter;
}
CCountHandler& inSendCounter() {
  static CCountHandler* counter = new CCountHandler("CASIONetConnectionImpl Message_Block In Send");
  return *counter;
}
CCountHandler& recvCounter() {
  static CCountHandler* counter = new CCountHandler("CASIONetConnectionImpl Message_Block Recv");
  return *counter;
}

CASIONetConnectionImpl::CASIONetConnectionImpl(asio::io_context& service)
    : socket_(service), recvBuffer_(recvSize()), sendBuffer_(new CBytesBuffer(sendSize())) {
  ++socketCounter().count;
}

CASIONetConnectionImpl::~CASIONetConnectionImpl() {
  delete sendBuffer_;
  for (CBytesBuffer* buffer : pending_) delete buffer;
  for (CBytesBuffer* buffer : spare_) delete buffer;
  --socketCounter().count;
}

void CASIONetConnectionImpl::close() {
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.cancel(ignored);
  socket_.close(ignored);
}

int CASIONetConnectionImpl::open() {
  asio::error_code error;
  socket_.non_blocking(true, error);
  if (!error) socket_.set_option(asio::ip::tcp::no_delay(true), error);
  CHandle<CASIONetConnectionImpl> self(this);
  if (error) {
    // Reported to the connector's owner as a failed connect, so the endpoint
    // does not wait for an open that never comes.
    CLogger::getInstance()->error("kx to connect error:%s", error.message().c_str());
    close();
    setOwner(nullptr);
    return error.value();
  }
  CHandle<INetConnection> owner = getOwner();
  if (!owner) {
    close();
    return ENOTCONN;
  }
  if (owner->onConnected()) {
    startRead();
  } else {
    close();
    setOwner(nullptr);
  }
  return 0;
}

int CASIONetConnectionImpl::send(const char* bytes, int32_t length) {
  if (!getOwner()) {
    close();
    return -1;
  }
  if (length <= 0) return 0;
  if (sendBuffer_->size() > 0) {
    if (queuedBytes_ + length > maxQueuedBytes_) {
      // The peer does not keep up: fail the connection as on a write error. The
      // cancelled read and write then tell the owner, both as a write failure.
      CLogger::getInstance()->error("kx send data error:%s", "send queue full");
      sendFailed_ = true;
      close();
      return -1;
    }
    queue(bytes, length);
    queuedBytes_ += length;
    return 0;
  }
  sendBuffer_->append(bytes, length);
  sendOffset_ = 0;
  startWrite();
  return 0;
}

// Fills the last pending buffer before taking another, so what a stalled peer pins
// stays close to the payload instead of one send-size buffer per call. Bytes only
// ever join the end of the queue, so the stream goes out in order.
void CASIONetConnectionImpl::queue(const char* bytes, int32_t length) {
  while (length > 0) {
    CBytesBuffer* last = pending_.empty() ? nullptr : pending_.back();
    // A buffer grows once size + n reaches its capacity: stop one byte short.
    int32_t room = last ? last->capacity() - last->size() - 1 : 0;
    if (room <= 0) {
      last = takeSpare();
      pending_.push_back(last);
      room = last->capacity() - last->size() - 1;
      if (room <= 0) room = length;  // a send size too small to split by
    }
    const int32_t part = length < room ? length : room;
    last->append(bytes, part);
    bytes += part;
    length -= part;
  }
}

int64_t CASIONetConnectionImpl::heldBytes() const {
  int64_t held = sendBuffer_->capacity();
  for (const CBytesBuffer* buffer : pending_) held += buffer->capacity();
  for (const CBytesBuffer* buffer : spare_) held += buffer->capacity();
  return held;
}

CBytesBuffer* CASIONetConnectionImpl::takeSpare() {
  if (spare_.empty()) return new CBytesBuffer(sendSize());
  CBytesBuffer* buffer = spare_.front();
  spare_.pop_front();
  return buffer;
}

void CASIONetConnectionImpl::startWrite() {
  ++sendCounter().count;
  ++inSendCounter().count;
  CHandle<CASIONetConnectionImpl> self(this);
  socket_.async_write_some(asio::buffer(sendBuffer_->data() + sendOffset_, sendBuffer_->size() - sendOffset_),
                           [self](const asio::error_code& error, size_t bytes) { self->handleWrite(error, bytes); });
}

void CASIONetConnectionImpl::handleWrite(const asio::error_code& error, size_t bytes) {
  CHandle<INetConnection> owner = getOwner();
  if (!owner) {
    sendBuffer_->clear();
    close();
    return;
  }
  if (error) {
    sendBuffer_->clear();
    CLogger::getInstance()->error("kx send data error:%s", error.message().c_str());
    owner->onClose(1);
    return;
  }
  bytesWritten_ += bytes;
  sendOffset_ += static_cast<int32_t>(bytes);
  if (sendOffset_ < sendBuffer_->size()) {
    // A short write: the rest goes next, before any pending buffer.
    CHandle<CASIONetConnectionImpl> self(this);
    socket_.async_write_some(
        asio::buffer(sendBuffer_->data() + sendOffset_, sendBuffer_->size() - sendOffset_),
        [self](const asio::error_code& error, size_t bytes) { self->handleWrite(error, bytes); });
    return;
  }
  sendBuffer_->clear();
  sendOffset_ = 0;
  if (pending_.empty()) return;
  spare_.push_back(sendBuffer_);
  sendBuffer_ = pending_.front();
  pending_.pop_front();
  queuedBytes_ -= sendBuffer_->size();
  startWrite();
}

void CASIONetConnectionImpl::startRead() {
  // A raised receive size grows the buffer first: a read never asks for more
  // than the buffer holds.
  if (recvBuffer_.capacity() < recvSize()) recvBuffer_.reserve(recvSize());
  CHandle<CASIONetConnectionImpl> self(this);
  socket_.async_read_some(asio::buffer(recvBuffer_.data(), recvSize()),
                          [self](const asio::error_code& error, size_t bytes) { self->handleRead(error, bytes); });
}

void CASIONetConnectionImpl::handleRead(const asio::error_code& error, size_t bytes) {
  CHandle<INetConnection> owner = getOwner();
  if (!owner) {
    close();
    return;
  }
  if (error) {
    CLogger::getInstance()->error("kx recv data error:%s", error.message().c_str());
    owner->onClose(sendFailed_ ? 1 : 0);
    return;
  }
  if (bytes == 0) {
    startRead();
    return;
  }
  bytesRead_ += bytes;
  ++recvCounter().count;
  const bool goOn = owner->onRecv(recvBuffer_.data(), static_cast<int32_t>(bytes));
  recvBuffer_.clear();
  if (goOn) {
    startRead();
  } else {
    owner->onClose(0);
  }
}

}  // namespace cdf
