#include "base/Base64.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/LogOutput.h"

namespace gx {

namespace {

// Value of a base64 symbol, or -1 for a byte outside the alphabet.
int symbolValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

unsigned long long base64DecodeCapacity(unsigned int inLength) {
  // Room for an unpadded tail of two or three symbols, and one spare byte.
  return (static_cast<unsigned long long>(inLength) + 3) / 4 * 3 + 1;
}

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char* out,
                 unsigned int* outLength) {
  unsigned int written = 0;
  int errors = 0;
  unsigned int bits = 0;  // pending symbols, 6 bits each, most significant first
  int pending = 0;
  bool sawPad = false;
  for (unsigned int i = 0; in && i < inLength; ++i) {
    if (in[i] == '=') {
      sawPad = true;
      break;
    }
    const int value = symbolValue(in[i]);
    if (value < 0) continue;
    bits = (bits << 6) | static_cast<unsigned int>(value);
    if (++pending == 4) {
      out[written++] = static_cast<unsigned char>(bits >> 16);
      out[written++] = static_cast<unsigned char>(bits >> 8);
      out[written++] = static_cast<unsigned char>(bits);
      bits = 0;
      pending = 0;
    }
  }
  // An unpadded tail decodes as if "=" followed; a lone symbol there carries no
  // whole byte and is dropped, as it always was.
  if (sawPad || pending >= 2) {
    if (pending == 1) {
      printErr("base64Decode: encoding incomplete: at least 2 bits missing");
      ++errors;
    } else if (pending == 2) {
      out[written++] = static_cast<unsigned char>(bits >> 4);
    } else if (pending == 3) {
      out[written++] = static_cast<unsigned char>(bits >> 10);
      out[written++] = static_cast<unsigned char>(bits >> 2);
    }
  }
  if (outLength) *outLength = written;
  return errors;
}

int base64DecodeToBuffer(const unsigned char* in, unsigned int inLength, unsigned char** out) {
  if (!out) return 0;
  *out = nullptr;
  const unsigned long long capacity = base64DecodeCapacity(inLength);
  // The decoded length is returned as an int.
  if (capacity > static_cast<unsigned long long>(INT_MAX)) return 0;
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(capacity)));
  if (!buffer) return 0;
  unsigned int length = 0;
  if (base64Decode(in, inLength, buffer, &length) != 0) {
    printOut("Base64Utils: error decoding");
    std::free(buffer);
    return 0;
  }
  *out = buffer;
  return static_cast<int>(length);
}

}  // namespace gx
