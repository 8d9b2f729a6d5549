/*
 * Implements products, transposes, scalings and vector transforms on raw arrays of sixteen floats,
 * four per column. One of two sets of definitions is compiled, SSE or plain scalar; in both, the
 * product and the transpose read their operands fully before writing, so they can work in place.
 * The cross product sits outside the switch and serves both builds.
 */
#include "base/MathUtil.h"

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#define GX_MATH_SSE 1
#endif

namespace gx {

#if GX_MATH_SSE

// Column j of the product is the sum of m1's columns weighted by column j of m2.
// The sums run in the same order as the scalar form, so the results match it.
void MathUtil::multiplyMatrixKernel(const float* m1, const float* m2, float* dst) {
  // m1 is loaded whole and the results wait in out until the loop ends, because m2 is still read
  // in the loop and dst may be either operand.
  const __m128 c0 = _mm_loadu_ps(m1);
  const __m128 c1 = _mm_loadu_ps(m1 + 4);
  const __m128 c2 = _mm_loadu_ps(m1 + 8);
  const __m128 c3 = _mm_loadu_ps(m1 + 12);
  __m128 out[4];
  for (int j = 0; j < 4; ++j) {
    const float* b = m2 + j * 4;
    // For a pure translation in m2 the last pass has b = (x, y, z, 1), so the new last column is
    // c0 * x + c1 * y + c2 * z + c3.
    __m128 r = _mm_mul_ps(c0, _mm_set1_ps(b[0]));
    r = _mm_add_ps(r, _mm_mul_ps(c1, _mm_set1_ps(b[1])));
    r = _mm_add_ps(r, _mm_mul_ps(c2, _mm_set1_ps(b[2])));
    r = _mm_add_ps(r, _mm_mul_ps(c3, _mm_set1_ps(b[3])));
    out[j] = r;
  }
  _mm_storeu_ps(dst, out[0]);
  _mm_storeu_ps(dst + 4, out[1]);
  _mm_storeu_ps(dst + 8, out[2]);
  _mm_storeu_ps(dst + 12, out[3]);
}

void MathUtil::multiplyMatrixByScalar(const float* m, float scalar, float* dst) {
  const __m128 s = _mm_set1_ps(scalar);
  for (int i = 0; i < 16; i += 4) _mm_storeu_ps(dst + i, _mm_mul_ps(_mm_loadu_ps(m + i), s));
}

void MathUtil::transposeMatrix(const float* m, float* dst) {
  __m128 c0 = _mm_loadu_ps(m);
  __m128 c1 = _mm_loadu_ps(m + 4);
  __m128 c2 = _mm_loadu_ps(m + 8);
  __m128 c3 = _mm_loadu_ps(m + 12);
  // Swaps rows and columns within the four registers, so m[12] ends up in dst[3].
  _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
  _mm_storeu_ps(dst, c0);
  _mm_storeu_ps(dst + 4, c1);
  _mm_storeu_ps(dst + 8, c2);
  _mm_storeu_ps(dst + 12, c3);
}

// Shared by both vector transforms. w weights the last column, so w = 0 drops the translation.
static inline __m128 combineColumns(const float* m, float x, float y, float z, float w) {
  __m128 r = _mm_mul_ps(_mm_loadu_ps(m), _mm_set1_ps(x));
  r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(m + 4), _mm_set1_ps(y)));
  r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(m + 8), _mm_set1_ps(z)));
  return _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(m + 12), _mm_set1_ps(w)));
}

void MathUtil::transformVec4Kernel(const float* m, float x, float y, float z, float w,
                                   float* dst) {
  // A four-float store straight into dst would also write dst[3], beyond the three outputs
  // promised. _mm_store_ps requires the 16-byte alignment.
  alignas(16) float r[4];
  _mm_store_ps(r, combineColumns(m, x, y, z, w));
  dst[0] = r[0];
  dst[1] = r[1];
  dst[2] = r[2];
}

void MathUtil::transformVec4ByMatrix(const float* m, const float* v, float* dst) {
  _mm_storeu_ps(dst, combineColumns(m, v[0], v[1], v[2], v[3]));
}

#else  // portable scalar forms

void MathUtil::multiplyMatrixKernel(const float* m1, const float* m2, float* dst) {
  float p[16];
  for (int j = 0; j < 4; ++j)
    for (int r = 0; r < 4; ++r)
      p[j * 4 + r] = m1[r] * m2[j * 4] + m1[4 + r] * m2[j * 4 + 1] + m1[8 + r] * m2[j * 4 + 2] +
                     m1[12 + r] * m2[j * 4 + 3];
  for (int i = 0; i < 16; ++i) dst[i] = p[i];
}

void MathUtil::multiplyMatrixByScalar(const float* m, float scalar, float* dst) {
  for (int i = 0; i < 16; ++i) dst[i] = m[i] * scalar;
}

void MathUtil::transposeMatrix(const float* m, float* dst) {
  float t[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) t[r * 4 + c] = m[c * 4 + r];
  for (int i = 0; i < 16; ++i) dst[i] = t[i];
}

void MathUtil::transformVec4Kernel(const float* m, float x, float y, float z, float w,
                                   float* dst) {
  const float a = m[0] * x + m[4] * y + m[8] * z + m[12] * w;
  const float b = m[1] * x + m[5] * y + m[9] * z + m[13] * w;
  const float c = m[2] * x + m[6] * y + m[10] * z + m[14] * w;
  dst[0] = a;
  dst[1] = b;
  dst[2] = c;
}

void MathUtil::transformVec4ByMatrix(const float* m, const float* v, float* dst) {
  // Copied out first so that dst may be v; otherwise writing dst[0] would change x for the later
  // rows.
  const float x = v[0], y = v[1], z = v[2], w = v[3];
  for (int r = 0; r < 4; ++r) dst[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r] * w;
}

#endif

void MathUtil::crossVec3Kernel(const float* v1, const float* v2, float* dst) {
  // Locals let dst overlap an input. (1, 0, 0) x (0, 1, 0) gives z = 1 * 1 - 0 * 0 = 1, thus (0,
  // 0, 1).
  const float x = v1[1] * v2[2] - v1[2] * v2[1];
  const float y = v1[2] * v2[0] - v1[0] * v2[2];
  const float z = v1[0] * v2[1] - v1[1] * v2[0];
  dst[0] = x;
  dst[1] = y;
  dst[2] = z;
}

}  // namespace gx
