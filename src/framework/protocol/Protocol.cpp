/*
 * Gives protocols a default way to send a stream: pack it whole into a scratch stream, then pass
 * the packed bytes to sendDataEncrypt. The scratch belongs to the thread, so packing needs no
 * lock, and a busy flag sends a nested call to a pooled stream instead.
 */
#include "framework/protocol/Protocol.h"

#include "framework/alloc/ObjectPool.h"
#include "framework/serialize/SerializeStream.h"

namespace cdf {
namespace {
// This thread's scratch stream for packing, or a pooled one should a send ever pack
// again while it is busy.
class ProtocolScratchPack {
 public:
  explicit ProtocolScratchPack(CSerializeStream& stream) {
    if (busy()) {
      pooled_ = CObjectPool<CSerializeStream, CLightLock>::instance().newObject();
      writeMarkedStream(stream, *pooled_);
      return;
    }
    busy() = true;
    writeMarkedStream(stream, scratch());
  }
  ~ProtocolScratchPack() {
    // pooled_ also tells which stream this object took: a nested pack gives back only its own and
    // leaves the outer one's scratch and busy flag alone.
    if (pooled_) {
      CObjectPool<CSerializeStream, CLightLock>::instance().deleteObject(pooled_);
      return;
    }
    scratch().clear();
    busy() = false;
  }
  ProtocolScratchPack(const ProtocolScratchPack&) = delete;
  ProtocolScratchPack& operator=(const ProtocolScratchPack&) = delete;
  CSerializeStream& packed() { return pooled_ ? *pooled_ : scratch(); }

 private:
  static CSerializeStream& scratch() {
    thread_local CSerializeStream stream;
    return stream;
  }
  static bool& busy() {
    thread_local bool inUse = false;
    return inUse;
  }
  CSerializeStream* pooled_ = nullptr;
};
}  // namespace

bool CProtocol::sendMarked(CSerializeStream& stream, IIOHandler* io, void* arg) {
  // Must outlive the send below, which reads straight from the packed bytes; its destructor then
  // clears or returns the stream.
  ProtocolScratchPack packed(stream);
  return sendDataEncrypt(packed.packed().data(), packed.packed().size(), io, arg);
}

}  // namespace cdf
