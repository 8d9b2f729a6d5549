#pragma once
#include <cstdint>

#include "framework/util/Handle.h"
#include "framework/util/RefShared.h"

namespace cdf {

class CSerializeStream;

// Two values that may follow a message body.
class IMessageEx : public virtual CRefShared {
 public:
  int32_t first = 0;
  int32_t second = 0;
};

// A typed message body. The message manager clones a registered prototype for
// each body it reads.
class IMessage : public virtual CRefShared {
 public:
  virtual int32_t getType() const = 0;
  virtual CHandle<IMessage> clone() const = 0;
  virtual void write(CSerializeStream& s) const = 0;
  virtual void read(CSerializeStream& s) = 0;

  CHandle<IMessageEx> ex;
};

}  // namespace cdf
