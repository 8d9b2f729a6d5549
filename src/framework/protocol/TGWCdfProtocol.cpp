/*
 * Skips a text header at the start of the received stream, then leaves everything to the framing
 * of CCdfProtocol. Until the blank line that ends the header is found, chunks gather in
 * headerBuffer_; from then on headerSkipped_ routes each chunk directly to the base. On the
 * sending side, setHost makes the preamble that the base puts before its first frame.
 */
#include "framework/protocol/TGWCdfProtocol.h"

#include <cstring>

#include "framework/util/Exception.h"

namespace cdf {
namespace {
constexpr char kEndOfHeader[] = "\r\n\r\n";
constexpr int32_t kEndOfHeaderSize = 4;
}  // namespace

CTGWCdfProtocol::CTGWCdfProtocol(bool headerSkipped, bool preamblePending, int32_t maxRecvLength,
                                 int32_t maxSendLength, bool compress, int32_t compressThreshold)
    : CTGWCdfProtocol(std::string(), headerSkipped, preamblePending, maxRecvLength, maxSendLength, compress,
                      compressThreshold) {}

CTGWCdfProtocol::CTGWCdfProtocol(const std::string& preamble, bool headerSkipped, bool preamblePending,
                                 int32_t maxRecvLength, int32_t maxSendLength, bool compress,
                                 int32_t compressThreshold)
    : CProtocol(kTypeCdf),
      CCdfProtocol(preamble, maxRecvLength, maxSendLength, compress, compressThreshold, preamblePending),
      headerSkipped_(headerSkipped) {}

CProtocol* CTGWCdfProtocol::clone() const {
  return new CTGWCdfProtocol(preamble(), headerSkipped_, preamblePending(), maxRecvLength(), maxSendLength(),
                             compress(), compressThreshold());
}

void CTGWCdfProtocol::setHost(const std::string& endpoint) {
  // The text ends in the same blank line that handleData looks for on the receiving side.
  setPreamble("tgw_l7_forward\r\nHost: " + endpoint + "\r\n\r\n");
}

int32_t CTGWCdfProtocol::handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                                    void* arg) {
  if (headerSkipped_) return CCdfProtocol::handleData(bytes, length, handler, io, arg);
  if (length < 0) return -1;
  const int32_t before = headerBuffer_.size();
  // Refused before buffering: a header never grows past the receive limit.
  if (int64_t(before) + length > maxRecvLength()) return -1;
  try {
    headerBuffer_.append(bytes, length);
  } catch (const CException&) {
    return -1;
  }
  // Only the new bytes (and the three before them) can complete the end mark.
  const int32_t from = before > kEndOfHeaderSize - 1 ? before - (kEndOfHeaderSize - 1) : 0;
  const char* data = headerBuffer_.data();
  const int32_t size = headerBuffer_.size();
  int32_t end = -1;
  for (int32_t i = from; i + kEndOfHeaderSize <= size; ++i) {
    if (std::memcmp(data + i, kEndOfHeader, kEndOfHeaderSize) == 0) {
      end = i + kEndOfHeaderSize;
      break;
    }
  }
  if (end < 0) return length;
  // Bytes behind the mark already belong to the first frames, so they go to the base in this same
  // call.
  headerSkipped_ = true;
  const int32_t result = CCdfProtocol::handleData(data + end, size - end, handler, io, arg);
  // Cleared only now, since the base was reading from this buffer.
  headerBuffer_.clear();
  return result < 0 ? -1 : length;
}

}  // namespace cdf
