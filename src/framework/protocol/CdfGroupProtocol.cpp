#include "framework/protocol/CdfGroupProtocol.h"

#include "framework/alloc/ObjectPool.h"
#include "framework/protocol/CdfProtocol.h"

namespace cdf {
namespace {
constexpr int32_t kDefaultThreshold = 4096;
}  // namespace

CCdfGroupProtocol::CCdfGroupProtocol(int32_t groupLimit, CProtocol* inner, int32_t countLimit, int32_t thirdLimit)
    : CProtocol(kTypeGroup),
      groupLimit_(groupLimit),
      countLimit_(countLimit),
      thirdLimit_(thirdLimit),
      inner_(inner ? inner : new CCdfProtocol(groupLimit * 2, groupLimit * 2, false, kDefaultThreshold, false)) {}

CCdfGroupProtocol::~CCdfGroupProtocol() = default;

CProtocol* CCdfGroupProtocol::clone() const {
  return new CCdfGroupProtocol(groupLimit_, inner_->clone(), countLimit_, thirdLimit_);
}

int32_t CCdfGroupProtocol::groupBytes() {
  std::lock_guard<CPlainLock> guard(lock_);
  return group_.size();
}

int32_t CCdfGroupProtocol::packetCount() {
  std::lock_guard<CPlainLock> guard(lock_);
  return packetCount_;
}

template <typename Write>
bool CCdfGroupProtocol::addPacket(IIOHandler* io, void* arg, Write&& write) {
  {
    std::unique_lock<CPlainLock> guard(lock_);
    if (group_.size() >= groupLimit_ || (countLimit_ > 0 && packetCount_ >= countLimit_)) {
      guard.unlock();
      flush(io, arg);
      guard.lock();
    }
    try {
      if (!write()) return false;
    } catch (const CException&) {
      return false;
    }
    ++packetCount_;
    if (group_.size() < groupLimit_ && (countLimit_ == 0 || packetCount_ < countLimit_)) return true;
  }
  return flush(io, arg);
}

bool CCdfGroupProtocol::sendDataEncrypt(const char* bytes, int32_t length, IIOHandler* io, void* arg) {
  if (!io || length < 0) return false;
  return addPacket(io, arg, [&] {
    group_.writeSize(static_cast<uint32_t>(length));
    group_.append(bytes, length);
    return true;
  });
}

bool CCdfGroupProtocol::sendMarked(CSerializeStream& stream, IIOHandler* io, void* arg) {
  if (!io) return false;
  // Packed straight into the group, its entry size in front.
  return addPacket(io, arg, [&] { return writeSizedMarkedStream(stream, group_); });
}

bool CCdfGroupProtocol::flush(IIOHandler* io, void* arg) {
  {
    std::lock_guard<CPlainLock> guard(lock_);
    if (group_.size() == 0 || flushing_) return true;
    flushing_ = true;
    // The group's storage leaves with the flush; packets added meanwhile start a
    // new group in the storage of the group flushed before.
    group_.swap(sending_);
    packetCount_ = 0;
  }
  const bool sent = inner_->sendDataEncrypt(sending_.data(), sending_.size(), io, arg);
  std::lock_guard<CPlainLock> guard(lock_);
  // Its storage is the next group's: kept (a group stays near the group limit).
  sending_.resize(0);
  flushing_ = false;
  return sent;
}

int32_t CCdfGroupProtocol::handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                                      void* arg) {
  if (!handler) return -1;
  return inner_->handleData(bytes, length, this, io, handler);
}

namespace {
class GroupReceivedFrame {
 public:
  GroupReceivedFrame(CBytesBuffer& own, bool& busy) : busy_(busy) {
    if (busy_) {
      pooled_ = CObjectPool<CBytesBuffer, CLightLock>::instance().newObject();
      buffer_ = pooled_;
      return;
    }
    busy_ = true;
    buffer_ = &own;
  }
  ~GroupReceivedFrame() {
    if (pooled_) {
      CObjectPool<CBytesBuffer, CLightLock>::instance().deleteObject(pooled_);
      return;
    }
    buffer_->resize(0);
    busy_ = false;
  }
  GroupReceivedFrame(const GroupReceivedFrame&) = delete;
  GroupReceivedFrame& operator=(const GroupReceivedFrame&) = delete;
  CBytesBuffer* operator->() const { return buffer_; }

 private:
  bool& busy_;
  CBytesBuffer* buffer_ = nullptr;
  CBytesBuffer* pooled_ = nullptr;
};
}  // namespace

int CCdfGroupProtocol::handlePacket(const char* bytes, int32_t length, void* context) {
  auto* handler = static_cast<IBusinessHandler*>(context);
  if (!handler || length < 0) return 0;
  try {
    // The body is copied (a handler may pump the network and move the bytes it came
    // in): into the protocol's own buffer, kept between frames, or a pooled one
    // while that is busy with the frame a handler is inside of.
    GroupReceivedFrame stream(received_, receivedBusy_);
    stream->append(bytes, length);
    const auto* data = reinterpret_cast<const unsigned char*>(stream->data());
    const int32_t size = stream->size();
    int32_t pos = 0;
    while (pos < size) {
      uint32_t n = data[pos++];
      if (n == 255) {
        if (size - pos < 4) return 0;
        n = uint32_t(data[pos]) | uint32_t(data[pos + 1]) << 8 | uint32_t(data[pos + 2]) << 16 |
            uint32_t(data[pos + 3]) << 24;
        pos += 4;
      }
      // A size is trusted only once it fits in what the body still holds.
      if (n > static_cast<uint32_t>(size - pos)) return 0;
      // The frame's copy stays put while its packets are handled: the handler
      // learns it from packetInPlace(). A handler that pumps the network may
      // come back in here; each level restores what it found.
      struct Handing {
        bool& flag;
        const bool outer;
        explicit Handing(bool& f) : flag(f), outer(f) { flag = true; }
        ~Handing() { flag = outer; }
      } handing(packetInPlace_);
      if (handler->handlePacket(stream->data() + pos, static_cast<int32_t>(n), nullptr) == 0) return 0;
      pos += static_cast<int32_t>(n);
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

}  // namespace cdf
