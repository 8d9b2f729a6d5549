#pragma once
// Per-frame uploads into GL buffers that keep their storage: the driver
// allocates only when a buffer must grow, so frames of steady size allocate
// nothing.
#include <GLES2/gl2.h>

namespace gx {

// Writes `bytes` of `data` to the start of the buffer bound at `target`. When
// they do not fit `*capacity` (the bytes the buffer holds), the storage first
// grows to twice its size, or to `bytes` when that is more.
void uploadToBoundBuffer(GLenum target, GLsizeiptr* capacity, GLsizeiptr bytes, const void* data);

}  // namespace gx
