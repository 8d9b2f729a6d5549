#pragma once

#include <cstdint>

#include "scene/Node.h"

namespace gx {

// What the event dispatcher asks of a camera: its flag, and the process-wide
// camera-being-visited value that the scene's visit and the dispatcher's
// per-camera touch and mouse walk both write.
class Camera : public Node {
 public:
  virtual uint16_t getCameraFlag() const = 0;

  // The camera whose view of the scene is being visited, null when none.
  static Camera* getVisitingCamera() { return visitingCamera_; }
  static void setVisitingCamera(Camera* camera) { visitingCamera_ = camera; }

 protected:
  Camera() = default;

 private:
  static inline Camera* visitingCamera_ = nullptr;
};

}  // namespace gx
