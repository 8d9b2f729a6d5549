#pragma once
// The spline initialisers as scripts call them: the generated bindings can pass only
// nil as the point list, which leaves a spline without points (it runs out its time
// moving nothing); the engine's initialisers refuse a missing list.
#include "actions/SplineActions.h"

namespace gx {

inline bool luaInitSplineWithoutPoints(CardinalSplineTo* action, float duration) {
  if (!action->ActionInterval::initWithDuration(duration)) return false;
  action->clearPoints();
  return true;
}

template <typename Spline>
bool luaInitSpline(Spline* action, float duration, PointArray* points, float tension) {
  return points ? action->initWithDuration(duration, points, tension) : luaInitSplineWithoutPoints(action, duration);
}

template <typename Spline>
bool luaInitSpline(Spline* action, float duration, PointArray* points) {
  return points ? action->initWithDuration(duration, points) : luaInitSplineWithoutPoints(action, duration);
}

}  // namespace gx
