#pragma once

#include <vector>

#include "scene/Node.h"

namespace gx {

class Camera;

// What the event dispatcher asks of a scene: its cameras in drawing order.
class Scene : public Node {
 public:
  using Cameras = std::vector<Camera*>;

  // Sorts the camera list when it is marked dirty and returns it.
  virtual const Cameras& sortCameraList() = 0;
  // Renders the scene once per camera with one eye, submitting its commands to the
  // renderer; no projection means each camera's own.
  virtual void render(Renderer* renderer, const Mat4& eyeTransform, const Mat4* eyeProjection) = 0;
  // The camera the scene made for itself; the renderer's visibility test only
  // applies while that camera is being visited.
  virtual Camera* getDefaultCamera() const = 0;

 protected:
  Scene() = default;
};

}  // namespace gx
