/*
 * Keeps the current, previous and start points of a mouse event in view coordinates and converts
 * them to GL coordinates each time they are asked for.
 */
#include "base/EventMouse.h"

#include "base/EventHost.h"

namespace gx {

void EventMouse::setCursorPosition(float x, float y) {
  x_ = x;
  y_ = y;
  // Must run before point_ is overwritten. After (10,20) and then (13,24), the previous and start
  // points are both (10,20).
  prevPoint_ = point_;
  point_ = Vec2(x, y);
  if (!startPointCaptured_) {
    startPoint_ = point_;
    startPointCaptured_ = true;
  }
}

Vec2 EventMouse::getLocation() const { return viewPointToGL(point_); }
Vec2 EventMouse::getPreviousLocation() const { return viewPointToGL(prevPoint_); }
Vec2 EventMouse::getStartLocation() const { return viewPointToGL(startPoint_); }
Vec2 EventMouse::getDelta() const { return getLocation() - getPreviousLocation(); }

}  // namespace gx
