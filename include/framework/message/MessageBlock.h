#pragma once
#include <cstdint>
#include <vector>

#include "framework/message/Message.h"
#include "framework/message/MessageKey.h"
#include "framework/util/Handle.h"
#include "framework/util/RefShared.h"

namespace cdf {

class CSerializeStream;

// One queued or pushed message: its id, keys and optional body.
class CMessageBlock : public virtual CRefShared {
 public:
  CMessageBlock() = default;
  ~CMessageBlock() override;

  // Head with bit marks off, then body with bit marks on.
  virtual void write(CSerializeStream& s);
  virtual void writeHead(CSerializeStream& s);
  virtual void writeBody(CSerializeStream& s);
  virtual void read(CSerializeStream& s);
  // Refuses key counts larger than the bytes left to read.
  virtual void readHead(CSerializeStream& s);
  virtual void readBody(CSerializeStream& s);

  int32_t messageId = 0;
  int32_t channelId = 0;  // set by the receiving connection, not serialized
  std::vector<SMessageKey> routeKeys;
  std::vector<SMessageKey> keys;
  CHandle<IMessage> message;
  // A pooled stream, handed back to its pool when the block dies.
  CSerializeStream* stream = nullptr;
};

using CMessageBlockPtr = CHandle<CMessageBlock>;

}  // namespace cdf
