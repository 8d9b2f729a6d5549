#pragma once
// Where GL programs read the matrices and the clock of their built-in uniforms.
// By default that is the running director's matrix stacks and frame count; tests
// install their own source with set().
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

  // The installed source (not owned), or the director-backed default.
  static BuiltinUniformSource* get();
  static void set(BuiltinUniformSource* source);
};

}  // namespace gx
