/*
 * Codes the four key fields in one fixed order, which write() and read() must share;
 * SMessageKey::kWireBytes has to match it.
 */
#include "framework/message/MessageKey.h"

#include "framework/serialize/SerializeStream.h"

namespace cdf {

void SMessageKey::write(CSerializeStream& s) const {
  s.writeByte(first);
  s.writeShort(second);
  s.writeByte(third);
  s.writeInt(fourth);
}

void SMessageKey::read(CSerializeStream& s) {
  s.read(first);
  s.read(second);
  s.read(third);
  s.read(fourth);
}

}  // namespace cdf
