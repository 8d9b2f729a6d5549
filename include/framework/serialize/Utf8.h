#pragma once
#include <cstdint>

namespace cdf {

// The receiving side's UTF-8 check: one- to three-byte characters only, with a
// sequence cut short by the end of the text accepted.
bool isValidUtf8(const unsigned char* bytes, int64_t length);

}  // namespace cdf
