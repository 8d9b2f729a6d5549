/*
 * Turns a JSON particle description into a filled ParticleArchetype. parseFile loads the text and
 * hands the document to parse, which reads the fields through one FxJsonRead, mapping editor
 * constants to enumerators, mixer strings to curves and frame-based numbers to seconds. Read
 * errors are gathered in that reader and tested once after the last read, so the emission values
 * are derived only from a description that passed. The pool size comes from those values, and the
 * random tables are requested last because their length is the pool size.
 */
#include "fx/FxParticleArchetype.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <rapidjson/document.h>

#include "base/Log.h"
#include "fx/FxEffect.h"
#include "fx/FxJsonRead.h"
#include "fx/FxRandomTable.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"

namespace gx::fx {

namespace {

// The first listed constant whose value equals `text` decides; none gives `fallback`.
struct FxParticleConstant {
  // The name of a constant, not the text expected in the JSON: it goes through
  // FxEffect::getConstantString before the comparison.
  const char* name;
  // A plain int32_t, so one table type serves several enums as well as bare numbers such as those
  // in kFaces.
  int32_t result;
};

// N is deduced from the array, so an entry can be added to a table without keeping a count
// elsewhere. The fallback covers both unknown and missing choices, which is why parse does not
// fail on an unfamiliar constant.
template <size_t N>
int32_t fxParticleMatch(const std::string& text, const FxParticleConstant (&candidates)[N], int32_t fallback) {
  for (const FxParticleConstant& candidate : candidates) {
    if (FxEffect::getConstantString(candidate.name) == text) return candidate.result;
  }
  return fallback;
}

// For fields that come down to yes or no: text that differs from this one constant counts as no.
bool fxParticleIs(const std::string& text, const char* name) { return FxEffect::getConstantString(name) == text; }

// Splits a mixer string at ';' into items; each item is a decimal integer whose low
// 32 bits are kept; an item with any other character, or one that overflows, is 0.
template <typename Visit>
void fxParticleMixerItems(const std::string& text, Visit visit) {
  // Traced on "12;;7": 12 is visited, the empty item between the separators is skipped because end
  // equals start, 7 is visited with end set to the text length, and start then passes that length
  // and ends the loop.
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      const std::string item = text.substr(start, end - start);
      char* stop = nullptr;
      // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
      // turn a good item into 0.
      errno = 0;
      long long value = std::strtoll(item.c_str(), &stop, 10);
      // strtoll skips leading spaces and stops quietly at the first foreign character, so both
      // ends of the item are checked here. The casts to unsigned char matter because the ctype
      // functions are undefined for negative char values.
      const bool digitsOnly = stop == item.c_str() + item.size() && std::isdigit(static_cast<unsigned char>(item.back())) &&
                              !std::isspace(static_cast<unsigned char>(item.front()));
      if (errno == ERANGE || !digitsOnly) value = 0;
      // Going through unsigned makes the cut to 32 bits a plain modulo: "-1" arrives as 0xFFFFFFFF
      // and "4294967296" as 0.
      visit(static_cast<uint32_t>(static_cast<unsigned long long>(value)));
    }
    start = end + 1;
  }
}

// Each item packs the key in its top byte and three colour components in the bytes below.
// 2164195328 is 0x80FF0000, so it gives the colour (1, 0, 0, 1) at key 128/255, about 0.502. The
// map sorts by key, so items may come in any order, and a repeated key keeps the last one.
std::map<float, Vec4> fxParticleColorCurve(const std::string& text) {
  std::map<float, Vec4> curve;
  fxParticleMixerItems(text, [&curve](uint32_t item) {
    const float key = static_cast<float>((item >> 24) & 0xff) / 255.0f;
    curve[key] = Vec4(static_cast<float>((item >> 16) & 0xff) / 255.0f, static_cast<float>((item >> 8) & 0xff) / 255.0f,
                      static_cast<float>(item & 0xff) / 255.0f, 1.0f);
  });
  // Makes a non-empty curve start at key 0 by repeating its earliest value there. C++17 evaluates
  // the right side of the assignment first, so begin() still means the old first entry when its
  // value is read.
  if (!curve.empty() && curve.begin()->first != 0.0f) curve[0.0f] = curve.begin()->second;
  return curve;
}

// Uses the low 16 bits of an item: the upper byte of them is the key, the lower one the opacity.
// 32767 is 0x7FFF, which gives opacity 1 at key 127/255, about 0.498. Duplicates and the missing
// start are handled as in the colour curve.
std::map<float, float> fxParticleAlphaCurve(const std::string& text) {
  std::map<float, float> curve;
  fxParticleMixerItems(text, [&curve](uint32_t item) {
    curve[static_cast<float>((item >> 8) & 0xff) / 255.0f] = static_cast<float>(item & 0xff) / 255.0f;
  });
  if (!curve.empty() && curve.begin()->first != 0.0f) curve[0.0f] = curve.begin()->second;
  return curve;
}

// Two numbers separated by one space; without a space both stay 0.
void fxParticlePair(const std::string& text, float out[2]) {
  // The first space is the separator, so "0.25 0.5" gives 0.25 and 0.5. strtod returns 0 for a
  // part that does not begin with a number, and a space at the very end leaves an empty second
  // part, which is also 0.
  const size_t space = text.find(' ');
  if (space == std::string::npos) return;
  out[0] = FxJsonRead::toFloat(std::strtod(text.substr(0, space).c_str(), nullptr));
  out[1] = FxJsonRead::toFloat(std::strtod(text.substr(space + 1).c_str(), nullptr));
}

Vec3 fxParticleNormalised(float x, float y, float z) {
  Vec3 v(x, y, z);
  v.normalize();
  return v;
}

}  // namespace

// Returns a record only when parse succeeds; on failure the unique_ptr frees the partly filled
// one, so callers cannot see it.
std::unique_ptr<ParticleArchetype> ParticleArchetype::parseFile(const std::string& path, bool checkFiles) {
  const std::string text = FileUtils::getInstance()->getStringFromFile(path);
  rapidjson::Document document;
  // The iterative flag makes RapidJSON keep its nesting state on the heap, so a deeply nested
  // document cannot exhaust the call stack.
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (text.empty() || document.HasParseError()) {
    log("Parse particle json failed");
    return nullptr;
  }
  // A document that is just null fails without a log line, unlike the other failures.
  if (document.IsNull()) return nullptr;
  auto archetype = std::make_unique<ParticleArchetype>();
  if (!parse(*archetype, document, checkFiles)) return nullptr;
  return archetype;
}

// Expects a freshly constructed record: the curves are appended with push_back, so a second parse
// into the same record would add to the first one's. When it returns false, some fields are
// already set and the record should be dropped.
bool ParticleArchetype::parse(ParticleArchetype& a, const rapidjson::Value& document, bool checkFiles) {
  if (!document.IsObject()) {
    log("Parse particle json failed");
    return false;
  }
  FxJsonRead r(document);

  a.circlePlay = fxParticleIs(r.string("playMode", false), "PLAYMODE_CIRCLE");
  static const FxParticleConstant kTypes[] = {{"particleType0", kCrossedQuads}, {"particleType2", kMesh}, {"particleType3", kQuad}};
  a.particleType = fxParticleMatch(r.string("particleType", false), kTypes, kQuad);
  if (a.particleType == kMesh) {
    // Looked up directly, so a missing or non-string mesh name is not an error here: the type
    // stays kMesh and meshPath stays empty.
    const rapidjson::Value* mesh = r.find("particleMesh");
    std::string name = mesh && mesh->IsString() ? std::string(mesh->GetString(), mesh->GetStringLength()) : std::string();
    if (!name.empty()) {
      const size_t dot = name.rfind('.');
      // The extension is replaced whatever it was, so "rock.obj" becomes "rock.g3b"; a name
      // without a dot is used as it stands.
      if (dot != std::string::npos) name = name.substr(0, dot) + ".g3b";
      a.meshPath = resolveContentPath(name, "EffectSystem/Model/");
      // With checkFiles off, the resolved path is stored without looking at the disk. With it on,
      // an absent mesh ends the parse at once, before the remaining fields are read.
      if (checkFiles && (a.meshPath.empty() || !FileUtils::getInstance()->isFileExist(a.meshPath))) {
        log("no find %s", name.c_str());
        a.meshPath.clear();
        return false;
      }
    }
  }
  a.useTimeGrowth = r.boolean("useTimeGrowth", false);
  a.useIndividualPos = r.boolean("useIndividualPos", false);
  a.tailEnabled = r.boolean("tailEnabled", false);
  if (a.tailEnabled) a.tailMaxDistance = r.integer("tailMaxDistance", true);
  // Two choices take the named values 7 and 8; the other six map to the bare numbers 1 to 6, which
  // have no enumerator.
  static const FxParticleConstant kFaces[] = {
      {"particleFaceDirection1", kFaceFlat}, {"particleFaceDirection2", kFaceVelocity}, {"particleFaceDirection3", 1},
      {"particleFaceDirection4", 2},         {"particleFaceDirection5", 3},             {"particleFaceDirection6", 4},
      {"particleFaceDirection7", 5},         {"particleFaceDirection8", 6}};
  a.faceDirection = fxParticleMatch(r.string("particleFaceDirection", false), kFaces, kFaceDefault);
  a.size = r.real("size");
  a.sizeVariation = r.real("size_variation");
  a.shapeLength = r.real("particleShapeLength", 1.0);
  a.shapeWidth = r.real("particleShapeWidth", 1.0);
  a.shapeHeight = r.real("particleShapeHeight", 1.0);
  a.life = r.real("life");
  a.lifeVariation = r.real("life_variation");

  static const FxParticleConstant kShapes[] = {{"emitterShapeChoose0", kShapeSphere},
                                               {"emitterShapeChoose1", kShapeRound},
                                               {"emitterShapeChoose3", kShapeCylinder},
                                               {"emitterShapeChoose4", kShapeCube},
                                               {"emitterShapeChoose5", kShapePanel}};
  a.emitterShape = fxParticleMatch(r.string("formation", true), kShapes, kShapePanel);
  // Reads just the dimensions the chosen shape uses and leaves the others at 0. The default branch
  // is the panel, which is also the fallback for an unknown shape.
  switch (a.emitterShape) {
    case kShapeRound:
    case kShapeSphere:
      a.emitterRadius = r.real("emitter_rad");
      break;
    case kShapeCylinder:
      a.emitterHeight = r.real("emitter_height");
      a.emitterTopRadius = r.real("emitterShapeTopR");
      a.emitterBottomRadius = r.real("emitterShapeBottomR");
      break;
    case kShapeCube:
      a.emitterHeight = r.real("emitter_height");
      a.emitterWidth = r.real("emitter_width");
      a.emitterLength = r.real("emitter_length");
      break;
    default:
      a.emitterHeight = r.real("emitter_height");
      a.emitterWidth = r.real("emitter_width");
      a.emitterLength = 0;
      break;
  }
  static const FxParticleConstant kEmitTypes[] = {{"emitTime0", kEmitOnce}, {"emitTime1", kEmitOverPeriod}, {"emitTime2", kEmitContinuous}};
  a.emitType = fxParticleMatch(r.string("emitType", true), kEmitTypes, kEmitOnce);
  // Decides how emission is described: as a fixed number of particles or as a rate per frame. The
  // field of the other mode is not read and counts as 0.
  const bool countMode = fxParticleIs(r.string("emitCountType", true), "emmitCount");
  a.emitterStop = r.real("emitter_stop");
  const uint32_t birthCount = countMode ? r.unsignedInteger("birth_count", true) : 0;
  const float birthRate = countMode ? 0.0f : r.real("birth_rate");
  static const FxParticleConstant kPlaces[] = {{"emitterPosType0", kPlaceSurface}, {"emitterPosType1", kPlaceOrigin},
                                               {"emitterPosType2", kPlaceEdges},   {"emitterPosType3", kPlaceCorners},
                                               {"emitterPosType4", kPlaceVolume},  {"emitterPosType5", kPlaceOrigin}};
  a.emitPlace = fxParticleMatch(r.string("emitPlace", true), kPlaces, kPlaceOrigin);
  static const FxParticleConstant kMotions[] = {{"axixType0", kMotionRandom},      {"axixType1", kMotionHorizontal},
                                                {"axixType2", kMotionVector},      {"axixType3", kMotionInward},
                                                {"axixType4", kMotionOutward},     {"axixType5", kMotionDestination}};
  a.motionType = fxParticleMatch(r.string("motionType", true), kMotions, kMotionRandom);
  // motionVector has two meanings: a direction for kMotionVector and a target point for
  // kMotionDestination. The other motion types leave it at zero.
  if (a.motionType == kMotionVector) {
    a.motionVector[0] = r.real("direction_vector_x");
    a.motionVector[1] = r.real("direction_vector_y");
    a.motionVector[2] = r.real("direction_vector_z");
    a.directionVariation = r.real("directionVariation");
  } else if (a.motionType == kMotionDestination) {
    a.motionVector[0] = r.real("destination_x");
    a.motionVector[1] = r.real("destination_y");
    a.motionVector[2] = r.real("destination_z");
  }
  // Converted from units per frame to units per second at 30 frames a second, so 2 becomes 60.
  // Zero and negative speeds both end up as 0.
  const float speed = r.real("speed");
  a.speed = speed > 0.0f ? FxJsonRead::toFloat(double(speed) * 30.0) : 0.0f;
  a.speedVariation = r.real("speed_variation");

  a.useAnimationColor = r.boolean("isUseAnimationColor", true);
  a.useAnimationAlpha = r.boolean("isUseAnimationAlpha", true);
  if (a.useAnimationColor) {
    // A type other than the single-curve constant brings in a second curve, so the list holds one
    // or two entries. Alpha below tests its own field against the same constant.
    const bool one = fxParticleIs(r.string("useColorType", true), "useColorType0");
    a.colorMixers.push_back(fxParticleColorCurve(r.string("useColorMixer", true)));
    if (!one) a.colorMixers.push_back(fxParticleColorCurve(r.string("useColorMixer2", true)));
  }
  if (a.useAnimationAlpha) {
    const bool one = fxParticleIs(r.string("useAlphaType", true), "useColorType0");
    a.alphaMixers.push_back(fxParticleAlphaCurve(r.string("useAlphaMixer", true)));
    if (!one) a.alphaMixers.push_back(fxParticleAlphaCurve(r.string("useAlphaMixer2", true)));
  }
  a.frictionEnabled = r.boolean("frictionEnabled", true);
  a.useForce = r.boolean("useForce", true);
  a.useLixinForce = r.boolean("useLixinForce", true);
  if (a.frictionEnabled) {
    // Stored as a time, so a larger size means a shorter one: 100 gives 1000 / 100 * 0.0333, about
    // 0.333.
    const double x = r.number("rictionSizeX"), y = r.number("rictionSizeY"), z = r.number("rictionSizeZ");
    const double frame = 0.0333333351;
    // A size of 0 gives an infinite time (no friction); a huge finite one saturates.
    a.frictionTime.set(FxJsonRead::toFloat(1000.0 / x * frame), FxJsonRead::toFloat(1000.0 / y * frame),
                       FxJsonRead::toFloat(1000.0 / z * frame));
  }
  if (a.useForce) {
    a.forceDirection = fxParticleNormalised(r.real("forceX"), r.real("forceY"), r.real("forceZ"));
    a.forceStrength = FxJsonRead::toFloat(r.number("forceSize") * 30.0 * 0.3);
    a.forceCycle = fxParticleIs(r.string("useForceCycle", false), "forceCycle2");
    if (a.forceCycle) {
      a.forceOffset = r.real("forceOffset");
      a.forceFrequency = FxJsonRead::toFloat(r.number("forceCycle") / 6.2831854820251465);
      a.forceAmplitude = r.real("forceAmplitude");
    }
  }
  if (a.useLixinForce) a.lixinForceStrength = FxJsonRead::toFloat(r.number("lixinForceSize") * 30.0);
  // Degrees to radians: 90 becomes about 1.571.
  a.uvRotation = FxJsonRead::toFloat(r.number("UVRoation") * 0.0174532924);
  a.useAutoRotation = r.boolean("isUseAutoRoation", true);
  if (a.useAutoRotation) {
    static const FxParticleConstant kRotations[] = {{"roationType1", kRotationAxis}, {"roationType2", kRotationRandom}, {"roationType3", kRotationKept}};
    a.rotationType = fxParticleMatch(r.string("roationType", true), kRotations, kRotationRandom);
    a.rotationAngle = r.real("roationAngle");
    a.rotationAngleVariation = r.real("roationAngleVar");
    a.offsetAngle = r.real("offsetAngle");
    a.offsetAngleVariation = r.real("offsetAngleVar");
    // The axis is read for this rotation type alone; the other types keep the default one.
    if (a.rotationType == kRotationAxis) {
      a.rotationAxis = fxParticleNormalised(r.real("roationX"), r.real("roationY"), r.real("roationZ"));
      a.rotationAxisVariation = r.real("roationVar");
    }
  }
  a.sizeTimeEnabled = r.boolean("sizeTimeEnabled", false);
  if (a.sizeTimeEnabled) {
    // Frames to seconds, so 15 becomes 0.5.
    a.growTime = static_cast<float>(r.integer("addSizeTime", true)) / 30.0f;
    a.shrinkTime = static_cast<float>(r.integer("subSizeTime", true)) / 30.0f;
    a.smoothSizeTime = r.boolean("useGFSmooth", false);
    a.growthToFade = fxParticleIs(r.string("fadeType", true), "GROWTHTOFADE");
  }
  a.uvStepAnim = r.boolean("uvStepAnim", false);
  a.uvOffsetAnim = r.boolean("uvOffsetAnim", false);
  if (a.uvStepAnim) {
    a.uvFrameOffset = r.real("uvOffset");
    const double uvSpeed = r.number("uvSpeed");
    a.uvFrameTime = FxJsonRead::toFloat(uvSpeed / 30.0);
    // Fractions are dropped before the range test, so 4.9 columns count as 4 and 0.9 is refused.
    // The negated comparisons that follow also refuse NaN.
    const double columns = std::trunc(r.number("uNum")), rows = std::trunc(r.number("vNum"));
    // The texture step divides by these and takes a modulo by them.
    if (r.ok() && (uvSpeed == 0.0 || !(columns >= 1.0 && columns <= 65535.0) || !(rows >= 1.0 && rows <= 65535.0))) {
      r.fail();
    }
    // The cast waits for the check, because converting a double outside the uint16_t range is
    // undefined behaviour.
    a.uNum = r.ok() ? static_cast<uint16_t>(columns) : 0;
    a.vNum = r.ok() ? static_cast<uint16_t>(rows) : 0;
  }
  if (a.uvOffsetAnim) {
    fxParticlePair(r.string("uvStart", true), a.uvStart);
    fxParticlePair(r.string("uvEnd", true), a.uvEnd);
  }
  a.useVibration = r.boolean("useSimpleHarmonicVibration", false);
  if (a.useVibration) {
    a.vibrationDirection = fxParticleNormalised(r.real("shvX"), r.real("shvY"), 0.0f);
    a.vibrationFrequency = FxJsonRead::toFloat((r.number("shvCycle") / 6.2831854820251465) / 30.0);
    a.vibrationAmplitude = r.real("shvAmplitude");
    a.vibrationOffset = FxJsonRead::toFloat(r.number("shvOffset") * 0.0333333351);
    a.vibrationOffsetVariation = FxJsonRead::toFloat(r.number("shvOffset_variation") * 0.0333333351);
  }
  const int32_t seed = r.integer("randomValue", false);

  // An empty curve would leave the colour and alpha steps nothing to read.
  for (const auto& curve : a.colorMixers) {
    // Reached by a mixer string without items, such as "" or ";;". A garbled item still counts as
    // 0, so it leaves the curve non-empty.
    if (curve.empty()) r.fail();
  }
  for (const auto& curve : a.alphaMixers) {
    if (curve.empty()) r.fail();
  }
  // The gate for the reads above: the arithmetic below must not run on values from a failed read.
  if (!r.ok()) {
    log("Parse particle json failed: malformed description");
    return false;
  }

  // Emission values. Lives and stops are bounded so the warm start and the pool stay finite.
  const float L = a.life, V = a.lifeVariation, S = a.emitterStop;
  // Life is a divisor in the pool size, so it must be above 0; the negated form refuses NaN too.
  // At 30 frames a second the limit of 18000 frames is 600 seconds.
  if (!(L > 0.0f) || L > kMaxParticleFrames || S > kMaxParticleFrames) {
    log("Parse particle json failed: life %f, emitter_stop %f", L, S);
    return false;
  }
  // B is the number of particles the pool is sized from, before the allowance for varied lives.
  float B = 0.0f;
  // One life is the default period; the once and over-period types replace it with one frame or
  // with the emitter stop.
  a.emitPeriod = L / 30.0f;
  if (countMode) {
    if (a.emitType == kEmitOnce) {
      a.emitPeriod = 1.0f / 30.0f;
    } else if (a.emitType == kEmitOverPeriod) {
      a.emitPeriod = S / 30.0f;
    }
    a.birthCount = birthCount > 100u ? 100.0f : static_cast<float>(birthCount);
    B = a.birthCount;
  } else {
    const float R = birthRate;
    // With a stop of 10 frames and a rate of 2, a life of 30 gives 20 particles, while a life of 5
    // gives 10, the births within one life.
    if (a.emitType == kEmitOverPeriod) {
      a.birthCount = S * R;
      a.emitPeriod = S / 30.0f;
      if (L > S) {
        // Switches time growth on even if the description has it off.
        a.useTimeGrowth = true;
        B = S * R;
      } else if (L < S) {
        B = L * R;
        a.birthCount = B;
      } else {
        B = S * R;
      }
    } else if (a.emitType == kEmitContinuous) {
      // Births within one life: 30 frames at a rate of 2 give 60, and the period stays at that
      // life, 1 second.
      B = L * R;
      a.birthCount = B;
    } else {
      a.birthCount = R;
      a.emitPeriod = 1.0f / 30.0f;
      B = R;
    }
    // The same cap of 100 that count mode applies; both values are cut so that they keep agreeing.
    if (B > 100.0f) {
      a.birthCount = 100.0f;
      B = 100.0f;
    }
  }
  // Varied lives can last up to L + V, so the pool grows by that ratio: 100 particles with L = 30
  // and V = 15 need 150 slots.
  const double pool = std::ceil(B * ((L + V) / L));
  // The negated range refuses NaN. The second test refuses a pool smaller than one round of
  // births, as a negative variation would cause: with L = 30 and V = -15, 100 particles would get
  // 50 slots.
  if (!(pool >= 0.0 && pool <= kMaxParticlePool) || pool < a.birthCount) {
    log("Parse particle json failed: pool %f for %f particles", pool, a.birthCount);
    return false;
  }
  a.poolSize = static_cast<int32_t>(pool);

  const int32_t count = a.poolSize;
  // These can be requested only now that the pool size is known. The stream number tells the
  // tables of one seed apart. The record holds plain pointers to shared tables and does not free
  // them.
  a.directionXTable = getRandomTable(seed, 1, count);
  a.directionYTable = getRandomTable(seed, 101, count);
  a.directionZTable = getRandomTable(seed, 201, count);
  a.speedTable = getRandomTable(seed, 301, count);
  a.positionXTable = getRandomTable(seed, 0, count);
  a.positionYTable = getRandomTable(seed, 100, count);
  a.positionZTable = getRandomTable(seed, 200, count);
  a.lifeTable = getRandomTable(seed, 2, count);
  a.curveTable = getRandomTable(seed, 12, count);
  a.sizeTable = getRandomTable(seed, 3, count);
  a.angleTable = getRandomTable(seed, 5, count);
  a.axisXTable = getRandomTable(seed, 6, count);
  a.axisYTable = getRandomTable(seed, 16, count);
  a.axisZTable = getRandomTable(seed, 26, count);
  return true;
}

}  // namespace gx::fx
