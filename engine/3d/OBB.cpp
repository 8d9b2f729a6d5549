// Oriented box: fitting to points, containment, corners, intersection, transform.
#include "3d/OBB.h"

#include <cfloat>
#include <cmath>

#include "3d/AABB.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"

namespace gx {

namespace {

// Symmetric 3x3 matrix as rows.
struct ObbMatrix3 {
  float m[3][3];
};

// The covariance of the points; sums in double precision.
ObbMatrix3 obbCovariance(const Vec3* points, int count) {
  // s1 sums the coordinates and s2 their pairwise products, so one pass over the points is enough.
  double s1[3] = {0, 0, 0};
  double s2[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  for (int k = 0; k < count; ++k) {
    const double p[3] = {points[k].x, points[k].y, points[k].z};
    for (int i = 0; i < 3; ++i) {
      s1[i] += p[i];
      for (int j = 0; j < 3; ++j) s2[i][j] += p[i] * p[j];
    }
  }
  ObbMatrix3 c;
  const double n = count;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Mean of the products minus the product of the means. For x values 0 and 2, s1 is 2 and s2
      // is 4, giving (4 - 2 * 2 / 2) / 2 = 1. The subtraction can cancel nearly equal large sums,
      // which is why it is done in double before narrowing.
      c.m[i][j] = static_cast<float>(s2[i][j] - s1[i] * s1[j] / n) / static_cast<float>(count);
    }
  }
  return c;
}

// Applies one plane rotation to a pair of elements. With tau = s / (1 + c) the results equal c * g
// - s * h and s * g + c * h. For g = 1, h = 0, s = 0.6 and c = 0.8, tau is 1/3 and the pair
// becomes 0.8 and 0.6. Both old values are read first, since each result needs both.
void obbRotate(float (&a)[3][3], int i, int j, int k, int l, float s, float tau) {
  const float g = a[i][j];
  const float h = a[k][l];
  a[i][j] = g - s * (h + g * tau);
  a[k][l] = h + s * (g - h * tau);
}

// Cyclic Jacobi: the columns of the result are the eigenvectors of `c`.
ObbMatrix3 obbEigenVectors(ObbMatrix3 c) {
  // v starts as the identity and gathers every rotation. d is the running diagonal, b the diagonal
  // at the start of the sweep, and z the changes made during it.
  float v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  float b[3], d[3], z[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) b[i] = d[i] = c.m[i][i];
  float(&a)[3][3] = c.m;
  for (int sweep = 0; sweep < 50; ++sweep) {
    // Only the elements above the diagonal are read and updated, as the matrix is symmetric. Once
    // their sum is negligible the work is done; an already diagonal matrix returns the identity at
    // once. The cap of 50 sweeps bounds the loop if that point isn't reached.
    const float sm = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
    if (std::fabs(sm) < FLT_EPSILON) break;
    // The first three sweeps leave small elements for later and spend rotations on the large ones;
    // after that any nonzero element is rotated away.
    const float threshold = sweep < 3 ? 0.2f * sm / 9.0f : 0.0f;
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pair : pairs) {
      const int p = pair[0];
      const int q = pair[1];
      // From the fifth sweep on, an element too small to alter either diagonal entry, even a
      // hundredfold, is simply set to zero.
      const float g = 100.0f * std::fabs(a[p][q]);
      if (sweep > 3 && double(std::fabs(d[p])) + g == double(std::fabs(d[p])) &&
          double(std::fabs(d[q])) + g == double(std::fabs(d[q]))) {
        a[p][q] = 0;
        continue;
      }
      // The threshold is at least 0, so a zero element is skipped here and the division by a[p][q]
      // below is defined.
      if (std::fabs(a[p][q]) <= threshold) continue;
      float h = d[q] - d[p];
      float t;
      // t is the tangent of the rotation angle. When the element is tiny beside h, the plain
      // quotient is accurate enough and avoids squaring a huge theta. Otherwise the smaller root
      // is taken, which keeps the angle within 45 degrees.
      if (std::fabs(h) + g == std::fabs(h)) {
        t = a[p][q] / h;
      } else {
        const float theta = 0.5f * h / a[p][q];
        t = 1.0f / (std::fabs(theta) + std::sqrt(1.0f + theta * theta));
        if (theta < 0) t = -t;
      }
      const float cs = 1.0f / std::sqrt(1.0f + t * t);
      const float s = t * cs;
      const float tau = s / (1.0f + cs);
      // Moves weight between the two diagonal entries. With both at 2 and an element of 1, theta
      // is 0 and t is 1, so they become 1 and 3, the eigenvalues of that 2x2 block.
      h = t * a[p][q];
      z[p] -= h;
      z[q] += h;
      d[p] -= h;
      d[q] += h;
      a[p][q] = 0;
      // The three loops handle the other index below p, between p and q, and above q, so that
      // every access stays in the upper triangle. The eigenvector matrix isn't symmetric, so all
      // its rows are rotated.
      for (int j = 0; j < p; ++j) obbRotate(a, j, p, j, q, s, tau);
      for (int j = p + 1; j < q; ++j) obbRotate(a, p, j, j, q, s, tau);
      for (int j = q + 1; j < 3; ++j) obbRotate(a, p, j, q, j, s, tau);
      for (int j = 0; j < 3; ++j) obbRotate(v, j, p, j, q, s, tau);
    }
    // Rebuilding the diagonal from the sweep's total change keeps rounding errors from piling up
    // over single rotations.
    for (int i = 0; i < 3; ++i) {
      b[i] += z[i];
      d[i] = b[i];
      z[i] = 0;
    }
  }
  ObbMatrix3 out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.m[i][j] = v[i][j];
  return out;
}

// Eigenvectors are stored as columns, so an axis is read down the rows. They come in no particular
// order of size.
Vec3 obbColumn(const ObbMatrix3& r, int j) { return Vec3(r.m[0][j], r.m[1][j], r.m[2][j]); }

}  // namespace

// Centre and half sizes come from the two corners: a box from (0, 0, 0) to (2, 4, 6) has both at
// (1, 2, 3).
OBB::OBB(const AABB& box) {
  reset();
  _center = (box._min + box._max) * 0.5f;
  _xAxis.set(1, 0, 0);
  _yAxis.set(0, 1, 0);
  _zAxis.set(0, 0, 1);
  _extents = (box._max - box._min) * 0.5f;
  computeExtAxis();
}

// Takes the eigenvectors of the points' covariance as axes, then measures the points along them.
// This follows the spread of the points and doesn't promise the smallest possible box. With null
// or no points the box stays all zero.
OBB::OBB(const Vec3* points, int count) {
  reset();
  // The bounds are seeded with the first point, so at least one is needed.
  if (!points || count < 1) return;
  const ObbMatrix3 r = obbEigenVectors(obbCovariance(points, count));
  const Vec3 axes[3] = {obbColumn(r, 0), obbColumn(r, 1), obbColumn(r, 2)};
  auto local = [&](const Vec3& p) { return Vec3(axes[0].dot(p), axes[1].dot(p), axes[2].dot(p)); };
  Vec3 min = local(points[0]);
  Vec3 max = min;
  for (int k = 1; k < count; ++k) {
    const Vec3 p = local(points[k]);
    min.set(std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z));
    max.set(std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z));
  }
  // The middle is in axis coordinates and has to be turned back into world space by summing the
  // axes. A range from -1 to 3 along an axis gives a middle of 1 and a half size of 2.
  const Vec3 mid = (max + min) * 0.5f;
  _center = axes[0] * mid.x + axes[1] * mid.y + axes[2] * mid.z;
  _xAxis = axes[0].getNormalized();
  _yAxis = axes[1].getNormalized();
  _zAxis = axes[2].getNormalized();
  _extents = (max - min) * 0.5f;
  computeExtAxis();
}

void OBB::reset() {
  _center.set(0, 0, 0);
  _xAxis.set(0, 0, 0);
  _yAxis.set(0, 0, 0);
  _zAxis.set(0, 0, 0);
  _extentX.set(0, 0, 0);
  _extentY.set(0, 0, 0);
  _extentZ.set(0, 0, 0);
  _extents.set(0, 0, 0);
}

// The axes are stored as given. They should be perpendicular and of unit length, because
// containPoint compares plain dot products with the extents.
void OBB::set(const Vec3& center, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis, const Vec3& extents) {
  _center = center;
  _xAxis = xAxis;
  _yAxis = yAxis;
  _zAxis = zAxis;
  _extents = extents;
  computeExtAxis();
}

// Must run after any change to the axes or extents: getCorners, and through it the intersection
// test, reads these products, while containPoint reads the axes and extents directly.
void OBB::computeExtAxis() {
  _extentX = _xAxis * _extents.x;
  _extentY = _yAxis * _extents.y;
  _extentZ = _zAxis * _extents.z;
}

// Measures the offset from the centre along each axis; points exactly on a face count as inside.
bool OBB::containPoint(const Vec3& point) const {
  const Vec3 d = point - _center;
  float x = d.dot(_xAxis);
  if (x > _extents.x || x < -_extents.x) return false;
  x = d.dot(_yAxis);
  if (x > _extents.y || x < -_extents.y) return false;
  x = d.dot(_zAxis);
  if (x > _extents.z || x < -_extents.z) return false;
  return true;
}

// dst needs room for 8 corners. The first four lie on the +Z side and the last four on the -Z
// side. getEdgeDirection and getFaceDirection pick corners by these positions, so the order must
// not change.
void OBB::getCorners(Vec3* dst) const {
  const Vec3& c = _center;
  const Vec3& X = _extentX;
  const Vec3& Y = _extentY;
  const Vec3& Z = _extentZ;
  dst[0] = c - X + Y + Z;
  dst[1] = c - X - Y + Z;
  dst[2] = c + X - Y + Z;
  dst[3] = c + X + Y + Z;
  dst[4] = c + X + Y - Z;
  dst[5] = c + X - Y - Z;
  dst[6] = c - X - Y - Z;
  dst[7] = c - X + Y - Z;
}

// Projects all corners on the axis. The length factor is the same for both boxes tested on one
// axis, so it doesn't affect which interval lies before the other.
void OBB::getInterval(const OBB& box, const Vec3& axis, float& min, float& max) {
  Vec3 corners[8];
  box.getCorners(corners);
  const float length = axis.length();
  min = max = corners[0].dot(axis) * length;
  for (int i = 1; i < 8; ++i) {
    const float value = corners[i].dot(axis) * length;
    min = std::fmin(min, value);
    max = std::fmax(max, value);
  }
}

// Edges start at corner 6, the one at -X-Y-Z, and lead to its neighbours along X, Y and Z for
// index 0, 1 and 2.
Vec3 OBB::getEdgeDirection(int index) const {
  Vec3 corners[8];
  getCorners(corners);
  Vec3 edge;
  switch (index) {
    case 0: edge = corners[5] - corners[6]; break;
    case 1: edge = corners[7] - corners[6]; break;
    case 2: edge = corners[1] - corners[6]; break;
    default: return Vec3(0, 0, 0);
  }
  edge.normalize();
  return edge;
}

// Normals from two edges of a face: index 0 gives the Z direction, 1 the X and 2 the Y. The sign
// may be either way, which doesn't matter for a separation test.
Vec3 OBB::getFaceDirection(int index) const {
  Vec3 corners[8];
  getCorners(corners);
  Vec3 face;
  switch (index) {
    case 0: Vec3::cross(corners[2] - corners[1], corners[0] - corners[1], &face); break;
    case 1: Vec3::cross(corners[5] - corners[2], corners[3] - corners[2], &face); break;
    case 2: Vec3::cross(corners[1] - corners[2], corners[5] - corners[2], &face); break;
    default: return Vec3(0, 0, 0);
  }
  face.normalize();
  return face;
}

// Separating axis test: two convex boxes are apart exactly when their projections are disjoint on
// one of 15 axes, 3 face normals of each box and 9 cross products of their edges. The first such
// axis ends the search. The comparisons are strict, so touching boxes intersect.
bool OBB::intersects(const OBB& other) const {
  auto separated = [&](const Vec3& axis) {
    float min1, max1, min2, max2;
    getInterval(*this, axis, min1, max1);
    getInterval(other, axis, min2, max2);
    return max1 < min2 || max2 < min1;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(getFaceDirection(i))) return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (separated(other.getFaceDirection(i))) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      Vec3 axis;
      // Parallel edges give a zero axis, on which both intervals collapse to 0 and nothing is
      // separated; the face normals already decide that case.
      Vec3::cross(getEdgeDirection(i), other.getEdgeDirection(j), &axis);
      if (separated(axis)) return false;
    }
  }
  return true;
}

void OBB::transform(const Mat4& mat) {
  Vec3 center;
  // The w of 1 lets the centre pick up the matrix's translation.
  mat.transformVector(_center.x, _center.y, _center.z, 1.0f, &center);
  _center = center;
  mat.transformVector(&_xAxis);
  mat.transformVector(&_yAxis);
  mat.transformVector(&_zAxis);
  // Scaling in the matrix would change the axis lengths; they go back to unit length because size
  // is kept in the extents alone.
  _xAxis.normalize();
  _yAxis.normalize();
  _zAxis.normalize();
  Vec3 scale, translation;
  Quaternion rotation;
  mat.decompose(&scale, &rotation, &translation);
  _extents.x *= scale.x;
  _extents.y *= scale.y;
  _extents.z *= scale.z;
  computeExtAxis();
}

}  // namespace gx
