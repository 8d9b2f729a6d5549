#include "base/Touch.h"

#include "base/EventHost.h"

namespace gx {

void Touch::setTouchInfo(int id, float x, float y) { setTouchInfo(id, x, y, 0.0f, 0.0f); }

void Touch::setTouchInfo(int id, float x, float y, float force, float maxForce) {
  id_ = id;
  prevPoint_ = point_;
  point_ = Vec2(x, y);
  curForce_ = force;
  maxForce_ = maxForce;
  if (!startPointCaptured_) {
    startPoint_ = point_;
    startPointCaptured_ = true;
    prevPoint_ = point_;
  }
}

Vec2 Touch::getLocation() const { return viewPointToGL(point_); }
Vec2 Touch::getPreviousLocation() const { return viewPointToGL(prevPoint_); }
Vec2 Touch::getStartLocation() const { return viewPointToGL(startPoint_); }
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

}  // namespace gx
