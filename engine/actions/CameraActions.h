#pragma once
// Camera actions tilt and orbit a node in 3D: ActionCamera turns an eye, a
// centre and an up vector into a look-at transform applied around the target's
// anchor point; OrbitCamera moves the eye on a sphere around the centre.
#include "actions/Action.h"
#include "base/Vec3.h"

namespace gx {

class ActionCamera : public ActionInterval {
 public:
  ActionCamera() = default;
  ~ActionCamera() override = default;

  // Setters store the value and, once the action has a target, update its transform.
  void setEye(const Vec3& eye);
  void setEye(float x, float y, float z);
  const Vec3& getEye() const { return eye_; }
  void setCenter(const Vec3& center);
  const Vec3& getCenter() const { return center_; }
  void setUp(const Vec3& up);
  const Vec3& getUp() const { return up_; }

  // A camera with the default eye, centre and up (the parameters are not copied).
  ActionCamera* clone() const override;
  ActionInterval* reverse() const override;
  void update(float) override {}

 protected:
  void updateTransform();

  Vec3 center_{0, 0, 0};
  Vec3 eye_{0, 0, 1.1920929e-07f};
  Vec3 up_{0, 1, 0};
};

class OrbitCamera : public ActionCamera {
 public:
  static OrbitCamera* create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                             float deltaAngleX);
  bool initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                        float deltaAngleX);
  // The eye relative to the centre as radius (in units of 1.1920929e-07),
  // zenith and azimuth (radians).
  void sphericalRadius(float* newRadius, float* zenith, float* azimuth);

  OrbitCamera* clone() const override;
  // Not-a-number radius or angles start from the current eye.
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float radius_ = 0;
  float deltaRadius_ = 0;
  float angleZ_ = 0;
  float deltaAngleZ_ = 0;
  float angleX_ = 0;
  float deltaAngleX_ = 0;
  float radZ_ = 0;
  float radDeltaZ_ = 0;
  float radX_ = 0;
  float radDeltaX_ = 0;
};

}  // namespace gx
