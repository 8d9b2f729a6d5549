#pragma once

#include <cstdint>

#include "scene/Node.h"

namespace gx {

namespace experimental {
// A GL viewport: left, bottom, width, height in frame pixels.
struct Viewport {
  float left = 0;
  float bottom = 0;
  float width = 0;
  float height = 0;
};
}  // namespace experimental

// What the event dispatcher asks of a camera: its flag, and the process-wide
// camera-being-visited value that the scene's visit and the dispatcher's
// per-camera touch and mouse walk both write.
class Camera : public Node {
 public:
  virtual uint16_t getCameraFlag() const = 0;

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
