/*
 * Keeps each scene's list of lights up to date and creates directional, point, spot and ambient
 * lights. A light joins the list in onEnter and leaves it in onExit. Direction is held as the
 * node's rotation: setRotationFromDirection writes it, and directionOf reads a direction back from
 * a matrix.
 */
#include "3d/BaseLight.h"

#include <algorithm>
#include <cmath>

#include "scene/Scene.h"

namespace gx {

void BaseLight::onEnter() {
  if (Scene* scene = getScene()) {
    std::vector<BaseLight*>& lights = scene->getLights();
    // The search keeps a light from being listed twice.
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.push_back(this);
  }
  Node::onEnter();
}

void BaseLight::onExit() {
  if (Scene* scene = getScene()) {
    std::vector<BaseLight*>& lights = scene->getLights();
    auto it = std::find(lights.begin(), lights.end(), this);
    if (it != lights.end()) lights.erase(it);
  }
  Node::onExit();
}

// Yaw comes from x and z, pitch from y against the horizontal length, and roll is 0. Only ratios
// count, so the direction need not have length 1: (-1, 0, 0) gives 90 degrees about y.
void BaseLight::setRotationFromDirection(const Vec3& direction) {
  constexpr float kDegrees = 57.29578f;
  const float y = std::atan2(-direction.x, -direction.z) * kDegrees;
  const float x = -std::atan2(-direction.y, std::sqrt(direction.x * direction.x +
                                                      direction.z * direction.z)) * kDegrees;
  setRotation3D(Vec3(x, y, 0.0f));
}

// The negated third column, the node's -z axis: an identity matrix gives (0, 0, -1). Any scale in
// the matrix stays in the length.
Vec3 BaseLight::directionOf(const Mat4& transform) const {
  return Vec3(-transform.m[8], -transform.m[9], -transform.m[10]);
}

DirectionLight* DirectionLight::create(const Vec3& direction, const Color3B& color) {
  auto* light = new DirectionLight();
  light->setRotationFromDirection(direction);
  light->setColor(color);
  light->autorelease();
  return light;
}

PointLight* PointLight::create(const Vec3& position, const Color3B& color, float range) {
  auto* light = new PointLight();
  light->setPosition3D(position);
  light->setColor(color);
  light->range_ = range;
  light->autorelease();
  return light;
}

SpotLight* SpotLight::create(const Vec3& direction, const Vec3& position, const Color3B& color,
                             float innerAngle, float outerAngle, float range) {
  auto* light = new SpotLight();
  light->setRotationFromDirection(direction);
  light->setPosition3D(position);
  light->setColor(color);
  light->setInnerAngle(innerAngle);
  light->setOuterAngle(outerAngle);
  light->range_ = range;
  light->autorelease();
  return light;
}

// The angle is in radians, and its cosine is stored with it, so both must change together.
void SpotLight::setInnerAngle(float angle) {
  innerAngle_ = angle;
  cosInnerAngle_ = std::cos(angle);
}

void SpotLight::setOuterAngle(float angle) {
  outerAngle_ = angle;
  cosOuterAngle_ = std::cos(angle);
}

AmbientLight* AmbientLight::create(const Color3B& color) {
  auto* light = new AmbientLight();
  light->setColor(color);
  light->autorelease();
  return light;
}

}  // namespace gx
