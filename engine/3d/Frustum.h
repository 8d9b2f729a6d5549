#pragma once

#include "3d/Plane.h"

namespace gx {

class AABB;
class Camera;

// The six planes of a camera's view volume, for culling boxes.
class Frustum {
 public:
  Frustum() = default;

  // Planes from the camera's view-projection matrix.
  bool initFrustum(const Camera* camera);
  // True when the box lies wholly outside one plane (near and far only with clipZ).
  bool isOutOfFrustum(const AABB& aabb) const;
  void setClipZ(bool clipZ) { _clipZ = clipZ; }
  bool isClipZ() const { return _clipZ; }
  const Plane& getPlane(int index) const { return _plane[index]; }

 protected:
  Plane _plane[6];
  bool _clipZ = true;
  bool _initialized = false;
};

}  // namespace gx
