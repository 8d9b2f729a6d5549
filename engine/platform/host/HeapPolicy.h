#pragma once

namespace gx {

// Makes the C heap keep what a frame frees for the frames after it instead of
// handing it back to the kernel at once. Safe to call more than once.
void keepFreedHeapForNextFrames();

}  // namespace gx
