/*
 * Records a touch's points in view coordinates and converts them to GL lazily, using a stamp to
 * tell whether the stored conversion still holds.
 */
#include "base/Touch.h"

#include "base/EventHost.h"

namespace gx {

void Touch::setTouchInfo(int id, float x, float y) { setTouchInfo(id, x, y, 0.0f, 0.0f); }

void Touch::setTouchInfo(int id, float x, float y, float force, float maxForce) {
  id_ = id;
  // Zero marks the GL points as stale, so the next getter converts the new ones.
  glStamp_ = 0;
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

void Touch::convertToGLOnce() const {
  const uint64_t stamp = viewConversionStamp();
  // A view stamp of 0 never counts as up to date; the points are then converted on each call.
  if (stamp != 0 && stamp == glStamp_) return;
  glPoint_ = viewPointToGL(point_);
  glPrevPoint_ = viewPointToGL(prevPoint_);
  glStamp_ = stamp;
}

Vec2 Touch::getLocation() const {
  convertToGLOnce();
  return glPoint_;
}

Vec2 Touch::getPreviousLocation() const {
  convertToGLOnce();
  return glPrevPoint_;
}
Vec2 Touch::getStartLocation() const { return viewPointToGL(startPoint_); }
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

}  // namespace gx
