#pragma once

namespace gx {

// Makes the C heap keep what a frame frees for the frames after it instead of
// handing it back to the kernel at once. Calling it again changes nothing.
void keepFreedHeapForNextFrames();

}  // namespace gx
