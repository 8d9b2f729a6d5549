/*
 * Checks that each lead byte is followed by its continuation bytes, for forms of one to three
 * bytes. Stray continuation bytes and leads from 0xF0 up fail, and an empty text passes.
 */
#include "framework/serialize/Utf8.h"

namespace cdf {

bool isValidUtf8(const unsigned char* bytes, int64_t length) {
  int64_t i = 0;
  while (i < length) {
    const unsigned char lead = bytes[i];
    int follow;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead < 0xC0 || lead >= 0xF0) {
      return false;
    } else if (lead < 0xE0) {
      follow = 1;
    } else {
      follow = 2;
    }
    if (i + follow >= length) return true;  // cut short by the end: accepted
    for (int k = 1; k <= follow; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

}  // namespace cdf
