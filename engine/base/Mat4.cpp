/*
 * Builds, combines, inverts and takes apart 4x4 float matrices stored column by column, with the
 * translation in elements 12 to 14. The static create functions fill a destination matrix; rotate,
 * scale and translate build such a matrix on the stack and pass it to multiply as the second
 * operand. Products and vector transforms are left to MathUtil, while inversion and decomposition
 * are worked out here and share the determinant code. Angles are in radians, except the field of
 * view of a perspective, which is in degrees.
 */
#include "base/Mat4.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/MathUtil.h"
#include "base/Quaternion.h"

namespace gx {

const Mat4 Mat4::IDENTITY;

namespace {
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

void Mat4::setIdentity() { std::memcpy(m, kIdentity, sizeof(m)); }

void Mat4::createScale(float sx, float sy, float sz, Mat4* dst) {
  dst->setIdentity();
  dst->m[0] = sx;
  dst->m[5] = sy;
  dst->m[10] = sz;
}

void Mat4::createTranslation(float x, float y, float z, Mat4* dst) {
  dst->setIdentity();
  dst->m[12] = x;
  dst->m[13] = y;
  dst->m[14] = z;
}

void Mat4::createTranslationFromVec3(const Vec3& v, Mat4* dst) {
  createTranslation(v.x, v.y, v.z, dst);
}

// The second and third columns are the images of the y and z axes. A quarter turn has c = 0 and s
// = 1, so y goes to (0, 0, 1) and z to (0, -1, 0).
void Mat4::createRotationX(float angle, Mat4* dst) {
  const float c = std::cos(angle), s = std::sin(angle);
  dst->setIdentity();
  dst->m[5] = c;
  dst->m[6] = s;
  dst->m[9] = -s;
  dst->m[10] = c;
}

void Mat4::createRotationZ(float angle, Mat4* dst) {
  const float c = std::cos(angle), s = std::sin(angle);
  dst->setIdentity();
  dst->m[0] = c;
  dst->m[1] = s;
  dst->m[4] = -s;
  dst->m[5] = c;
}

// Expects a unit quaternion, as nothing is normalized here. For a quarter turn about z, q = (0, 0,
// 0.7071, 0.7071), z2 is 1.4142, so d[0] = 1 - 1 = 0 and d[1] = 1, the same as createRotationZ
// gives.
void Mat4::createRotation(const Quaternion& q, Mat4* dst) {
  const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
  float* d = dst->m;
  d[0] = 1.0f - q.y * y2 - q.z * z2;
  d[1] = q.x * y2 + q.w * z2;
  d[2] = q.x * z2 - q.w * y2;
  d[3] = 0.0f;
  d[4] = q.x * y2 - q.w * z2;
  d[5] = 1.0f - q.x * x2 - q.z * z2;
  d[6] = q.y * z2 + q.w * x2;
  d[7] = 0.0f;
  d[8] = q.x * z2 + q.w * y2;
  d[9] = q.y * z2 - q.w * x2;
  d[10] = 1.0f - q.x * x2 - q.y * y2;
  d[11] = 0.0f;
  d[12] = d[13] = d[14] = 0.0f;
  d[15] = 1.0f;
}

void Mat4::createRotationAxisAngle(const Vec3& axis, float angle, Mat4* dst) {
  float x = axis.x, y = axis.y, z = axis.z;
  const float n = x * x + y * y + z * z;
  if (n != 1.0f) {
    const float len = std::sqrt(n);
    // A (nearly) zero axis is used as it is.
    if (len > kFloatTolerance) {
      x /= len;
      y /= len;
      z /= len;
    }
  }
  // Each mirrored pair, such as d[1] and d[4], shares its t term and differs in the sign of its s
  // term. With the axis (0, 0, 1) this comes down to createRotationZ, and d[10] is c + t = 1.
  const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
  dst->setIdentity();
  float* d = dst->m;
  d[0] = c + t * x * x;
  d[1] = t * x * y + s * z;
  d[2] = t * x * z - s * y;
  d[4] = t * x * y - s * z;
  d[5] = c + t * y * y;
  d[6] = t * y * z + s * x;
  d[8] = t * x * z + s * y;
  d[9] = t * y * z - s * x;
  d[10] = c + t * z * z;
}

// Makes a view matrix: it moves the eye to the origin and turns the world so that the view runs
// along negative z. The target must differ from the eye and up must not be parallel to the line of
// sight, or no x axis can be derived.
void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst) {
  const Vec3 upN = up.getNormalized();
  Vec3 zaxis = (eye - target).getNormalized();
  Vec3 xaxis;
  Vec3::cross(upN, zaxis, &xaxis);
  xaxis.normalize();
  Vec3 yaxis;
  Vec3::cross(zaxis, xaxis, &yaxis);
  yaxis.normalize();
  float* d = dst->m;
  // The axes go in as rows, not columns: the transpose of a rotation is its inverse, and a view
  // matrix undoes the camera's placement.
  d[0] = xaxis.x;
  d[1] = yaxis.x;
  d[2] = zaxis.x;
  d[3] = 0.0f;
  d[4] = xaxis.y;
  d[5] = yaxis.y;
  d[6] = zaxis.y;
  d[7] = 0.0f;
  d[8] = xaxis.z;
  d[9] = yaxis.z;
  d[10] = zaxis.z;
  d[11] = 0.0f;
  // The eye is measured along the new axes and negated. An eye at (0, 0, 5) looking at the origin
  // gives d[14] = -5, so the target ends up five units ahead.
  d[12] = -xaxis.dot(eye);
  d[13] = -yaxis.dot(eye);
  d[14] = -zaxis.dot(eye);
  d[15] = 1.0f;
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar,
                             Mat4* dst) {
  // The two depths must differ. A rejected angle returns below before dst is touched, so it keeps
  // its old contents.
  const float f_n = 1.0f / (zFar - zNear);
  float theta = fieldOfView * 0.017453292f;
  theta *= 0.5f;
  // tan() is 0 or undefined at multiples of a right angle.
  if (std::fabs(std::fmod(theta, 1.5707964f)) < kFloatTolerance) return;
  const float factor = 1.0f / std::tan(theta);
  std::memset(dst->m, 0, sizeof(dst->m));
  dst->m[0] = (1.0f / aspectRatio) * factor;
  dst->m[5] = factor;
  dst->m[10] = -(zFar + zNear) * f_n;
  // Puts -z into w, so the later divide by w shrinks what is farther away. With m[10] and m[14], z
  // = -zNear then comes out as -1 and z = -zFar as 1.
  dst->m[11] = -1.0f;
  dst->m[14] = -2.0f * zFar * zNear * f_n;
}

// Maps the box to -1..1 on each axis, so the two bounds of each pair must differ. With left 0 and
// right 800, m[0] is 0.0025 and m[12] is -1: x = 0 gives -1 and x = 800 gives 1.
void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top,
                                       float zNear, float zFar, Mat4* dst) {
  std::memset(dst->m, 0, sizeof(dst->m));
  dst->m[0] = 2.0f / (right - left);
  dst->m[5] = 2.0f / (top - bottom);
  dst->m[10] = 2.0f / (zNear - zFar);
  dst->m[12] = (left + right) / (left - right);
  dst->m[13] = (top + bottom) / (bottom - top);
  dst->m[14] = (zNear + zFar) / (zNear - zFar);
  dst->m[15] = 1.0f;
}

// The destination is also the first operand, so the kernel must not lose inputs it has yet to
// read.
void Mat4::multiply(const Mat4& other) { MathUtil::multiplyMatrixKernel(m, other.m, m); }

void Mat4::multiplyInto(const Mat4& m1, const Mat4& m2, Mat4* dst) {
  MathUtil::multiplyMatrixKernel(m1.m, m2.m, dst->m);
}

void Mat4::rotate(const Quaternion& q) {
  Mat4 r;
  createRotation(q, &r);
  multiply(r);
}

void Mat4::rotateAxisAngle(const Vec3& axis, float angle) {
  Mat4 r;
  createRotationAxisAngle(axis, angle, &r);
  multiply(r);
}

void Mat4::rotateX(float angle) {
  Mat4 r;
  createRotationX(angle, &r);
  multiply(r);
}

void Mat4::scale(float sx, float sy, float sz) {
  Mat4 s;
  createScale(sx, sy, sz, &s);
  multiply(s);
}

void Mat4::scale(const Vec3& s) { scale(s.x, s.y, s.z); }

void Mat4::translate(float x, float y, float z) {
  Mat4 t;
  createTranslation(x, y, z, &t);
  multiply(t);
}

void Mat4::translate(const Vec3& t) { translate(t.x, t.y, t.z); }

void Mat4::transpose() { MathUtil::transposeMatrix(m, m); }

namespace {

// The 2x2 minors of the first two columns (a) and of the last two (b).
struct Minors {
  // Row pairs in the order 0-1, 0-2, 0-3, 1-2, 1-3, 2-3, the same for b. inverse() and
  // determinant() depend on this order.
  float a0, a1, a2, a3, a4, a5;
  float b0, b1, b2, b3, b4, b5;
  explicit Minors(const float* m)
      : a0(m[0] * m[5] - m[1] * m[4]),
        a1(m[0] * m[6] - m[2] * m[4]),
        a2(m[0] * m[7] - m[3] * m[4]),
        a3(m[1] * m[6] - m[2] * m[5]),
        a4(m[1] * m[7] - m[3] * m[5]),
        a5(m[2] * m[7] - m[3] * m[6]),
        b0(m[8] * m[13] - m[9] * m[12]),
        b1(m[8] * m[14] - m[10] * m[12]),
        b2(m[8] * m[15] - m[11] * m[12]),
        b3(m[9] * m[14] - m[10] * m[13]),
        b4(m[9] * m[15] - m[11] * m[13]),
        b5(m[10] * m[15] - m[11] * m[14]) {}
  // Pairs each minor with the one of the two other rows, as a0 (rows 0-1) with b5 (rows 2-3),
  // under the signs of the Laplace expansion.
  float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};

}  // namespace

static Vec3 divided(const Vec3& v, float s) { return Vec3(v.x / s, v.y / s, v.z / s); }

float Mat4::determinant() const { return Minors(m).determinant(); }

// Divides the adjugate by the determinant. When the determinant is too close to zero, the matrix
// stays as it was.
bool Mat4::inverse() {
  const Minors k(m);
  const float det = k.determinant();
  if (std::fabs(det) <= kFloatSmallest) return false;
  // Collected apart from m, since the later cofactors still read the original elements. For a
  // translation by 5 along x, b1 is -5 and adj[12] = m[5] * b1 = -5.
  float adj[16];
  adj[0] = m[5] * k.b5 - m[6] * k.b4 + m[7] * k.b3;
  adj[1] = -m[1] * k.b5 + m[2] * k.b4 - m[3] * k.b3;
  adj[2] = m[13] * k.a5 - m[14] * k.a4 + m[15] * k.a3;
  adj[3] = -m[9] * k.a5 + m[10] * k.a4 - m[11] * k.a3;
  adj[4] = -m[4] * k.b5 + m[6] * k.b2 - m[7] * k.b1;
  adj[5] = m[0] * k.b5 - m[2] * k.b2 + m[3] * k.b1;
  adj[6] = -m[12] * k.a5 + m[14] * k.a2 - m[15] * k.a1;
  adj[7] = m[8] * k.a5 - m[10] * k.a2 + m[11] * k.a1;
  adj[8] = m[4] * k.b4 - m[5] * k.b2 + m[7] * k.b0;
  adj[9] = -m[0] * k.b4 + m[1] * k.b2 - m[3] * k.b0;
  adj[10] = m[12] * k.a4 - m[13] * k.a2 + m[15] * k.a0;
  adj[11] = -m[8] * k.a4 + m[9] * k.a2 - m[11] * k.a0;
  adj[12] = -m[4] * k.b3 + m[5] * k.b1 - m[6] * k.b0;
  adj[13] = m[0] * k.b3 - m[1] * k.b1 + m[2] * k.b0;
  adj[14] = -m[12] * k.a3 + m[13] * k.a1 - m[14] * k.a0;
  adj[15] = m[8] * k.a3 - m[9] * k.a1 + m[10] * k.a0;
  MathUtil::multiplyMatrixByScalar(adj, 1.0f / det, m);
  return true;
}

// A matrix that cannot be inverted comes back as an unchanged copy; inverse() is the one that
// reports it.
Mat4 Mat4::getInversed() const {
  Mat4 r(*this);
  r.inverse();
  return r;
}

// Any output may be null. Translation and scale are already written when a vanishing axis makes
// the rotation fail, and the rotation is then left untouched. The split assumes perpendicular
// axes, since shear has no output of its own.
bool Mat4::decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const {
  if (translation) translation->set(m[12], m[13], m[14]);
  if (!scale && !rotation) return true;

  Vec3 xaxis(m[0], m[1], m[2]);
  Vec3 yaxis(m[4], m[5], m[6]);
  Vec3 zaxis(m[8], m[9], m[10]);
  const float sx = xaxis.length();
  const float sy = yaxis.length();
  const float zlen = zaxis.length();
  // A mirrored matrix keeps its reflection on the z axis.
  const float sz = determinant() < 0.0f ? -zlen : zlen;
  if (scale) scale->set(sx, sy, sz);

  if (!rotation) return true;
  // Tests zlen because sz is negative for a mirrored matrix and would pass for a vanished axis.
  if (sx < kFloatSmallest || sy < kFloatSmallest || zlen < kFloatSmallest) return false;

  xaxis = divided(xaxis, sx);
  yaxis = divided(yaxis, sy);
  // Dividing by the signed length takes the reflection out, leaving a proper rotation that a
  // quaternion can express.
  zaxis = divided(zaxis, sz);
  // For a rotation this sum is 4w². The identity gives 4, so s = 0.25 and w = 1. Near a half turn
  // w approaches zero and cannot serve as divisor, so the branches below start from the largest
  // diagonal element instead.
  const float trace = xaxis.x + yaxis.y + zaxis.z + 1.0f;
  if (trace > kFloatTolerance) {
    const float s = 0.5f / std::sqrt(trace);
    rotation->w = 0.25f / s;
    rotation->x = (yaxis.z - zaxis.y) * s;
    rotation->y = (zaxis.x - xaxis.z) * s;
    rotation->z = (xaxis.y - yaxis.x) * s;
  } else if (xaxis.x > yaxis.y && xaxis.x > zaxis.z) {
    // A half turn about x has the diagonal 1, -1, -1: the root is 2, s is 0.25 and x comes out as
    // 1.
    const float s = 0.5f / std::sqrt(1.0f + xaxis.x - yaxis.y - zaxis.z);
    rotation->w = (yaxis.z - zaxis.y) * s;
    rotation->x = 0.25f / s;
    rotation->y = (yaxis.x + xaxis.y) * s;
    rotation->z = (zaxis.x + xaxis.z) * s;
  } else if (yaxis.y > zaxis.z) {
    const float s = 0.5f / std::sqrt(1.0f + yaxis.y - xaxis.x - zaxis.z);
    rotation->w = (zaxis.x - xaxis.z) * s;
    rotation->x = (yaxis.x + xaxis.y) * s;
    rotation->y = 0.25f / s;
    rotation->z = (zaxis.y + yaxis.z) * s;
  } else {
    const float s = 0.5f / std::sqrt(1.0f + zaxis.z - xaxis.x - yaxis.y);
    rotation->w = (xaxis.y - yaxis.x) * s;
    rotation->x = (zaxis.x + xaxis.z) * s;
    rotation->y = (zaxis.y + yaxis.z) * s;
    rotation->z = 0.25f / s;
  }
  return true;
}

bool Mat4::getRotation(Quaternion* rotation) const { return decompose(nullptr, rotation, nullptr); }

// The result goes through a pointer to x, so Vec3 must keep x, y and z adjacent and in that order.
void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const {
  MathUtil::transformVec4Kernel(m, x, y, z, w, &dst->x);
}

// With w = 0 the translation drops out, as suits a direction; applyToPoint passes 1 to include it.
void Mat4::transformVector(Vec3* v) const { transformVector(v->x, v->y, v->z, 0.0f, v); }

void Mat4::transformVector(const Vec3& v, Vec3* dst) const {
  transformVector(v.x, v.y, v.z, 0.0f, dst);
}

void Mat4::transformVector(Vec4* v) const { MathUtil::transformVec4ByMatrix(m, &v->x, &v->x); }

void Mat4::transformVector(const Vec4& v, Vec4* dst) const {
  MathUtil::transformVec4ByMatrix(m, &v.x, &dst->x);
}

Vec2 Mat4::applyToPoint(const Vec2& point, const Mat4& t) {
  Vec3 r;
  t.transformVector(point.x, point.y, 0.0f, 1.0f, &r);
  return Vec2(r.x, r.y);
}

Rect Mat4::applyToRect(const Rect& rect, const Mat4& t) {
  const float minX = rect.getMinX(), minY = rect.getMinY();
  const float maxX = rect.getMaxX(), maxY = rect.getMaxY();
  // A rotation can make any corner the outermost, so all four are transformed. A 2 by 1 rectangle
  // at the origin, turned a quarter about z, spans x from -1 to 0 and y from 0 to 2.
  const Vec2 corners[4] = {applyToPoint(Vec2(minX, minY), t), applyToPoint(Vec2(maxX, minY), t),
                           applyToPoint(Vec2(minX, maxY), t), applyToPoint(Vec2(maxX, maxY), t)};
  return Rect::boundingRect(corners, 4);
}

}  // namespace gx
