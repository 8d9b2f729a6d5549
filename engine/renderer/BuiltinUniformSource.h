#pragma once
// Where GL programs read the matrices and the clock of their built-in uniforms:
// the director's matrix stacks and frame count. The director installs itself;
// without a source the built-in matrices are identities and the time is 0.
#include <cstddef>

namespace gx {

class Mat4;

class BuiltinUniformSource {
 public:
  virtual ~BuiltinUniformSource();

  virtual const Mat4& getModelViewMatrix() const = 0;
  virtual const Mat4& getProjectionMatrix(size_t index) const = 0;
  virtual size_t getProjectionMatrixStackCount() const = 0;
  virtual unsigned int getTotalFrames() const = 0;
  virtual float getAnimationInterval() const = 0;

  // The installed source (not owned), or null.
  static BuiltinUniformSource* get();
  static void set(BuiltinUniformSource* source);
};

}  // namespace gx
