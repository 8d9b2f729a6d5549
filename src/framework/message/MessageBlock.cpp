/*
 * Turns a message block into bytes and back. The head carries the id and two key lists, the body a
 * type number, the message and an optional pair of extra values. Reading mirrors writing step by
 * step, so a change to one side needs the same change on the other. The message object is created
 * by CMessageManager from the type number, so its type must be registered before a block is read.
 */
#include "framework/message/MessageBlock.h"

#include "framework/alloc/ObjectPool.h"
#include "framework/message/MessageManager.h"
#include "framework/serialize/SerializeStream.h"

namespace cdf {
namespace {

const char kReadHeadOp[] = "CMessageBlock::readHead(keys)";

void writeKeys(CSerializeStream& s, const std::vector<SMessageKey>& keys) {
  s.writeSize(static_cast<uint32_t>(keys.size()));
  for (const SMessageKey& k : keys) k.write(s);
}

// The count comes from the wire: it is checked against the bytes left before the
// vector is sized, so a forged count cannot demand gigabytes.
void readKeys(CSerializeStream& s, std::vector<SMessageKey>& keys) {
  const uint32_t count = s.readSize();
  // The count is widened before multiplying: at 8 bytes a key, 2^29 keys make 2^32 bytes, which
  // would wrap to 0 in 32 bits.
  s.checkReadLength(uint64_t(count) * SMessageKey::kWireBytes, kReadHeadOp);
  keys.resize(count);
  for (SMessageKey& k : keys) k.read(s);
}

}  // namespace

CMessageBlock::~CMessageBlock() {
  // The block owns its stream and gives it back to this pool, so a stream set here must come from
  // the same pool.
  if (stream) CObjectPool<CSerializeStream, CLightLock>::instance().deleteObject(stream);
}

void CMessageBlock::write(CSerializeStream& s) {
  // The head is coded with the bit mark off and the body with it on. read() switches at the same
  // points, and the stream is left with the mark on.
  s.setUseBitMark(false);
  writeHead(s);
  s.setUseBitMark(true);
  writeBody(s);
}

void CMessageBlock::writeHead(CSerializeStream& s) {
  s.writeSize(static_cast<uint32_t>(messageId));
  writeKeys(s, routeKeys);
  writeKeys(s, keys);
}

void CMessageBlock::writeBody(CSerializeStream& s) {
  if (!message) {
    // Type 0 stands for "no message", and readBody stops right after it.
    s.writeInt(0);
    return;
  }
  s.writeInt(message->getType());
  message->write(s);
  if (message->ex) {
    s.writeByte(1);
    s.writeInt(message->ex->first);
    s.writeInt(message->ex->second);
  } else {
    s.writeByte(0);
  }
}

void CMessageBlock::read(CSerializeStream& s) {
  s.setUseBitMark(false);
  readHead(s);
  s.setUseBitMark(true);
  readBody(s);
}

void CMessageBlock::readHead(CSerializeStream& s) {
  messageId = static_cast<int32_t>(s.readSize());
  readKeys(s, routeKeys);
  readKeys(s, keys);
}

void CMessageBlock::readBody(CSerializeStream& s) {
  int32_t type;
  s.read(type);
  if (type == 0) return;
  CHandle<IMessage> m = CMessageManager::instance().createMessage(type);
  if (!m) throw CException("exception mq message type not find", kExceptionMessageTypeNotFound);
  m->read(s);
  byte flag;
  s.read(flag);
  if (flag == 1) {
    CHandle<IMessageEx> ex(new IMessageEx());
    s.read(ex->first);
    s.read(ex->second);
    m->ex = ex;
  }
  // Set last, so an exception while reading leaves the block's former message in place.
  message = m;
}

}  // namespace cdf
