/*
 * Fills layer records from effect-editor JSON. The common fields, the type-specific fields and the
 * motions are parsed by separate calls on the same record; each type-specific parser also runs
 * parseMaterial() on the layer, because the material keys sit beside the "layerSpecialAttribute"
 * object and not inside it. Parsers write straight into the record, so one that returned false may
 * be partly filled and should not be used. With checkFiles set, the model and particle parsers
 * also require their resource to be available.
 */
#include "fx/FxLayerArchetype.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/Log.h"
#include "fx/FxEffect.h"
#include "fx/FxJsonRead.h"
#include "fx/FxParticleArchetype.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"

namespace gx::fx {

namespace {

constexpr float kFxLayerDegrees = 0.017453292f;

const char* const kFxLayerTexturePrefix = "EffectSystem/Texture/";

// The layer must already be a JSON object, since FindMember asserts on other types. A missing
// block and one that is not an object both give null.
const rapidjson::Value* fxLayerSpecial(const rapidjson::Value& layer) {
  auto special = layer.FindMember("layerSpecialAttribute");
  if (special == layer.MemberEnd() || !special->value.IsObject()) return nullptr;
  return &special->value;
}

// Unpacks 0xRRGGBB to 0..1: 0xFF8000 gives 1, about 0.502, and 0. Bits above the low 24 are
// ignored.
void fxLayerRgb(int32_t value, float* out) {
  const uint32_t v = static_cast<uint32_t>(value);
  out[0] = static_cast<float>((v >> 16) & 0xff) / 255.0f;
  out[1] = static_cast<float>((v >> 8) & 0xff) / 255.0f;
  out[2] = static_cast<float>(v & 0xff) / 255.0f;
}

}  // namespace

bool FxLayer::parseBaseAttributes(LayerArchetype& record, const rapidjson::Value& layer, int32_t maxKeyFrame) {
  FxJsonRead read(layer);
  record.name = read.string("uid", true);
  record.hangObjId = read.string("hangObjId", true);
  record.hangBoneName = read.string("hangBoneName");
  record.hangToTemple = read.boolean("hangToTemple");
  record.independentScale = read.boolean("independentScale");
  if (!read.ok()) return false;
  const rapidjson::Value* attributes = read.find("baseLayerAttributes");
  if (!attributes) return true;  // no transform and no visible frame
  if (!attributes->IsArray()) return false;

  // These defaults hold for names the list leaves out. The scale starts at 1 here, while a record
  // without any attribute list keeps its own default of 0.
  float position[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, rotation[3] = {0, 0, 0};
  static const char* const kNames[] = {"X", "Y", "Z", "ScaleX", "ScaleY", "ScaleZ", "RotationX", "RotationY", "RotationZ"};
  for (const rapidjson::Value& attribute : attributes->GetArray()) {
    FxJsonRead item(attribute);
    const rapidjson::Value* value = item.find("value");
    const rapidjson::Value* name = item.find("name");
    // An incomplete or mistyped entry is skipped and does not fail the layer.
    if (!value || !value->IsNumber() || !name || !name->IsString()) continue;
    const float v = FxJsonRead::toFloat(value->GetDouble());
    int which = -1;
    for (int i = 0; i < 9; ++i) {
      if (std::strcmp(name->GetString(), kNames[i]) == 0) which = i;
    }
    if (which == 0 || which == 1) {
      position[which] = v;
    } else if (which == 2) {
      // Z and the three rotations are stored with the opposite sign, X and Y as given: Z 5 becomes
      // -5.
      position[2] = -v;
    } else if (which >= 3 && which <= 5) {
      // A scale of 0 would flatten the layer and leave its matrix without an inverse, so it
      // becomes 0.05. With independentScale the entries are ignored and the scale stays 1.
      if (!record.independentScale) scale[which - 3] = v == 0.0f ? 0.05f : v;
    } else if (which >= 6) {
      rotation[which - 6] = -v;
    }
  }
  std::copy(position, position + 3, record.position);
  std::copy(scale, scale + 3, record.scale);
  std::copy(rotation, rotation + 3, record.rotation);

  // Visibility per frame; indices beyond the effect are clipped to it.
  const rapidjson::Value* block = read.find("frameBlock");
  // Once there is an attribute list, the frame block and its key array are mandatory.
  if (!block || !block->IsObject()) return false;
  auto keys = block->FindMember("keyFrames");
  if (keys == block->MemberEnd() || !keys->value.IsArray()) return false;
  bool current = false;
  int32_t p = 0;
  // Each key closes the run of the value before it. Keys 0 on, 5 off and 8 on give five true,
  // three false and a final true, nine entries in all.
  for (const rapidjson::Value& key : keys->value.GetArray()) {
    FxJsonRead k(key);
    int32_t index = k.integer("index", true);
    const double shown = k.number("attributes");
    if (!k.ok()) return false;
    index = std::min(index, maxKeyFrame);
    // A key at or before p adds no frames and just replaces the current value, so the last of
    // several keys on one index wins. Frames before the first key are hidden.
    if (index > p) {
      // Frames are appended, so the record must arrive with an empty list.
      record.frames.insert(record.frames.end(), static_cast<size_t>(index - p), current);
      p = index;
    }
    current = shown != 0.0;
  }
  // Adds the frame of the last key itself, so the list holds p + 1 entries; an empty key array
  // gives a single hidden frame.
  record.frames.push_back(current);
  return true;
}

// Maps a blend type to the names of its two factors, which parseBlendFactor() then turns into
// numbers. An unknown type falls back to ONE, ONE, the same as additive.
void FxLayer::parseBlendType(const std::string& blendType, std::string& srcName, std::string& dstName) {
  static const char* const kBlends[][3] = {{"BLEND_NONE", "ONE", "ZERO"},
                                          {"BLEND_ADDITIVE", "ONE", "ONE"},
                                          {"BLEND_COLOR", "SRC_COLOR", "ONE_MINUS_SRC_COLOR"},
                                          {"BLEND_SCREEN", "ONE", "ONE_MINUS_SRC_COLOR"},
                                          {"BLEND_ALPHA0", "ONE", "ONE_MINUS_SRC_ALPHA"},
                                          {"BLEND_ALPHA1", "DST_ALPHA", "ONE_MINUS_SRC_COLOR"},
                                          {"BLEND_ALPHA2", "DST_ALPHA", "ONE_MINUS_SRC_ALPHA"},
                                          {"BLEND_ALPHA3", "SRC_ALPHA", "ONE_MINUS_SRC_ALPHA"},
                                          {"BLEND_LIGHT", "SRC_COLOR", "ONE"},
                                          {"BLEND_OVERLAYER", "DST_COLOR", "ONE"},
                                          {"BLEND_MASKED", "ONE_MINUS_DST_ALPHA", "ONE"}};
  for (const auto& blend : kBlends) {
    // The JSON value is compared with the string registered under the constant's name, not with
    // the name itself.
    if (FxEffect::getConstantString(blend[0]) == blendType) {
      srcName = blend[1];
      dstName = blend[2];
      return;
    }
  }
  srcName = "ONE";
  dstName = "ONE";
}

// Ignores case and returns OpenGL blend enum values, which can go to the blend function unchanged.
// An unknown name gives 1, which is ONE.
uint32_t FxLayer::parseBlendFactor(const std::string& name) {
  std::string upper = name;
  // The cast to unsigned char matters because toupper() is undefined for negative values other
  // than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const struct {
    const char* name;
    uint32_t value;
  } kFactors[] = {{"ZERO", 0},
                  {"ONE", 1},
                  {"SRC_COLOR", 0x0300},
                  {"ONE_MINUS_SRC_COLOR", 0x0301},
                  {"SRC_ALPHA", 0x0302},
                  {"ONE_MINUS_SRC_ALPHA", 0x0303},
                  {"DST_ALPHA", 0x0304},
                  {"ONE_MINUS_DST_ALPHA", 0x0305},
                  {"DST_COLOR", 0x0306},
                  {"SRC_ALPHA_SATURATE", 0x0308},
                  {"CONSTANT_ALPHA", 0x8003},
                  {"ONE_MINUS_CONSTANT_ALPHA", 0x8004}};
  for (const auto& factor : kFactors) {
    if (upper == factor.name) return factor.value;
  }
  return 1;
}

// Reads every key before testing ok(), then derives the blend factors, the key and the final
// colour. Optional groups are read only when their switch is on, so a wrong type inside a group
// that is switched off goes unnoticed.
bool FxLayer::parseMaterial(MaterialArchetype& m, const rapidjson::Value& layer) {
  FxJsonRead read(layer);
  const std::string url = read.string("materialUrl");
  if (!url.empty()) m.texture = resolveContentPath(url, kFxLayerTexturePrefix);
  const std::string blendType = read.string("blendType", true);
  m.alpha = read.real("materialAlpha");
  m.bright = read.real("materialBright");
  m.uvRepeat = read.boolean("uvRepeat", false, true);
  m.depthWrite = read.boolean("isDepthWrite", true);
  // The JSON key disables the test, so it is inverted; a missing key leaves depth testing on.
  m.depthTest = !read.boolean("disableDepthCompare");
  m.doubleFace = read.boolean("materialIsDblFace", true);
  m.horizonKill = read.boolean("isOpenHerizionKil");
  m.mask = read.boolean("isOpenMaterialMask");
  // Declared outside the block because the unique key needs it even when the mask is off, as an
  // empty part.
  std::string maskUrl;
  if (m.mask) {
    maskUrl = read.string("materialMaskUrl");
    if (!maskUrl.empty()) m.maskTexture = resolveContentPath(maskUrl, kFxLayerTexturePrefix);
    m.maskU = read.real("materialMaskU");
    m.maskV = read.real("materialMaskV");
    // The JSON holds degrees and the record radians, here and for uvRotate.
    m.maskRotation = read.real("materialMaskRotation") * kFxLayerDegrees;
  }
  m.uvScaleOn = read.boolean("isOpenUVScale");
  if (m.uvScaleOn) {
    m.uvScaleX = read.real("uvScaleX");
    m.uvScaleY = read.real("uvScaleY");
  }
  m.uvOffsetOn = read.boolean("isOpenUVOffset");
  if (m.uvOffsetOn) {
    m.uvOffsetX = read.real("uvOffsetX");
    m.uvOffsetY = read.real("uvOffsetY");
  }
  m.uvRotateOn = read.boolean("isOpenUVRotate");
  if (m.uvRotateOn) m.uvRotate = read.real("uvRotate") * kFxLayerDegrees;
  m.rim = read.boolean("useRimlight");
  if (m.rim) fxLayerRgb(read.integer("rimColorValue", true), m.rimColor);
  m.colorOffsetOn = read.boolean("isOpenColorOffset");
  if (m.colorOffsetOn) {
    fxLayerRgb(read.integer("colorOffsetValue", true), m.colorOffset);
    m.colorOffset[3] = 1.0f;
  }
  m.uvRoll = read.boolean("useUvRoll");
  if (m.uvRoll) {
    m.uSpeed = read.real("uSpeed");
    m.vSpeed = read.real("vSpeed");
  }
  m.colorKill = read.boolean("colorKill");
  m.secondRoll = read.boolean("useSecondRoll");
  std::string secondUrl;
  if (m.secondRoll) {
    secondUrl = read.string("secFileName");
    if (!secondUrl.empty()) m.secondTexture = resolveContentPath(secondUrl, kFxLayerTexturePrefix);
    m.secUSpeed = read.real("secUSpeed");
    m.secVSpeed = read.real("secVSpeed");
  }
  m.vboType = read.integer("vboType");
  if (!read.ok()) return false;

  std::string src, dst;
  parseBlendType(blendType, src, dst);
  m.blendSrc = parseBlendFactor(src);
  m.blendDst = parseBlendFactor(dst);
  // The key uses the URLs as written in the JSON, not the resolved paths. Just "a.png" gives
  // "a.png__" before the flags. Alpha, brightness, colours and uv values are not part of it, so
  // materials that differ only in those share a key.
  m.uniqueKey = url + "_" + maskUrl + "_" + secondUrl;
  // Two 32-bit numbers, ten one-digit flags and twelve underscores take at most 42 characters, so
  // this cannot be cut short.
  char flags[160];
  std::snprintf(flags, sizeof flags, "_%u_%u_%d_%d_%d_%d_%d_%d_%d_%d_%d_%d", m.blendDst, m.blendSrc, m.depthTest, m.depthWrite,
                m.doubleFace, m.uvRepeat, m.horizonKill, m.mask, m.colorKill, m.rim, m.uvRoll, m.secondRoll);
  m.uniqueKey += flags;
  // Premultiplies the colour: offset 0.5, bright 2 and alpha 0.5 give 0.5.
  for (int i = 0; i < 4; ++i) m.color[i] = m.colorOffset[i] * m.bright * m.alpha;
  // Replaces what the loop wrote to the last slot, since opacity must not grow with brightness.
  m.color[3] = m.alpha;
  return true;
}

bool FxLayer::parseModelAttributes(MeshLayerArchetype& record, const rapidjson::Value& layer, bool checkFiles) {
  const rapidjson::Value* special = fxLayerSpecial(layer);
  if (!special) return false;
  FxJsonRead read(*special);
  const std::string meshUrl = read.string("meshUrl", true);
  record.isCirclePlay = read.boolean("isCirclePlay", true);
  record.actionName = read.string("actionName", true);
  if (!read.ok() || !parseMaterial(record.material, layer)) return false;
  // A layer without a mesh is valid and keeps an empty model path.
  if (meshUrl.empty()) return true;
  const size_t dot = meshUrl.rfind('.');
  // The extension is swapped for the runtime format: "a/b.x.obj" becomes "a/b.x.g3b". A URL
  // without a dot gives no file, which fails only under checkFiles.
  const std::string file = dot == std::string::npos ? std::string() : meshUrl.substr(0, dot) + ".g3b";
  if (!file.empty()) record.modelPath = resolveContentPath(file, "EffectSystem/Model/");
  if (checkFiles && (record.modelPath.empty() || !FileUtils::getInstance()->isFileExist(record.modelPath))) {
    log("no find %s", (file.empty() ? meshUrl : file).c_str());
    // Cleared so that the rejected record does not point at a file that was not found.
    record.modelPath.clear();
    return false;
  }
  return true;
}

// Each shape reads only its own keys, so a bad value under another shape's key does no harm. Any
// other type name leaves the shape fields as they were and goes on to the material.
bool FxLayer::parseGeometryAttributes(GeometryLayerArchetype& record, const rapidjson::Value& layer) {
  const rapidjson::Value* special = fxLayerSpecial(layer);
  if (!special) return false;
  FxJsonRead read(*special);
  const std::string type = read.string("geometryType", true);
  if (type == "Cylinder") {
    record.geometryType = GeometryLayerArchetype::kCylinder;
    record.upRadius = read.real("upRadius");
    record.downRadius = read.real("downRadius");
    record.height = read.real("height");
    // Read as a JSON integer although the record stores a float, so "edges": 12.0 is malformed.
    record.edges = static_cast<float>(read.integer("edges", true));
    record.isSphereTexture = read.boolean("isSphereTexture", true);
  } else if (type == "Plane") {
    record.geometryType = GeometryLayerArchetype::kPlane;
    record.width = read.real("width");
    record.length = read.real("length");
    record.isTowardsCamera = read.boolean("isTowardsCamera", true);
    record.isRotationAxis = read.boolean("isRotationAxis", true);
    record.axisX = read.real("axisX");
    record.axisY = read.real("axisY");
    record.axisZ = read.real("axisZ");
  } else if (type == "CrossPlane") {
    record.geometryType = GeometryLayerArchetype::kCrossPlane;
    record.width = read.real("width");
    record.height = read.real("height");
  }
  return read.ok() && parseMaterial(record.material, layer);
}

bool FxLayer::parseParticleAttributes(ParticleLayerArchetype& record, const rapidjson::Value& layer, bool checkFiles) {
  const rapidjson::Value* special = fxLayerSpecial(layer);
  if (!special) return false;
  FxJsonRead read(*special);
  const std::string name = read.string("particleName", true);
  if (!read.ok() || !parseMaterial(record.material, layer)) return false;
  record.particlePath = resolveContentPath(name, "EffectSystem/Particle/");
  // Without checkFiles the archetype pointer stays as it was and its rotation is not added to the
  // material.
  if (!checkFiles) return true;
  record.particleArchetype = FxEffect::getParticleArchetype(record.particlePath, true);
  if (!record.particleArchetype) return false;
  // Added on top of the angle that parseMaterial() stored, so it has to follow that call.
  record.material.uvRotate += record.particleArchetype->uvRotation;
  return true;
}

// Element i of the motions matches child layer i. Clearing before the resize makes every motion
// start from its defaults when a record is parsed again.
bool FxLayer::parseMotion(LayerArchetype& record, const rapidjson::Value& childLayers, int32_t maxKeyFrame) {
  if (!childLayers.IsArray()) return false;
  record.motions.clear();
  record.motions.resize(childLayers.Size());
  for (rapidjson::SizeType i = 0; i < childLayers.Size(); ++i) {
    if (!record.motions[i].parse(childLayers[i], maxKeyFrame)) return false;
  }
  return true;
}

}  // namespace gx::fx
