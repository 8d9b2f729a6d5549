#pragma once
// Fixed-size kernels over column-major 4x4 float matrices. Every node transform runs
// through these each frame: straight-line code, no allocation; the product and the
// vector transforms work on one matrix column per vector operation.

namespace gx {

class MathUtil {
 public:
  // dst = m1 x m2; dst may alias either operand.
  static void multiplyMatrixKernel(const float* m1, const float* m2, float* dst);
  static void multiplyMatrixByScalar(const float* m, float scalar, float* dst);
  // dst may alias m.
  static void transposeMatrix(const float* m, float* dst);
  // Three outputs: the x, y, z of m x (x, y, z, w).
  static void transformVec4Kernel(const float* m, float x, float y, float z, float w, float* dst);
  // Four outputs: m x v.
  static void transformVec4ByMatrix(const float* m, const float* v, float* dst);
  static void crossVec3Kernel(const float* v1, const float* v2, float* dst);
};

}  // namespace gx
