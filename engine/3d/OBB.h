#pragma once

#include <sys/types.h>

#include "base/Vec3.h"

namespace gx {

class AABB;
class Mat4;

// An oriented box: a centre, three unit axes and the half extents along them.
// The reset box has every member zero.
class OBB {
 public:
  OBB() { reset(); }
  explicit OBB(const AABB& box);
  // Fitted to the points along their principal axes; no points give the reset box.
  OBB(const Vec3* points, int count);

  void reset();
  void set(const Vec3& center, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis, const Vec3& extents);
  bool containPoint(const Vec3& point) const;
  // The eight corners: near face (+z) from top-left counter-clockwise, then far face.
  void getCorners(Vec3* dst) const;
  // Separating-axis test over both boxes' faces and the cross products of their edges.
  bool intersects(const OBB& other) const;
  void transform(const Mat4& mat);

  Vec3 _center;
  Vec3 _xAxis;
  Vec3 _yAxis;
  Vec3 _zAxis;
  Vec3 _extentX;  // _xAxis scaled by _extents.x
  Vec3 _extentY;
  Vec3 _extentZ;
  Vec3 _extents;

 protected:
  void computeExtAxis();
  // The lowest and highest projections of the box's corners on the axis.
  static void getInterval(const OBB& box, const Vec3& axis, float& min, float& max);
  Vec3 getEdgeDirection(int index) const;
  Vec3 getFaceDirection(int index) const;
};

}  // namespace gx
