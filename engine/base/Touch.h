#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/Vec2.h"

namespace gx {

// One finger from its begin to its end or cancel. Points are kept in view
// coordinates and converted to GL coordinates on request; the current and previous
// ones once per touch event, kept while the view's conversion stays the same.
class Touch : public Ref {
 public:
  Touch() = default;

  // Moves the touch; the first call also fixes the start point, so the first
  // update yields a zero delta.
  void setTouchInfo(int id, float x, float y);
  void setTouchInfo(int id, float x, float y, float force, float maxForce);

  int getID() const { return id_; }
  Vec2 getLocationInView() const { return point_; }
  Vec2 getPreviousLocationInView() const { return prevPoint_; }
  Vec2 getStartLocationInView() const { return startPoint_; }
  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getStartLocation() const;
  // GL location minus GL previous location.
  Vec2 getDelta() const;
  float getCurrentForce() const { return curForce_; }
  float getMaxForce() const { return maxForce_; }

 private:
  // Converts point_ and prevPoint_ unless their GL points are up to date.
  void convertToGLOnce() const;

  int id_ = 0;
  bool startPointCaptured_ = false;
  mutable Vec2 glPoint_;
  mutable Vec2 glPrevPoint_;
  mutable uint64_t glStamp_ = 0;  // viewConversionStamp() they were converted under; 0: none
  Vec2 startPoint_;
  Vec2 point_;
  Vec2 prevPoint_;
  float curForce_ = 0;
  float maxForce_ = 0;
};

}  // namespace gx
