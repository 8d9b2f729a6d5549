/*
 * Cuts a received byte stream into length-prefixed frames and builds such frames for sending.
 * Incoming chunks gather in recvBuffer_, and handleData gives the handler each complete body in
 * place, keeping its parse state between calls so that a frame may arrive in pieces. Sending
 * builds one frame at a time in frame_ under sendLock_, with a pending preamble in front of the
 * first. The receiving side takes no lock, so the chunks of one stream must come in one after
 * another, in order.
 */
#include "framework/protocol/CdfProtocol.h"

#include "framework/net/IOHandler.h"
#include "framework/util/Exception.h"
#include "framework/util/Logger.h"

namespace cdf {
namespace {

uint32_t readLittle32(const unsigned char* p) {
  // The lowest byte comes first: 2C 01 00 00 gives 44 + 1 * 256 = 300. Each byte is widened to
  // unsigned before its shift, so a high top byte never reaches a sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

CCdfProtocol::CCdfProtocol(int32_t maxRecvLength, int32_t maxSendLength, bool compress, int32_t compressThreshold,
                           bool preamblePending)
    : CCdfProtocol(std::string(), maxRecvLength, maxSendLength, compress, compressThreshold, preamblePending) {}

CCdfProtocol::CCdfProtocol(const std::string& preamble, int32_t maxRecvLength, int32_t maxSendLength,
                           bool compress, int32_t compressThreshold, bool preamblePending)
    : CProtocol(kTypeCdf),
      maxRecvLength_(maxRecvLength),
      maxSendLength_(maxSendLength),
      compress_(compress),
      compressThreshold_(compressThreshold),
      preamblePending_(preamblePending),
      preamble_(preamble) {}

CProtocol* CCdfProtocol::clone() const {
  // The clone gets the settings and the present preamblePending_, but none of the buffered bytes
  // or the half-read header. Cloned after the first send, it sends no preamble.
  return new CCdfProtocol(preamble_, maxRecvLength_, maxSendLength_, compress_, compressThreshold_,
                          preamblePending_);
}

void CCdfProtocol::reset() {
  headerParsed_ = false;
  firstByteChecked_ = false;
}

int32_t CCdfProtocol::handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler*,
                                 void* arg) {
  if (!handler) return -1;
  try {
    if (length > 0) recvBuffer_.append(bytes, length);
  } catch (const CException&) {
    return -1;
  }
  // Frames are read past an offset; the bytes they took leave the buffer in one
  // move when the read is done, however many frames it carried.
  struct Compactor {
    CCdfProtocol& protocol;
    // Runs on every return below, -1 included, so a frame already handled is not handed over
    // again. With 700 bytes buffered and 610 consumed, the last 90 move to the front.
    ~Compactor() {
      // All read: emptied in place, its storage kept for the next chunk (a frame is
      // at most the receive limit).
      if (protocol.consumed_ >= protocol.recvBuffer_.size()) {
        protocol.recvBuffer_.resize(0);
      } else {
        protocol.recvBuffer_.erase(protocol.consumed_);
      }
      protocol.consumed_ = 0;
    }
  } compactor{*this};
  for (;;) {
    const char* unread = recvBuffer_.data() + consumed_;
    const int32_t available = recvBuffer_.size() - consumed_;
    if (!headerParsed_) {
      if (!firstByteChecked_) {
        if (available == 0) return length;
        // One byte is enough to refuse a foreign stream, without waiting for a whole header.
        const unsigned char flag = static_cast<unsigned char>(unread[0]);
        if (flag != kFlagFrame && flag != kFlagFrameAlt) return -1;
        firstByteChecked_ = true;
      }
      if (available < kHeaderSize) return length;
      // The header is copied because the body may come in a later call; that call then skips the
      // checks and goes straight to the body's size.
      std::memcpy(header_, unread, kHeaderSize);
      // The length is checked before anything is buffered for the body.
      if (readLittle32(header_ + 1) > static_cast<uint32_t>(maxRecvLength_)) return -1;
      headerParsed_ = true;
    }
    const uint32_t body = readLittle32(header_ + 1);
    // Added in 64 bits, so a large body length plus the header cannot wrap and look complete.
    const uint64_t frame = uint64_t(body) + kHeaderSize;
    if (static_cast<uint64_t>(available) < frame) return length;
    if (handler->handlePacket(unread + kHeaderSize, static_cast<int32_t>(body), arg) == 0) return -1;
    consumed_ += static_cast<int32_t>(frame);
    headerParsed_ = false;
    firstByteChecked_ = false;
    countFrame();
  }
}

bool CCdfProtocol::sendDataEncrypt(const char* bytes, int32_t length, IIOHandler* io, void* arg) {
  if (!io || length < 0) return false;
  if (length > maxSendLength_) {
    CLogger::getInstance()->error("frame of %d bytes is over the send limit", length);
    return false;
  }
  std::lock_guard<CLightLock> guard(sendLock_);
  // Emptied on every exit; a frame is at most the send limit, so its storage stays.
  struct FrameReset {
    CBytesBuffer& frame;
    ~FrameReset() { frame.resize(0); }
  } reset{frame_};
  try {
    // The preamble shares the first frame's send call, so no other frame can come between them. It
    // is not counted against maxSendLength_.
    if (preamblePending_) {
      preamblePending_ = false;
      frame_.append(preamble_.data(), static_cast<int32_t>(preamble_.size()));
    }
    const uint32_t n = static_cast<uint32_t>(length);
    const unsigned char header[kHeaderSize] = {kFlagFrame, static_cast<unsigned char>(n),
                                               static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n >> 16),
                                               static_cast<unsigned char>(n >> 24)};
    frame_.append(header, kHeaderSize);
    frame_.append(bytes, length);
    return io->sendData(frame_.data(), frame_.size(), arg) != -1;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace cdf
