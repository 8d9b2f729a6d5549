#pragma once
// One slot of a particle layer's fixed pool. A plain record: the pool moves
// particles by copying, and a copy keeps its spawn index (its random entries).
#include <cstdint>

#include "base/Vec3.h"
#include "base/Vec4.h"

namespace gx::fx {

struct Particle {
  Vec4 color;           // RGBA from the colour curves; white at spawn
  Vec3 position;        // in the emitter's space
  Vec3 velocity;        // units per second
  Vec3 direction;       // initial direction
  Vec3 shapeScale;      // width, height, length of the quad or model
  Vec3 rotationAxis;
  float uvRect[4] = {0, 0, 0, 0};  // u min, v min, u max, v max of the texture frame
  float age = 0;        // fraction of the life passed; dead past 1
  float lifetime = 0;   // seconds
  float size = 0;
  float baseSize = 0;
  float speed = 0;
  float angle = 0;         // radians
  float angularSpeed = 0;  // radians per second
  float alpha = 0;
  int32_t index = 0;       // spawn index into the random tables
  int32_t colorCurve = 0;
  int32_t alphaCurve = 0;
  int32_t uvStartFrame = 0;
  int32_t uvFrame = 0;
};

}  // namespace gx::fx
