#pragma once
// Layer records of an effect: the common part (name, hanging, base transform,
// visibility per frame, motions), the material and each layer type's own fields.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "fx/FxMotionArchetype.h"

namespace gx::fx {

class ParticleArchetype;

enum LayerType { ELayerTypeHang = 0, ELayerTypeGeometry = 1, ELayerTypeModel = 2, ELayerTypeParticle = 3 };

class MaterialArchetype {
 public:
  std::string uniqueKey;
  std::string texture;
  std::string secondTexture;
  std::string maskTexture;
  uint32_t blendSrc = 1;
  uint32_t blendDst = 1;
  float bright = 0;
  float alpha = 0;
  float maskU = 0, maskV = 0;
  float maskRotation = 0;
  float uvScaleX = 1, uvScaleY = 1;
  float uvOffsetX = 0, uvOffsetY = 0;
  float uvRotate = 0;
  float uSpeed = 0, vSpeed = 0;
  float colorOffset[4] = {1, 1, 1, 1};
  float color[4] = {0, 0, 0, 0};
  float rimColor[3] = {0, 0, 0};
  float secUSpeed = 0, secVSpeed = 0;
  int32_t vboType = 0;
  bool depthWrite = false;
  bool depthTest = true;
  bool doubleFace = false;
  bool uvRepeat = true;
  bool horizonKill = false;
  bool mask = false;
  bool uvScaleOn = false, uvOffsetOn = false, uvRotateOn = false;
  bool colorKill = false;
  bool colorOffsetOn = false;
  bool rim = false;
  bool uvRoll = false;
  bool secondRoll = false;
};

class LayerArchetype {
 public:
  virtual ~LayerArchetype() = default;

  int32_t type = ELayerTypeHang;
  std::string name;
  std::string hangObjId;
  std::string hangBoneName;
  bool hangToTemple = false;
  bool independentScale = false;
  float position[3] = {0, 0, 0};
  float scale[3] = {0, 0, 0};
  float rotation[3] = {0, 0, 0};
  std::vector<bool> frames;
  std::vector<MotionArchetype> motions;
};

class GeometryLayerArchetype : public LayerArchetype {
 public:
  enum GeometryType { kCylinder = 0, kPlane = 1, kCrossPlane = 2 };
  MaterialArchetype material;
  int32_t geometryType = kCylinder;
  float width = 0, height = 0, length = 0, upRadius = 0, downRadius = 0, edges = 0;
  float axisX = 0, axisY = 0, axisZ = 0;
  bool isTowardsCamera = false, isRotationAxis = false, isSphereTexture = false;
};

class MeshLayerArchetype : public LayerArchetype {
 public:
  MaterialArchetype material;
  std::string modelPath;
  std::string actionName;
  bool isCirclePlay = false;
};

class ParticleLayerArchetype : public LayerArchetype {
 public:
  MaterialArchetype material;
  const ParticleArchetype* particleArchetype = nullptr;  // owned by the store
  std::string particlePath;
};

// Parsers of one "parentLayer" object (and a layer's "childLayers").
class FxLayer {
 public:
  // Common fields; false when a key has the wrong JSON type or "uid" is missing.
  static bool parseBaseAttributes(LayerArchetype& record, const rapidjson::Value& layer, int32_t maxKeyFrame);
  static bool parseModelAttributes(MeshLayerArchetype& record, const rapidjson::Value& layer, bool checkFiles);
  static bool parseGeometryAttributes(GeometryLayerArchetype& record, const rapidjson::Value& layer);
  static bool parseParticleAttributes(ParticleLayerArchetype& record, const rapidjson::Value& layer, bool checkFiles);
  static bool parseMaterial(MaterialArchetype& material, const rapidjson::Value& layer);
  static void parseBlendType(const std::string& blendType, std::string& srcName, std::string& dstName);
  static uint32_t parseBlendFactor(const std::string& name);
  // One baked motion per element of "childLayers"; false when any is malformed.
  static bool parseMotion(LayerArchetype& record, const rapidjson::Value& childLayers, int32_t maxKeyFrame);
};

}  // namespace gx::fx
