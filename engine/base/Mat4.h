#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"

namespace gx {

class Quaternion;

// 4x4 matrix, column-major: row r, column c is m[c * 4 + r]; m[12..14] hold the
// translation; points are column vectors multiplied on the right. Operations
// post-multiply: a.multiply(b) makes a = a x b, so b acts on points first.
class Mat4 {
 public:
  float m[16];

  constexpr Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}  // identity
  // The sixteen elements row by row (m11, m12, m13, m14, m21, ...), stored column-major.
  constexpr Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23,
                 float m24, float m31, float m32, float m33, float m34, float m41, float m42,
                 float m43, float m44)
      : m{m11, m21, m31, m41, m12, m22, m32, m42, m13, m23, m33, m43, m14, m24, m34, m44} {}
  Mat4(const Mat4& other) = default;
  Mat4& operator=(const Mat4& other) = default;

  void setIdentity();

  static void createScale(float sx, float sy, float sz, Mat4* dst);
  static void createTranslation(float x, float y, float z, Mat4* dst);
  static void createTranslationFromVec3(const Vec3& v, Mat4* dst);
  static void createRotationX(float angle, Mat4* dst);
  static void createRotationZ(float angle, Mat4* dst);
  // The quaternion is used as given (not normalised).
  static void createRotation(const Quaternion& q, Mat4* dst);
  static void createRotationAxisAngle(const Vec3& axis, float angle, Mat4* dst);
  static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
  // Field of view in degrees. A half angle that is a multiple of 90 degrees leaves
  // dst untouched.
  static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar,
                                Mat4* dst);
  static void createOrthographicOffCenter(float left, float right, float bottom, float top,
                                          float zNear, float zFar, Mat4* dst);

  void multiply(const Mat4& other);
  static void multiplyInto(const Mat4& m1, const Mat4& m2, Mat4* dst);
  void rotate(const Quaternion& q);
  void rotateAxisAngle(const Vec3& axis, float angle);
  void rotateX(float angle);
  void scale(float sx, float sy, float sz);
  void scale(const Vec3& s);
  void translate(float x, float y, float z);
  void translate(const Vec3& t);
  void transpose();

  float determinant() const;
  // False (matrix unchanged) when |determinant| <= 2e-37.
  bool inverse();
  Mat4 getInversed() const;

  // Any output may be null. False when a rotation is asked of a matrix with a
  // (nearly) zero axis; the rotation is then not written.
  bool decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const;
  bool getRotation(Quaternion* rotation) const;

  void transformVector(float x, float y, float z, float w, Vec3* dst) const;
  // Vec3 forms treat the vector as a direction (w = 0).
  void transformVector(Vec3* v) const;
  void transformVector(const Vec3& v, Vec3* dst) const;
  void transformVector(Vec4* v) const;
  void transformVector(const Vec4& v, Vec4* dst) const;

  // (x, y, 0, 1) through the matrix, the resulting x and y.
  static Vec2 applyToPoint(const Vec2& point, const Mat4& t);
  // The smallest rectangle holding the four transformed corners.
  static Rect applyToRect(const Rect& rect, const Mat4& t);

  Mat4 operator*(const Mat4& other) const {
    Mat4 r;
    multiplyInto(*this, other, &r);
    return r;
  }
  Mat4& operator*=(const Mat4& other) {
    multiply(other);
    return *this;
  }

  static const Mat4 IDENTITY;
};

}  // namespace gx
