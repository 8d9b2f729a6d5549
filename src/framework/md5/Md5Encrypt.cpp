/*
 * Computes 16-byte MD5 digests, raw or as hex text. A digest cannot be reversed, so decrypt() just
 * copies its input. In both, outputLength goes in as the room in output and comes back as the
 * bytes written; too little room gives -1 and leaves output untouched.
 */
#include "framework/md5/Md5Encrypt.h"

#include <cstring>

#include "framework/md5/Md5.h"
#include "framework/util/StringUtil.h"

namespace cdf {

int CMd5Encrypt::encrypt(const char* input, int inputLength, char* output, int* outputLength) {
  if (!outputLength || *outputLength < 16) return -1;
  Md5Context context;
  md5Init(&context);
  md5Update(&context, reinterpret_cast<const unsigned char*>(input), inputLength);
  md5Final(&context, reinterpret_cast<unsigned char*>(output));
  *outputLength = 16;
  return 16;
}

int CMd5Encrypt::decrypt(const char* input, int inputLength, char* output, int* outputLength) {
  // A negative length must be turned away here, since memcpy would take it as a huge unsigned
  // size.
  if (!outputLength || inputLength < 0 || *outputLength < inputLength) return -1;
  if (inputLength > 0) std::memcpy(output, input, inputLength);
  *outputLength = inputLength;
  return inputLength;
}

std::string CMd5Encrypt::encryptToHex(const char* input, int inputLength) {
  unsigned char digest[16];
  int length = 16;
  encrypt(input, inputLength, reinterpret_cast<char*>(digest), &length);
  return bytesToHex(digest, 16);
}

}  // namespace cdf
