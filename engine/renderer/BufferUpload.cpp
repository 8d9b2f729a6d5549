/*
 * Gives the bound buffer new storage when the data outgrows it, then writes from offset 0.
 */
#include "renderer/BufferUpload.h"

#include <algorithm>

#include "renderer/GLApi.h"

namespace gx {

void uploadToBoundBuffer(GLenum target, GLsizeiptr* capacity, GLsizeiptr bytes, const void* data) {
  if (bytes <= 0) return;
  gl::Api& api = gl::api();
  // With 100 bytes held, 120 grow it to 200 and 500 to 500.
  if (bytes > *capacity) {
    *capacity = std::max(bytes, *capacity * 2);
    api.bufferData(target, *capacity, nullptr, GL_DYNAMIC_DRAW);
  }
  api.bufferSubData(target, 0, bytes, data);
}

}  // namespace gx
