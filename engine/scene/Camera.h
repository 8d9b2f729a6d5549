#pragma once

#include <cstdint>

#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/FrameBuffer.h"
#include "scene/Node.h"

namespace gx {

// What the event dispatcher and the renderer ask of a camera: its flag, depth and
// projection, and the process-wide
// camera-being-visited value that the scene's visit and the dispatcher's
// per-camera touch and mouse walk both write.
class Camera : public Node {
 public:
  virtual uint16_t getCameraFlag() const = 0;
  // Minus the z of the transform's translation in this camera's view (render
  // commands sort 3D work by it).
  virtual float getDepthInView(const Mat4& transform) const = 0;
  // A point's screen position after this camera's view-projection, in the
  // coordinates of the director's visible rectangle.
  virtual Vec2 projectGL(const Vec3& point) const = 0;

  // The camera whose view of the scene is being visited, null when none.
  static Camera* getVisitingCamera() { return visitingCamera_; }
  static void setVisitingCamera(Camera* camera) { visitingCamera_ = camera; }

  // The process-wide viewport cameras apply when they draw; the GL view sets it.
  static void storeDefaultViewport(const experimental::Viewport& viewport) {
    defaultViewport_ = viewport;
  }
  static const experimental::Viewport& getDefaultViewport() { return defaultViewport_; }

 protected:
  Camera() = default;

 private:
  static inline Camera* visitingCamera_ = nullptr;
  static inline experimental::Viewport defaultViewport_;
};

}  // namespace gx
