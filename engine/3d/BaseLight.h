/*
 * Keeps the settings of directional, point, spot and ambient lights as scene nodes. The shared
 * base holds intensity, a flag and an on/off switch, and subclasses add a range or cone angles
 * where they need them. No field stores a position or a direction: both belong to the node
 * transform, so setDirection turns the node and the direction getters read the matrix back. Code
 * that holds a plain BaseLight tells the kinds apart through getLightType.
 */
#pragma once
// Scene-graph lights: while in a running scene they sit in the scene's light
// list, which meshes turn into lighting uniforms.
#include "base/Color.h"
#include "base/Vec3.h"
#include "scene/Node.h"

namespace gx {

// getLightType hands these out as plain ints, so the numbers are part of the interface: a new kind
// takes a new number and leaves the present ones alone.
enum class LightType { DIRECTIONAL = 0, POINT = 1, SPOT = 2, AMBIENT = 3 };

class BaseLight : public Node {
 public:
  virtual int getLightType() const = 0;

  void setIntensity(float intensity) { intensity_ = intensity; }
  float getIntensity() const { return intensity_; }
  void setLightFlag(int flag) { lightFlag_ = flag; }
  int getLightFlag() const { return lightFlag_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void onEnter() override;
  void onExit() override;

 protected:
  BaseLight() = default;
  // Protected here and in each subclass, so outside code can neither delete a light directly nor
  // put one on the stack.
  ~BaseLight() override = default;
  // Turns the node so its local -Z axis points along the direction.
  void setRotationFromDirection(const Vec3& direction);
  // Takes the matrix as a parameter so that one routine serves both the parent-space and the
  // world-space getters.
  Vec3 directionOf(const Mat4& transform) const;

  float intensity_ = 1.0f;
  int lightFlag_ = 1;
  bool enabled_ = true;
};

class DirectionLight : public BaseLight {
 public:
  DirectionLight() = default;
  static DirectionLight* create(const Vec3& direction, const Color3B& color);
  int getLightType() const override { return static_cast<int>(LightType::DIRECTIONAL); }
  // The direction is relative to the parent. Under a parent turned half a circle about Y, (0, 0,
  // -1) still reads back unchanged from getDirection, but as (0, 0, 1) from getDirectionInWorld.
  void setDirection(const Vec3& direction) { setRotationFromDirection(direction); }
  Vec3 getDirection() const { return directionOf(getNodeToParentTransform()); }
  Vec3 getDirectionInWorld() const { return directionOf(getNodeToWorldTransform()); }

 protected:
  ~DirectionLight() override = default;
};

class PointLight : public BaseLight {
 public:
  PointLight() = default;
  static PointLight* create(const Vec3& position, const Color3B& color, float range);
  int getLightType() const override { return static_cast<int>(LightType::POINT); }
  float getRange() const { return range_; }
  void setRange(float range) { range_ = range; }

 protected:
  ~PointLight() override = default;
  // Stays 0 for a light made with "new" until setRange is called.
  float range_ = 0.0f;
};

class SpotLight : public BaseLight {
 public:
  SpotLight() = default;
  static SpotLight* create(const Vec3& direction, const Vec3& position, const Color3B& color,
                           float innerAngle, float outerAngle, float range);
  int getLightType() const override { return static_cast<int>(LightType::SPOT); }
  void setDirection(const Vec3& direction) { setRotationFromDirection(direction); }
  Vec3 getDirection() const { return directionOf(getNodeToParentTransform()); }
  Vec3 getDirectionInWorld() const { return directionOf(getNodeToWorldTransform()); }
  float getRange() const { return range_; }
  void setRange(float range) { range_ = range; }
  // Radians; the cosine is stored with the angle.
  void setInnerAngle(float angle);
  float getInnerAngle() const { return innerAngle_; }
  float getCosInnerAngle() const { return cosInnerAngle_; }
  void setOuterAngle(float angle);
  float getOuterAngle() const { return outerAngle_; }
  float getCosOuterAngle() const { return cosOuterAngle_; }

 protected:
  ~SpotLight() override = default;
  float range_ = 0.0f;
  float innerAngle_ = 0.0f;
  float cosInnerAngle_ = 0.0f;
  float outerAngle_ = 0.0f;
  float cosOuterAngle_ = 0.0f;
};

class AmbientLight : public BaseLight {
 public:
  AmbientLight() = default;
  static AmbientLight* create(const Color3B& color);
  int getLightType() const override { return static_cast<int>(LightType::AMBIENT); }

 protected:
  ~AmbientLight() override = default;
};

}  // namespace gx
