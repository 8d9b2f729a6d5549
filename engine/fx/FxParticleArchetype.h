#pragma once
// A particle description from the effect editor, parsed into an immutable record
// shared by every particle layer that names the same file.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Vec3.h"
#include "base/Vec4.h"

#include <rapidjson/fwd.h>

namespace gx::fx {

struct RandomTable;

// Largest pool, life and emitter stop a downloaded description may ask for.
constexpr int32_t kMaxParticlePool = 8192;
constexpr float kMaxParticleFrames = 18000.0f;

class ParticleArchetype {
 public:
  enum ParticleType { kQuad = 0, kCrossedQuads = 1, kMesh = 2 };
  enum FaceDirection { kFaceDefault = 0, kFaceFlat = 7, kFaceVelocity = 8 };
  enum EmitterShape { kShapePanel = 0, kShapeRound = 1, kShapeSphere = 2, kShapeCube = 3, kShapeCylinder = 4 };
  enum EmitPlace { kPlaceOrigin = 0, kPlaceCorners = 1, kPlaceEdges = 2, kPlaceSurface = 3, kPlaceVolume = 4 };
  enum MotionType { kMotionRandom = 0, kMotionHorizontal = 1, kMotionVector = 2, kMotionDestination = 3, kMotionInward = 4, kMotionOutward = 5 };
  enum EmitType { kEmitOnce = 0, kEmitOverPeriod = 1, kEmitContinuous = 2 };
  enum RotationType { kRotationRandom = 0, kRotationKept = 1, kRotationAxis = 2 };

  // Reads and parses a file; null when missing, not JSON, null or malformed.
  static std::unique_ptr<ParticleArchetype> parseFile(const std::string& path, bool checkFiles);
  // Fills `archetype` from a parsed document; false (with a log line) when malformed.
  static bool parse(ParticleArchetype& archetype, const rapidjson::Value& document, bool checkFiles);

  std::string meshPath;
  float emitterStop = 0;
  float birthCount = 0;
  int32_t poolSize = 0;
  float emitPeriod = 0;
  int32_t emitType = 0;
  int32_t particleType = 0;
  int32_t faceDirection = 0;
  bool circlePlay = false;
  bool useTimeGrowth = false;
  float emitterWidth = 0;
  float emitterHeight = 0;
  float emitterLength = 0;
  float emitterRadius = 0;
  float emitterTopRadius = 0;
  float emitterBottomRadius = 0;
  int32_t emitterShape = 0;
  int32_t emitPlace = 0;
  float motionVector[3] = {0, 0, 0};
  float directionVariation = 0;
  int32_t motionType = 0;
  bool useAnimationColor = false;
  bool useAnimationAlpha = false;
  std::vector<std::map<float, Vec4>> colorMixers;
  std::vector<std::map<float, float>> alphaMixers;
  float speed = 0;
  float speedVariation = 0;
  float life = 0;
  float lifeVariation = 0;
  float size = 0;
  float sizeVariation = 0;
  float shapeWidth = 0;
  float shapeHeight = 0;
  float shapeLength = 0;
  float uvRotation = 0;
  bool useAutoRotation = false;
  Vec3 rotationAxis;
  float rotationAxisVariation = 0;
  float rotationAngle = 0;
  float rotationAngleVariation = 0;
  float offsetAngle = 0;
  float offsetAngleVariation = 0;
  int32_t rotationType = 0;
  float uvFrameOffset = 0;
  float uvFrameTime = 0;
  uint16_t uNum = 0;
  uint16_t vNum = 0;
  float uvStart[2] = {0, 0};
  float uvEnd[2] = {0, 0};
  bool uvStepAnim = false;
  bool uvOffsetAnim = false;
  bool sizeTimeEnabled = false;
  bool smoothSizeTime = false;
  bool growthToFade = false;
  float growTime = 0;
  float shrinkTime = 0;
  bool frictionEnabled = false;
  bool useForce = false;
  bool useLixinForce = false;
  bool forceCycle = false;
  Vec3 frictionTime;
  Vec3 forceDirection;
  float forceStrength = 0;
  float lixinForceStrength = 0;
  float forceOffset = 0;
  float forceFrequency = 0;
  float forceAmplitude = 0;
  bool useVibration = false;
  Vec3 vibrationDirection;
  float vibrationFrequency = 0;
  float vibrationAmplitude = 0;
  float vibrationOffset = 0;
  float vibrationOffsetVariation = 0;
  bool useIndividualPos = false;
  bool tailEnabled = false;
  int32_t tailMaxDistance = 0;

  // Shared tables, read at a particle's spawn index (below `poolSize`).
  RandomTable* directionXTable = nullptr;   // stream 1
  RandomTable* directionYTable = nullptr;   // stream 101
  RandomTable* directionZTable = nullptr;   // stream 201
  RandomTable* speedTable = nullptr;        // stream 301
  RandomTable* positionXTable = nullptr;    // stream 0
  RandomTable* positionYTable = nullptr;    // stream 100
  RandomTable* positionZTable = nullptr;    // stream 200
  RandomTable* lifeTable = nullptr;         // stream 2
  RandomTable* curveTable = nullptr;        // stream 12
  RandomTable* sizeTable = nullptr;         // stream 3
  RandomTable* angleTable = nullptr;        // stream 5
  RandomTable* axisXTable = nullptr;        // stream 6
  RandomTable* axisYTable = nullptr;        // stream 16
  RandomTable* axisZTable = nullptr;        // stream 26
};

}  // namespace gx::fx
