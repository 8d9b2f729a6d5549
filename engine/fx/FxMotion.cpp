/*
 * Turns baked motion tables into per-frame writes on an effect layer. Motion::create picks a class
 * by the archetype's type; once an owner is set, start captures the property's base, update passes
 * playable frames to apply, and reset writes the base back. Node motions write the base plus or
 * minus the table value, so frames can be played in any order without drift. Value motions keep no
 * base: they store into the owner's AnimatedValues and raise a dirty flag for the reader to clear.
 */
#include "fx/FxMotion.h"

#include <new>

#include "fx/FxEmptyLayer.h"
#include "fx/FxMotionArchetype.h"

namespace gx::fx {

namespace {

// Base and apply of one node property: v is added or, for `Sign` -1, subtracted.
template <float (Node::*Get)() const, void (Node::*Set)(float), int Sign>
class FxNodeMotion : public Motion {
 public:
  explicit FxNodeMotion(const MotionArchetype* archetype) : Motion(archetype) {}
  // Has to run before the first apply, since frames are written relative to base_. Running it
  // again in mid-play would take an already animated value as the base.
  void start() override { base_ = (owner_->*Get)(); }
  void reset() override { (owner_->*Set)(base_); }
  // Works from the captured base, not the current value: with base 5 and Sign -1, a table value of
  // 2 writes 3 however often the frame is applied.
  void apply(int32_t frame) override { (owner_->*Set)(base_ + Sign * value(frame)); }

 private:
  float base_ = 0;
};

// Scales capture their base and apply frame 0 at once.
template <float (Node::*Get)() const, void (Node::*Set)(float)>
class FxScaleMotion : public FxNodeMotion<Get, Set, 1> {
 public:
  using FxNodeMotion<Get, Set, 1>::FxNodeMotion;
  void start() override {
    FxNodeMotion<Get, Set, 1>::start();
    this->apply(0);
  }
};

// One Euler angle of the 3D rotation; the table value is subtracted.
template <int Axis>
class FxRotationMotion : public Motion {
 public:
  explicit FxRotationMotion(const MotionArchetype* archetype) : Motion(archetype) {}
  void start() override { base_ = component(owner_->getRotation3D()); }
  void reset() override { write(base_); }
  void apply(int32_t frame) override { write(base_ - value(frame)); }

 private:
  static float& component(Vec3& v) { return Axis == 0 ? v.x : (Axis == 1 ? v.y : v.z); }
  static float component(const Vec3& v) { return Axis == 0 ? v.x : (Axis == 1 ? v.y : v.z); }
  void write(float angle) {
    // Reads the rotation back first, so that angles written by motions on the other two axes
    // survive.
    Vec3 rotation = owner_->getRotation3D();
    component(rotation) = angle;
    owner_->setRotation3D(rotation);
  }
  float base_ = 0;
};

class FxScaleXYZMotion : public Motion {
 public:
  explicit FxScaleXYZMotion(const MotionArchetype* archetype) : Motion(archetype) {}
  void start() override {
    x_ = owner_->getScaleX();
    y_ = owner_->getScaleY();
    z_ = owner_->getScaleZ();
    apply(0);
  }
  void reset() override { write(0); }
  void apply(int32_t frame) override { write(value(frame)); }

 private:
  // One offset goes onto three separate bases, so uneven scales keep their differences: 1, 2 and 3
  // with 0.5 become 1.5, 2.5 and 3.5.
  void write(float v) {
    owner_->setScaleX(x_ + v);
    owner_->setScaleY(y_ + v);
    owner_->setScaleZ(z_ + v);
  }
  float x_ = 0, y_ = 0, z_ = 0;
};

// Writes one animated value (negated for `Sign` -1) and raises a dirty flag when it
// changed (`Always`: whether or not).
template <float AnimatedValues::*Field, bool AnimatedValues::*Flag, int Sign, bool Always>
class FxValueMotion : public Motion {
 public:
  explicit FxValueMotion(const MotionArchetype* archetype) : Motion(archetype) {}
  void apply(int32_t frame) override {
    AnimatedValues& values = owner_->animatedValues();
    const float v = Sign * value(frame);
    if (!Always && values.*Field == v) return;
    values.*Field = v;
    values.*Flag = true;
  }
};

// A uv scale motion: both axes take v unless either already equals it.
template <float AnimatedValues::*X, float AnimatedValues::*Y, bool AnimatedValues::*Flag>
class FxUVScaleMotion : public Motion {
 public:
  explicit FxUVScaleMotion(const MotionArchetype* archetype) : Motion(archetype) {}
  void apply(int32_t frame) override {
    AnimatedValues& values = owner_->animatedValues();
    const float v = value(frame);
    if (values.*X == v || values.*Y == v) return;
    values.*X = v;
    values.*Y = v;
    values.*Flag = true;
  }
};

class FxInertMotion : public Motion {
 public:
  explicit FxInertMotion(const MotionArchetype* archetype) : Motion(archetype) {}
};

using FxMotionFactory = Motion* (*)(const MotionArchetype*);

template <class T>
Motion* fxMakeMotion(const MotionArchetype* archetype) {
  return new (std::nothrow) T(archetype);
}

using FxMotionValues = AnimatedValues;

// Indexed by MotionArchetype::type, so the order has to follow kFxMotionNames entry for entry.
// Slots 14 and 18 are inert: they accept frames but write nothing.
const FxMotionFactory* fxMotionFactories() {
  static const FxMotionFactory factories[Motion::kTypeCount] = {
      fxMakeMotion<FxNodeMotion<&Node::getPositionX, &Node::setPositionX, 1>>,
      fxMakeMotion<FxNodeMotion<&Node::getPositionY, &Node::setPositionY, 1>>,
      fxMakeMotion<FxNodeMotion<&Node::getPositionZ, &Node::setPositionZ, -1>>,
      fxMakeMotion<FxRotationMotion<0>>,
      fxMakeMotion<FxRotationMotion<1>>,
      fxMakeMotion<FxRotationMotion<2>>,
      fxMakeMotion<FxScaleXYZMotion>,
      fxMakeMotion<FxScaleMotion<&Node::getScaleX, &Node::setScaleX>>,
      fxMakeMotion<FxScaleMotion<&Node::getScaleY, &Node::setScaleY>>,
      fxMakeMotion<FxScaleMotion<&Node::getScaleZ, &Node::setScaleZ>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::alpha, &FxMotionValues::alphaDirty, 1, false>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::u, &FxMotionValues::uvDirty, 1, false>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::v, &FxMotionValues::uvDirty, 1, false>>,
      fxMakeMotion<FxUVScaleMotion<&FxMotionValues::uvScaleX, &FxMotionValues::uvScaleY, &FxMotionValues::uvDirty>>,
      fxMakeMotion<FxInertMotion>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::maskU, &FxMotionValues::maskDirty, -1, false>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::maskV, &FxMotionValues::maskDirty, -1, false>>,
      fxMakeMotion<FxUVScaleMotion<&FxMotionValues::maskUVScaleX, &FxMotionValues::maskUVScaleY, &FxMotionValues::maskDirty>>,
      fxMakeMotion<FxInertMotion>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::circumference, &FxMotionValues::shapeDirty, 1, true>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::upRadius, &FxMotionValues::shapeDirty, 1, true>>,
      fxMakeMotion<FxValueMotion<&FxMotionValues::downRadius, &FxMotionValues::shapeDirty, 1, true>>,
  };
  return factories;
}

}  // namespace

Motion* Motion::create(const MotionArchetype* archetype) {
  // Stops bad types before they index the factory array. The result is also null when allocation
  // fails, and nothing here keeps the pointer for later deletion.
  if (archetype == nullptr || archetype->type < 0 || archetype->type >= kTypeCount) return nullptr;
  return fxMotionFactories()[archetype->type](archetype);
}

// Has no bounds check: update tests the frame first, while the scale motions' direct apply(0)
// relies on a table with at least one entry.
float Motion::value(int32_t frame) const { return archetype_->values[static_cast<size_t>(frame)]; }

void Motion::update(int32_t frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= archetype_->values.size()) return;
  // The table is constant past the last key, so moving forward there needs no write. With
  // lastKeyIndex 10, going from 10 to 11 still applies, 11 to 12 does not, and a jump from 8 to 15
  // applies the final value. A repeat or a step back applies again.
  if (frame <= lastFrame_ || lastFrame_ <= archetype_->lastKeyIndex) apply(frame);
  lastFrame_ = frame;
}

}  // namespace gx::fx
