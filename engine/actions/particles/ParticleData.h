#pragma once
// The state of every particle slot of an emitter as parallel arrays, so each
// step of the simulation is a tight loop over one attribute.
#include <cstdint>

namespace gx {

class ParticleData {
 public:
  ParticleData() = default;
  ~ParticleData() { release(); }
  ParticleData(const ParticleData&) = delete;
  ParticleData& operator=(const ParticleData&) = delete;

  // Allocates `count` uninitialised entries in every array; false (nothing held)
  // when an allocation fails or the count is negative.
  bool init(int count);
  // Frees every array and keeps the count of the last init; safe to call twice.
  void release();
  int getMaxCount() const { return maxCount; }
  // Copies entry `from` over entry `to` in all arrays; indexes outside the count,
  // or no arrays, copy nothing.
  void copyParticle(int to, int from);
  // Exchanges every array and the count with `other`.
  void swap(ParticleData& other);

  float* posx = nullptr;
  float* posy = nullptr;
  float* startPosX = nullptr;
  float* startPosY = nullptr;

  float* colorR = nullptr;
  float* colorG = nullptr;
  float* colorB = nullptr;
  float* colorA = nullptr;

  float* deltaColorR = nullptr;
  float* deltaColorG = nullptr;
  float* deltaColorB = nullptr;
  float* deltaColorA = nullptr;

  float* size = nullptr;
  float* deltaSize = nullptr;
  float* rotation = nullptr;
  float* deltaRotation = nullptr;
  float* timeToLive = nullptr;
  uint32_t* atlasIndex = nullptr;

  // Gravity mode.
  float* dirX = nullptr;
  float* dirY = nullptr;
  float* radialAccel = nullptr;
  float* tangentialAccel = nullptr;

  // Radius mode; the angular speed is in radians per second.
  float* angle = nullptr;
  float* degreesPerSecond = nullptr;
  float* radius = nullptr;
  float* deltaRadius = nullptr;

  int maxCount = 0;
};

}  // namespace gx
