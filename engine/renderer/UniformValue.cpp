// Uniform and vertex attribute values of program states, and how they reach GL.
#include <cstring>

#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"

namespace gx {

UniformValue::UniformValue() { std::memset(&value_, 0, sizeof value_); }

UniformValue::UniformValue(const ProgramUniform* uniform, GLProgram* program)
    : uniform_(uniform), program_(program) {
  // With all bytes zero, a value applied before any setter has run reads zeros.
  std::memset(&value_, 0, sizeof value_);
}

// The copy shares the texture object and takes a reference of its own, because each destructor
// releases one. An array given to setFloatv is shared as well: only its address is copied.
UniformValue::UniformValue(const UniformValue& other)
    : uniform_(other.uniform_), program_(other.program_), kind_(other.kind_), texture_(other.texture_),
      value_(other.value_) {
  if (texture_) texture_->retain();
}

// Retains the incoming texture before releasing the old one, so the count of a texture held by
// both sides never dips in between.
UniformValue& UniformValue::operator=(const UniformValue& other) {
  if (this == &other) return *this;
  if (other.texture_) other.texture_->retain();
  releaseTexture();
  uniform_ = other.uniform_;
  program_ = other.program_;
  kind_ = other.kind_;
  texture_ = other.texture_;
  value_ = other.value_;
  return *this;
}

UniformValue::~UniformValue() { releaseTexture(); }

// Gives up the one reference this value owns. Clearing the pointer keeps the next setter or the
// destructor from releasing it a second time.
void UniformValue::releaseTexture() {
  if (texture_) texture_->release();
  texture_ = nullptr;
}

void UniformValue::setInt(int value) {
  releaseTexture();
  value_.intValue = value;
  kind_ = Kind::VALUE;
}

void UniformValue::setFloat(float value) {
  releaseTexture();
  value_.floatValue = value;
  kind_ = Kind::VALUE;
}

// Keeps the address, not the floats, so the array must stay valid until the last apply. The size
// reaches GL as an element count: for a vec3 uniform, 2 means two vectors, or six floats.
void UniformValue::setFloatv(const float* pointer, ssize_t size) {
  releaseTexture();
  value_.floatv.pointer = pointer;
  value_.floatv.size = static_cast<GLsizei>(size);
  kind_ = Kind::POINTER;
}

void UniformValue::setVec2(const Vec2& value) {
  releaseTexture();
  value_.v2Value[0] = value.x;
  value_.v2Value[1] = value.y;
  kind_ = Kind::VALUE;
}

// Relies on Vec2 being two floats with nothing between them. The size passes through unchanged and
// so counts vectors; the uniform's declared type later tells apply how many floats each one has.
void UniformValue::setVec2v(const Vec2* pointer, ssize_t size) {
  setFloatv(reinterpret_cast<const float*>(pointer), size);
}

void UniformValue::setVec3(const Vec3& value) {
  releaseTexture();
  value_.v3Value[0] = value.x;
  value_.v3Value[1] = value.y;
  value_.v3Value[2] = value.z;
  kind_ = Kind::VALUE;
}

void UniformValue::setVec3v(const Vec3* pointer, ssize_t size) {
  setFloatv(reinterpret_cast<const float*>(pointer), size);
}

void UniformValue::setVec4(const Vec4& value) {
  releaseTexture();
  value_.v4Value[0] = value.x;
  value_.v4Value[1] = value.y;
  value_.v4Value[2] = value.z;
  value_.v4Value[3] = value.w;
  kind_ = Kind::VALUE;
}

void UniformValue::setVec4v(const Vec4* pointer, ssize_t size) {
  setFloatv(reinterpret_cast<const float*>(pointer), size);
}

// Copies the matrix, unlike the array setters, so the caller may change or drop its own
// afterwards.
void UniformValue::setMat4(const Mat4& value) {
  releaseTexture();
  std::memcpy(value_.matrixValue, value.m, sizeof value_.matrixValue);
  kind_ = Kind::VALUE;
}

// Takes a bare GL name and no reference, so the caller has to keep that texture alive while this
// value is applied.
void UniformValue::setTexture(GLuint textureId, GLuint textureUnit) {
  releaseTexture();
  value_.tex.textureId = textureId;
  value_.tex.textureUnit = textureUnit;
  kind_ = Kind::VALUE;
}

void UniformValue::setTexture(Texture2D* texture, GLuint textureUnit) {
  // The same object again changes nothing.
  if (texture && texture_ == texture) return;
  if (texture) texture->retain();
  releaseTexture();
  texture_ = texture;
  // The name is read here once and not asked for again in apply. A null texture stores name 0,
  // which unbinds the unit when applied.
  value_.tex.textureId = texture ? texture->getName() : 0;
  value_.tex.textureUnit = textureUnit;
  kind_ = Kind::VALUE;
}

// Sends the value by the uniform's declared type, not by the setter that ran, so the two must
// match: a GL_INT uniform needs setInt. Without a uniform or a program nothing is sent.
void UniformValue::apply() {
  if (!uniform_ || !program_) return;
  const GLint location = uniform_->location;
  if (kind_ == Kind::POINTER) {
    const float* p = value_.floatv.pointer;
    const auto count = static_cast<unsigned>(value_.floatv.size);
    // Only the float and float vector types have an array form here; a pointer set on another type
    // sends nothing.
    switch (uniform_->type) {
      case GL_FLOAT: program_->setUniformLocationWith1fv(location, p, count); break;
      case GL_FLOAT_VEC2: program_->setUniformLocationWith2fv(location, p, count); break;
      case GL_FLOAT_VEC3: program_->setUniformLocationWith3fv(location, p, count); break;
      case GL_FLOAT_VEC4: program_->setUniformLocationWith4fv(location, p, count); break;
      default: break;
    }
    return;
  }
  switch (uniform_->type) {
    case GL_INT: program_->setUniformLocationWith1i(location, value_.intValue); break;
    case GL_FLOAT: program_->setUniformLocationWith1f(location, value_.floatValue); break;
    case GL_FLOAT_VEC2:
      program_->setUniformLocationWith2f(location, value_.v2Value[0], value_.v2Value[1]);
      break;
    case GL_FLOAT_VEC3:
      program_->setUniformLocationWith3f(location, value_.v3Value[0], value_.v3Value[1], value_.v3Value[2]);
      break;
    case GL_FLOAT_VEC4:
      program_->setUniformLocationWith4f(location, value_.v4Value[0], value_.v4Value[1], value_.v4Value[2],
                                         value_.v4Value[3]);
      break;
    case GL_FLOAT_MAT4: program_->setUniformLocationWithMatrix4fv(location, value_.matrixValue, 1); break;
    // A sampler uniform holds a texture unit, not a texture name. With unit 1 and texture 7, the
    // uniform gets 1 and texture 7 is bound to unit 1.
    case GL_SAMPLER_2D:
      program_->setUniformLocationWith1i(location, static_cast<GLint>(value_.tex.textureUnit));
      GL::bindTexture2DN(value_.tex.textureUnit, value_.tex.textureId);
      break;
    case GL_SAMPLER_CUBE:
      program_->setUniformLocationWith1i(location, static_cast<GLint>(value_.tex.textureUnit));
      GL::bindTextureN(value_.tex.textureUnit, value_.tex.textureId, GL_TEXTURE_CUBE_MAP);
      break;
    default: break;
  }
}

// Stores the layout and the address without copying vertex data. Setting enabled_ is what lets
// apply act on this attribute.
void VertexAttribValue::setPointer(GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                   const void* pointer) {
  pointer_.size = size;
  pointer_.type = type;
  pointer_.normalized = normalized;
  pointer_.stride = stride;
  pointer_.pointer = pointer;
  bufferOffset_ = false;
  enabled_ = true;
}

void VertexAttribValue::setBufferOffset(GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                        intptr_t offset) {
  // setPointer clears bufferOffset_, so the flag can only be set after it. The offset travels in
  // the pointer field, which is how glVertexAttribPointer takes it.
  setPointer(size, type, normalized, stride, reinterpret_cast<const void*>(offset));
  bufferOffset_ = true;
}

// Sets the pointer only; the attribute array itself has to be enabled by the caller, as
// VertexAttribBinding::bind does.
void VertexAttribValue::apply() {
  if (!enabled_ || !attribute_) return;
  // With no array buffer bound, GL would take the offset for an address in client memory, so an
  // offset of 12 would mean address 12. Hence the query before the call.
  if (bufferOffset_) {
    GLint buffer = 0;
    gl::api().getIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    if (buffer == 0) {
      gx::log("vertex attribute '%s': no array buffer bound for its offset, skipped", attribute_->name.c_str());
      return;
    }
  }
  gl::api().vertexAttribPointer(attribute_->index, pointer_.size, pointer_.type, pointer_.normalized,
                                pointer_.stride, pointer_.pointer);
}

}  // namespace gx
