#pragma once
// Motions play a baked table onto one property of an effect layer: its position,
// scale or 3D rotation, or a value of its animated record read by geometries and
// models. Playing a frame is one table read and one write.
#include <cstdint>

namespace gx::fx {

class EmptyLayer;
class MotionArchetype;

// Values written by motions; the flags say which group changed since its user last
// rebuilt from it (the user clears them).
struct AnimatedValues {
  float alpha = 0;
  float u = 0, v = 0;
  float maskU = 0, maskV = 0;
  float uvScaleX = 0, uvScaleY = 0;
  float maskUVScaleX = 0, maskUVScaleY = 0;
  float uvRotation = 0, maskUVRotation = 0;
  float circumference = 1;
  float upRadius = 0, downRadius = 0;
  bool alphaDirty = false;
  bool uvDirty = false;
  bool maskDirty = false;
  bool shapeDirty = false;
};

class Motion {
 public:
  static constexpr int kTypeCount = 22;

  // A motion of the archetype's type; null for a type outside 0..21.
  static Motion* create(const MotionArchetype* archetype);
  virtual ~Motion() = default;

  // Puts back what start captured.
  virtual void reset() {}
  // Captures the base values (once, before the first update).
  virtual void start() {}
  virtual void apply(int32_t frame) {}

  // Applies `frame` unless it is outside the table or lies past the last key while
  // frames only move forward.
  void update(int32_t frame);

  void setOwner(EmptyLayer* owner) { owner_ = owner; }
  EmptyLayer* getOwner() const { return owner_; }
  const MotionArchetype* getArchetype() const { return archetype_; }
  int32_t getLastFrame() const { return lastFrame_; }
  void setLastFrame(int32_t frame) { lastFrame_ = frame; }

 protected:
  explicit Motion(const MotionArchetype* archetype) : archetype_(archetype) {}
  float value(int32_t frame) const;

  const MotionArchetype* archetype_;
  EmptyLayer* owner_ = nullptr;
  int32_t lastFrame_ = 0;
};

}  // namespace gx::fx
