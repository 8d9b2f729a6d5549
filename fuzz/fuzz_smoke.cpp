// Keeps the fuzz build honest until the first real targets exist.
#include <cstddef>
#include <cstdint>

#include "base/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)data;
  (void)size;
  return gx::gxVersion()[0] == 'g' ? 0 : 1;
}
