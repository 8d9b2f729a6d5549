// The software GL allocates its binning memory as each frame is drawn and frees it
// when the frame is done. With glibc's defaults the freed top of the heap goes back
// to the kernel at once (and large blocks go through mmap), so every frame paid
// for brk calls and for faulting in and clearing the same pages again.
#include "platform/host/HeapPolicy.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gx {

namespace {

constexpr int kTopPadBytes = 16 << 20;         // taken beyond each growth, kept at each trim
constexpr int kTrimThresholdBytes = 64 << 20;  // free heap top kept before trimming
constexpr int kMmapThresholdBytes = 4 << 20;   // blocks below this come from the heap

}  // namespace

void keepFreedHeapForNextFrames() {
#if defined(__GLIBC__)
  mallopt(M_TOP_PAD, kTopPadBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
  mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
}

}  // namespace gx
