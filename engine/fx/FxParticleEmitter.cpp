/*
 * Creates the emitter that fits an archetype's shape and gives new particles their starting state.
 * create picks the class, links the archetype and the speed table and then runs setup, which
 * copies the shape's dimensions. After that, spawn takes the next table index and sets life, look,
 * position, direction and velocity, in that order, because several directions are computed from
 * the position. The random values come from the archetype's tables at the particle's index, so the
 * archetype must outlive the emitter.
 */
#include "fx/FxParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "fx/FxParticle.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleRandom.h"

namespace gx::fx {

namespace {

constexpr double kEmitterTwoPi = 6.283185307179586;
// Frames to seconds for particle lives (deliberately not exactly 1/30).
constexpr double kEmitterLifeSeconds = 0.033333;

// A point on a ring of radius r at angle theta, y given; the rims and the side of
// the cylinder share this orientation.
void fxEmitterRingPoint(Particle& p, double radius, double theta, float y) {
  // Angle 0 lies on the negative z axis and a quarter turn on the positive x axis: radius 2 gives
  // (0, y, -2) and then (2, y, 0).
  p.position.set(static_cast<float>(radius * std::sin(theta)), y, static_cast<float>(-radius * std::cos(theta)));
}

// The nothrow form turns a failed allocation into null, which create passes on to its caller. An
// unknown shape gets the base emitter, whose placements all use the origin.
ParticleEmitter* fxEmitterForShape(int32_t shape) {
  switch (shape) {
    case ParticleArchetype::kShapePanel: return new (std::nothrow) ParticleEmitterPanel();
    case ParticleArchetype::kShapeRound: return new (std::nothrow) ParticleEmitterRound();
    case ParticleArchetype::kShapeSphere: return new (std::nothrow) ParticleEmitterSphere();
    case ParticleArchetype::kShapeCube: return new (std::nothrow) ParticleEmitterCube();
    case ParticleArchetype::kShapeCylinder: return new (std::nothrow) ParticleEmitterCylinder();
    default: return new (std::nothrow) ParticleEmitter();
  }
}

}  // namespace

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const ParticleArchetype& archetype) {
  std::unique_ptr<ParticleEmitter> emitter(fxEmitterForShape(archetype.emitterShape));
  if (!emitter) return nullptr;
  // Must be set before setup runs, because the shapes read their dimensions through this pointer.
  // It is borrowed, not owned.
  emitter->archetype_ = &archetype;
  // Without a speed table, spawn keeps the archetype's speed as it is. Horizontal, inward and
  // outward motion borrow a direction table that their own direction methods do not read, so speed
  // and heading come from different tables. Destination motion gets none, since it sets its own
  // speed.
  if (archetype.speedVariation > 0.0f) {
    switch (archetype.motionType) {
      case ParticleArchetype::kMotionRandom:
      case ParticleArchetype::kMotionVector: emitter->speedTable_ = archetype.speedTable; break;
      case ParticleArchetype::kMotionHorizontal: emitter->speedTable_ = archetype.directionZTable; break;
      case ParticleArchetype::kMotionInward:
      case ParticleArchetype::kMotionOutward: emitter->speedTable_ = archetype.directionXTable; break;
      default: break;
    }
  }
  // The setups below ignore the argument and take what they need from archetype_.
  emitter->setup(archetype.speedVariation);
  return emitter;
}

// Reads a table at the particle's own index, so one spawn uses the same slot in each table it
// consults.
float ParticleEmitter::at(const RandomTable* table, const Particle& particle) {
  return particleRandomAt(table, particle.index);
}

// Fills a particle for a new life and overwrites what an earlier one left in these fields. It
// advances spawnCounter_, so the order of calls decides which table slot a particle gets.
void ParticleEmitter::spawn(Particle& p, const Mat4& emitMatrix, bool attachedToModel) {
  const ParticleArchetype& a = *archetype_;
  p.index = spawnCounter_;
  spawnCounter_ += 1;
  // Starts the index over after one round of births, which keeps it within tables as long as the
  // pool. A birthCount of 3 gives 0, 1, 2, 0; a fractional 2.5 does the same, since 3 - 2.5 is cut
  // to 0.
  if (a.birthCount <= static_cast<float>(spawnCounter_)) {
    spawnCounter_ = static_cast<int32_t>(static_cast<float>(spawnCounter_) - a.birthCount);
  }
  p.age = 0.0f;
  // Life is varied in frames and converted afterwards. Life 30, variation 10 and a table value of
  // 0.75 give 0.25 * 20 + 30 = 35 frames, about 1.167 seconds.
  double life = a.life;
  if (a.lifeVariation != 0.0f) {
    life = (static_cast<double>(at(a.lifeTable, p)) - 0.5) * (2.0 * a.lifeVariation) + a.life;
  }
  p.lifetime = static_cast<float>(life * kEmitterLifeSeconds);
  p.color = Vec4(1, 1, 1, 1);
  p.alpha = 1.0f;
  p.speed = a.speed;
  // The variation is a fraction of the speed: with 0.5 and a table value of 0.75 the factor is
  // 1.25, and a value of 0.5 leaves the speed unchanged. Size below varies the same way.
  if (speedTable_) p.speed *= a.speedVariation * (2.0f * at(speedTable_, p) - 1.0f) + 1.0f;
  p.shapeScale.set(a.shapeWidth, a.shapeHeight, a.shapeLength);
  p.size = a.size;
  if (a.sizeVariation != 0.0f) p.size *= a.sizeVariation * (2.0f * at(a.sizeTable, p) - 1.0f) + 1.0f;
  // Copied after the variation, so it holds this particle's own starting size and not the
  // archetype's.
  p.baseSize = p.size;

  switch (a.emitPlace) {
    case ParticleArchetype::kPlaceCorners: placeAtCorners(p); break;
    case ParticleArchetype::kPlaceEdges: placeOnEdges(p); break;
    case ParticleArchetype::kPlaceSurface: placeOnSurface(p); break;
    case ParticleArchetype::kPlaceVolume: placeInVolume(p); break;
    default: p.position = Vec3::ZERO; break;
  }
  // Must follow the placement: the inward, outward and destination directions read p.position.
  switch (a.motionType) {
    case ParticleArchetype::kMotionRandom: directRandom(p); break;
    case ParticleArchetype::kMotionHorizontal: directHorizontal(p); break;
    case ParticleArchetype::kMotionVector: directAlongVector(p); break;
    case ParticleArchetype::kMotionDestination: directToDestination(p); break;
    case ParticleArchetype::kMotionInward: directInward(p); break;
    case ParticleArchetype::kMotionOutward: directOutward(p); break;
    default: p.direction = Vec3::ZERO; break;
  }

  // Moves the particle out of the emitter's space at birth. The matrix is rebuilt from rotation
  // and translation alone, so its scale changes neither the spawn offset nor the length of the
  // direction, and with it the speed.
  if (a.useIndividualPos) {
    Vec3 scale(1, 1, 1), translation;
    Quaternion rotation;
    emitMatrix.decompose(&scale, &rotation, &translation);
    Mat4 placed;
    Mat4::createRotation(rotation, &placed);
    placed.m[12] = translation.x;
    placed.m[13] = translation.y;
    placed.m[14] = translation.z;
    Vec3 moved;
    // The w of 1 lets the translation act on the position; the direction below goes through the
    // overload without w, as it should only turn.
    placed.transformVector(p.position.x, p.position.y, p.position.z, 1.0f, &moved);
    p.position = moved;
    placed.transformVector(p.direction, &moved);
    p.direction = moved;
    p.velocity = p.direction * p.speed;
    // The scale left out of the matrix goes into the particle's shape instead, unless the emitter
    // is attached to a model.
    if (!attachedToModel) p.shapeScale.set(p.shapeScale.x * scale.x, p.shapeScale.y * scale.y, p.shapeScale.z * scale.z);
  } else {
    p.velocity = p.direction * p.speed;
  }
}

// These four are the fallback for a shape that has no version of its own, such as the corners of a
// sphere: the particle then starts at the origin.
void ParticleEmitter::placeAtCorners(Particle& p) { p.position = Vec3::ZERO; }
void ParticleEmitter::placeOnEdges(Particle& p) { p.position = Vec3::ZERO; }
void ParticleEmitter::placeOnSurface(Particle& p) { p.position = Vec3::ZERO; }
void ParticleEmitter::placeInVolume(Particle& p) { p.position = Vec3::ZERO; }

// Picks a point in a cube around the origin and keeps its direction, dropping the length so that
// p.speed alone sets the pace.
void ParticleEmitter::directRandom(Particle& p) {
  const ParticleArchetype& a = *archetype_;
  p.direction = Vec3(0.5f - at(a.directionXTable, p), 0.5f - at(a.directionYTable, p), at(a.directionZTable, p) - 0.5f)
                    .getNormalized();
}

// A heading in the xz plane: a table value of 0 points along positive z, 0.25 along positive x.
void ParticleEmitter::directHorizontal(Particle& p) {
  const double theta = static_cast<double>(at(archetype_->directionYTable, p)) * kEmitterTwoPi;
  p.direction = Vec3(static_cast<float>(std::sin(theta)), 0.0f, static_cast<float>(std::cos(theta))).getNormalized();
}

void ParticleEmitter::directAlongVector(Particle& p) {
  const ParticleArchetype& a = *archetype_;
  Vec3 v = Vec3(a.motionVector[0], a.motionVector[1], -a.motionVector[2]).getNormalized();
  const float d = a.directionVariation;
  // directionVariation is the weight of a random direction in the mix: 0 keeps the vector, 1
  // ignores it, and 0.25 takes a quarter of the random one. The sum is normalised again because
  // mixing two unit vectors shortens it.
  if (d != 0.0f) {
    const Vec3 q = Vec3(0.5f - at(a.directionXTable, p), 0.5f - at(a.directionYTable, p), at(a.directionZTable, p) - 0.5f)
                       .getNormalized();
    v = (q * d + v * (1.0f - d)).getNormalized();
  }
  p.direction = v;
}

// Leaves the direction unnormalised on purpose of the arithmetic: it is the distance divided by
// the life, so a target 10 units away with a life of 2 seconds gives 5 units per second, which
// covers the distance in exactly one life if nothing else changes the velocity.
void ParticleEmitter::directToDestination(Particle& p) {
  const ParticleArchetype& a = *archetype_;
  const Vec3 toGo = Vec3(a.motionVector[0], a.motionVector[1], a.motionVector[2]) - p.position;
  // A life of 0 would divide by zero: such a particle dies in its first step anyway.
  p.direction = p.lifetime != 0.0f ? Vec3(toGo.x / p.lifetime, toGo.y / p.lifetime, toGo.z / p.lifetime) : Vec3::ZERO;
  // The direction already holds the full velocity, so the archetype's speed must not multiply it
  // again.
  p.speed = 1.0f;
}

// Both directions are relative to the emitter's own origin, since spawn applies the emitter matrix
// later.
void ParticleEmitter::directInward(Particle& p) { p.direction = (-p.position).getNormalized(); }
void ParticleEmitter::directOutward(Particle& p) { p.direction = p.position.getNormalized(); }

// Panel: points with y = 0, width along x and height along z.
void ParticleEmitterPanel::setup(float) {
  width_ = archetype_->emitterWidth;
  height_ = archetype_->emitterHeight;
}

// Two independent table values choose one of the four corners.
void ParticleEmitterPanel::placeAtCorners(Particle& p) {
  const float w = width_, h = height_;
  p.position.set(at(archetype_->positionXTable, p) < 0.5f ? -w / 2 : w / 2, 0.0f,
                 at(archetype_->positionYTable, p) < 0.5f ? h / 2 : -h / 2);
}

void ParticleEmitterPanel::placeOnEdges(Particle& p) {
  const float w = width_, h = height_;
  const float r0 = at(archetype_->positionXTable, p), r100 = at(archetype_->positionYTable, p),
              r200 = at(archetype_->positionZTable, p);
  // r0 first picks the pair of edges. Below 0.5 it also gives the place along x, so 0.25 on a
  // panel 4 wide gives x = 1; otherwise r100 gives the place along z. In both cases r200 picks
  // which edge of the pair.
  if (r0 < 0.5f) {
    p.position.set((0.5f - r0) * w, 0.0f, r200 < 0.5f ? h / 2 : -h / 2);
  } else {
    p.position.set(r200 < 0.5f ? -w / 2 : w / 2, 0.0f, (r100 - 0.5f) * h);
  }
}

// Two table values map onto width and height, centred on the origin: 0.25 on a width of 4 gives x
// = 2 - 1 = 1.
void ParticleEmitterPanel::placeOnSurface(Particle& p) {
  const float w = width_, h = height_;
  p.position.set(w / 2 - at(archetype_->positionXTable, p) * w, 0.0f, at(archetype_->positionYTable, p) * h - h / 2);
}

// Circle: a ring of radius R in the xz plane.
void ParticleEmitterRound::setup(float) { radius_ = archetype_->emitterRadius; }

void ParticleEmitterRound::placeOnSurface(Particle& p) {
  const double theta = static_cast<double>(at(archetype_->positionXTable, p)) * kEmitterTwoPi;
  p.position.set(static_cast<float>(radius_ * std::cos(theta)), 0.0f, static_cast<float>(-radius_ * std::sin(theta)));
}

// Starts from the point on the ring and pulls it towards the centre by a second table value; y is
// already 0 and needs no scaling.
void ParticleEmitterRound::placeInVolume(Particle& p) {
  placeOnSurface(p);
  const float r100 = at(archetype_->positionYTable, p);
  p.position.x *= r100;
  p.position.z *= r100;
}

void ParticleEmitterSphere::setup(float) { radius_ = archetype_->emitterRadius; }

void ParticleEmitterSphere::placeOnSurface(Particle& p) {
  const double theta = static_cast<double>(at(archetype_->positionXTable, p)) * kEmitterTwoPi;
  const double phi = static_cast<double>(at(archetype_->positionYTable, p)) * kEmitterTwoPi;
  // The distance from the y axis at this height. It can be negative, which merely puts the point
  // on the opposite side; it still lies at the full radius from the centre.
  const double e = radius_ * std::cos(theta);
  p.position.set(static_cast<float>(e * std::cos(phi)), static_cast<float>(radius_ * std::sin(theta)),
                 static_cast<float>(-e * std::sin(phi)));
}

void ParticleEmitterSphere::placeInVolume(Particle& p) {
  placeOnSurface(p);
  // The square root moves points outwards: a table value of 0.25 lands at half the radius, not a
  // quarter.
  p.position *= std::sqrt(at(archetype_->positionZTable, p));
}

// Cube centred on the origin. One number both picks the edge or face and places
// the point on it, so edge points cover only part of each edge.
void ParticleEmitterCube::setup(float) {
  width_ = archetype_->emitterWidth;
  height_ = archetype_->emitterHeight;
  length_ = archetype_->emitterLength;
}

void ParticleEmitterCube::placeAtCorners(Particle& p) {
  const float w = width_, h = height_, l = length_;
  p.position.set(at(archetype_->positionXTable, p) < 0.5f ? -w / 2 : w / 2,
                 at(archetype_->positionYTable, p) < 0.5f ? -h / 2 : h / 2,
                 at(archetype_->positionZTable, p) < 0.5f ? l / 2 : -l / 2);
}

void ParticleEmitterCube::placeOnEdges(Particle& p) {
  const float w = width_, h = height_, l = length_;
  const float a = at(archetype_->positionXTable, p), r100 = at(archetype_->positionYTable, p),
              r200 = at(archetype_->positionZTable, p);
  // Used by the first two cases; the third runs along z and computes its own.
  const float z = r200 < 0.5f ? l / 2 : -l / 2;
  // The thirds of a choose the axis the edge runs along: x, then y, then z. On a cube 6 wide, a =
  // 0.25 gives an edge along x with x = 3 - 1.5 = 1.5.
  if (3.0f * a < 1.0f) {
    p.position.set(w / 2 - a * w, r100 < 0.5f ? -h / 2 : h / 2, z);
  } else if (3.0f * a < 2.0f) {
    p.position.set(r100 < 0.5f ? -w / 2 : w / 2, h / 2 - a * h, z);
  } else {
    p.position.set(r100 < 0.5f ? -w / 2 : w / 2, r200 < 0.5f ? -h / 2 : h / 2, a * l - l / 2);
  }
}

void ParticleEmitterCube::placeOnSurface(Particle& p) {
  const float w = width_, h = height_, l = length_;
  const float a = at(archetype_->positionXTable, p), r100 = at(archetype_->positionYTable, p),
              r200 = at(archetype_->positionZTable, p);
  // f picks one of the two opposite faces, while a picks the axis they face. r100 also supplies a
  // coordinate within the face, so that coordinate depends on the side chosen.
  const bool f = r100 < 0.5f;
  if (3.0f * a < 1.0f) {
    p.position.set(f ? -w / 2 : w / 2, h / 2 - r100 * h, r200 * l - l / 2);
  } else if (3.0f * a < 2.0f) {
    p.position.set(w / 2 - r100 * w, f ? -h / 2 : h / 2, r200 * l - l / 2);
  } else {
    p.position.set(w / 2 - r100 * w, h / 2 - r200 * h, f ? l / 2 : -l / 2);
  }
}

// One separate table value per axis, each spread over the full dimension around the centre.
void ParticleEmitterCube::placeInVolume(Particle& p) {
  p.position.set(width_ * (0.5f - at(archetype_->positionXTable, p)), height_ * (0.5f - at(archetype_->positionYTable, p)),
                 length_ * (at(archetype_->positionZTable, p) - 0.5f));
}

// Cylinder along y from 0 (bottom radius) to the height (top radius).
void ParticleEmitterCylinder::setup(float) {
  height_ = archetype_->emitterHeight;
  topRadius_ = archetype_->emitterTopRadius;
  bottomRadius_ = archetype_->emitterBottomRadius;
}

// Picks one of the two rims, then an angle on it. The height must match the radius: the top rim
// sits at height_, the bottom one at 0.
void ParticleEmitterCylinder::placeOnEdges(Particle& p) {
  const double theta = static_cast<double>(at(archetype_->positionXTable, p)) * kEmitterTwoPi;
  const bool top = at(archetype_->positionYTable, p) < 0.5f;
  fxEmitterRingPoint(p, top ? topRadius_ : bottomRadius_, theta, top ? height_ : 0.0f);
}

void ParticleEmitterCylinder::placeOnSurface(Particle& p) {
  const float H = height_, T = topRadius_, B = bottomRadius_;
  // The height comes first because the radius of the ring is worked out from it.
  const float y = at(archetype_->positionXTable, p) * H;
  // A flat cylinder has no side: its points sit on the top ring instead of 0/0.
  const float radius = H != 0.0f ? T + ((H - y) / H) * std::fabs(B - T) : T;
  const double theta = static_cast<double>(at(archetype_->positionYTable, p)) * kEmitterTwoPi;
  fxEmitterRingPoint(p, radius, theta, y);
}

void ParticleEmitterCylinder::placeInVolume(Particle& p) {
  const float H = height_, T = topRadius_, B = bottomRadius_;
  const float r0 = at(archetype_->positionXTable, p);
  // The value from positionZTable draws the point in towards the axis, so the inside is filled and
  // not just the wall. r0 is used again for the height.
  const float radius = at(archetype_->positionZTable, p) * (std::min(T, B) + r0 * std::fabs(T - B));
  const double theta = static_cast<double>(at(archetype_->positionYTable, p)) * kEmitterTwoPi;
  fxEmitterRingPoint(p, radius, theta, r0 * H);
}

}  // namespace gx::fx
