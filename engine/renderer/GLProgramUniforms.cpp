// Uniform uploads through the per-program value cache.
#include <cstring>

#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"

namespace gx {

// Compares the bytes about to be uploaded with those last recorded for the location, and returns
// true when the caller must go on to GL. The new bytes are recorded before the upload, so a setter
// has to make its GL call on true, or later equal values would be dropped as already sent.
bool GLProgram::updateUniformLocation(GLint location, const void* data, unsigned bytes) {
  // An upload of no rows has nothing to send (and its data pointer may be null);
  // a program without a program object has no uniforms to send to.
  if (!program_ || location < 0 || bytes == 0 || !data) return false;
  auto it = uniformCache_.find(location);
  // The first upload to a location has nothing to compare with, so it is stored and sent.
  if (it == uniformCache_.end()) {
    const auto* p = static_cast<const unsigned char*>(data);
    uniformCache_.emplace(location, std::vector<unsigned char>(p, p + bytes));
    return true;
  }
  std::vector<unsigned char>& cached = it->second;
  // An upload longer than the record cannot be equal, so the buffer grows and the comparison is
  // skipped. A shorter one is compared and copied over its own length only: after four vec4 (64
  // bytes), one vec4 touches the first 16 bytes and leaves the other 48, just as GL leaves the
  // later array elements.
  if (cached.size() < bytes) {
    cached.resize(bytes);
  } else if (std::memcmp(cached.data(), data, bytes) == 0) {
    // The comparison is of bytes, not numbers: 0.0f and -0.0f differ and are sent, while a NaN
    // with the same bits is skipped.
    return false;
  }
  std::memcpy(cached.data(), data, bytes);
  return true;
}

// The next upload to each location then reaches GL even with an unchanged value. That is needed
// once the program's uniforms no longer hold what was recorded, as after a relink, which sets them
// to zero.
void GLProgram::clearUniformCache() { uniformCache_.clear(); }

void GLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
  if (updateUniformLocation(location, &i1, sizeof(i1))) gl::api().uniform1i(location, i1);
}

// count is in vectors, not integers: 3 vectors make 4 * 2 * 3 = 24 bytes to compare.
void GLProgram::setUniformLocationWith2iv(GLint location, const GLint* ints, unsigned count) {
  if (updateUniformLocation(location, ints, sizeof(GLint) * 2 * count))
    gl::api().uniform2iv(location, static_cast<GLsizei>(count), ints);
}

void GLProgram::setUniformLocationWith3iv(GLint location, const GLint* ints, unsigned count) {
  if (updateUniformLocation(location, ints, sizeof(GLint) * 3 * count))
    gl::api().uniform3iv(location, static_cast<GLsizei>(count), ints);
}

void GLProgram::setUniformLocationWith4iv(GLint location, const GLint* ints, unsigned count) {
  if (updateUniformLocation(location, ints, sizeof(GLint) * 4 * count))
    gl::api().uniform4iv(location, static_cast<GLsizei>(count), ints);
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
  if (updateUniformLocation(location, &f1, sizeof(f1))) gl::api().uniform1f(location, f1);
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
  // Packed into an array so that the separate arguments can be compared as one run of bytes.
  const GLfloat floats[] = {f1, f2};
  if (updateUniformLocation(location, floats, sizeof(floats)))
    gl::api().uniform2f(location, f1, f2);
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
  const GLfloat floats[] = {f1, f2, f3};
  if (updateUniformLocation(location, floats, sizeof(floats)))
    gl::api().uniform3f(location, f1, f2, f3);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3,
                                         GLfloat f4) {
  const GLfloat floats[] = {f1, f2, f3, f4};
  if (updateUniformLocation(location, floats, sizeof(floats)))
    gl::api().uniform4f(location, f1, f2, f3, f4);
}

void GLProgram::setUniformLocationWith1fv(GLint location, const GLfloat* floats, unsigned count) {
  if (updateUniformLocation(location, floats, sizeof(GLfloat) * count))
    gl::api().uniform1fv(location, static_cast<GLsizei>(count), floats);
}

void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned count) {
  if (updateUniformLocation(location, floats, sizeof(GLfloat) * 2 * count))
    gl::api().uniform2fv(location, static_cast<GLsizei>(count), floats);
}

void GLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned count) {
  if (updateUniformLocation(location, floats, sizeof(GLfloat) * 3 * count))
    gl::api().uniform3fv(location, static_cast<GLsizei>(count), floats);
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned count) {
  if (updateUniformLocation(location, floats, sizeof(GLfloat) * 4 * count))
    gl::api().uniform4fv(location, static_cast<GLsizei>(count), floats);
}

// A matrix is 4 floats here, 9 and 16 in the two setters below. OpenGL ES 2.0 accepts only
// GL_FALSE for transpose, so the floats must come column by column.
void GLProgram::setUniformLocationWithMatrix2fv(GLint location, const GLfloat* matrices,
                                                unsigned count) {
  if (updateUniformLocation(location, matrices, sizeof(GLfloat) * 4 * count))
    gl::api().uniformMatrix2fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

void GLProgram::setUniformLocationWithMatrix3fv(GLint location, const GLfloat* matrices,
                                                unsigned count) {
  if (updateUniformLocation(location, matrices, sizeof(GLfloat) * 9 * count))
    gl::api().uniformMatrix3fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices,
                                                unsigned count) {
  if (updateUniformLocation(location, matrices, sizeof(GLfloat) * 16 * count))
    gl::api().uniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

}  // namespace gx
