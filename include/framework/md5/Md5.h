#pragma once
#include <cstdint>

namespace cdf {

// MD5 state (RFC 1321): bit length (low word first), chaining values, input block.
struct Md5Context {
  uint32_t count[2];
  uint32_t state[4];
  unsigned char buffer[64];
};

void md5Init(Md5Context* context);
// A length of 0 or less adds nothing.
void md5Update(Md5Context* context, const unsigned char* bytes, int32_t length);
void md5Final(Md5Context* context, unsigned char digest[16]);

}  // namespace cdf
