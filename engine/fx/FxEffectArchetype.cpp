/*
 * Turns the JSON of an effect file into an EffectArchetype. parseEffectFile() reads the text and
 * passes the document to parseArchetype(), which takes the length in frames first, because key
 * frames are clamped to it, then the optional shake curve and then the layers. Failure at any
 * depth returns false up the chain, and the half-filled archetype is dropped, so callers see a
 * complete one or null.
 */
#include "fx/FxEffectArchetype.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "base/Log.h"
#include "fx/FxEffect.h"
#include "fx/FxJsonRead.h"
#include "platform/FileUtils.h"

namespace gx::fx {

namespace {

// rx and ry offset the curve handle on the side of the next key, lx and ly the one on the side of
// the previous key. They stay 0 for a linear key.
struct FxShakeKey {
  int32_t frame = 0;
  float value = 0;
  bool linear = true;
  float rx = 0, ry = 0, lx = 0, ly = 0;
};

bool fxShakeReadKey(const rapidjson::Value& key, int32_t maxKeyFrame, FxShakeKey& out) {
  FxJsonRead read(key);
  const int32_t frame = read.integer("index", true);
  // The clamp needs maxKeyFrame to be at least 0, which parseArchetype() checks before it gets
  // here. With a maxKeyFrame of 40, an index of 55 becomes 40 and -3 becomes 0.
  out.frame = std::clamp(frame, 0, maxKeyFrame);
  out.value = read.real("attributes");
  out.linear = read.boolean("isLineTween", true);
  if (!out.linear) {
    out.rx = read.real("RX");
    out.ry = read.real("RY");
    out.lx = read.real("LX");
    out.ly = read.real("LY");
  }
  return read.ok();
}

// Key frames are clipped to the effect, so the curve holds at most maxKeyFrame + 2 entries.
bool fxShakeCurve(EffectArchetype& effect, const rapidjson::Value& keys) {
  if (!keys.IsArray() || keys.Empty()) return false;
  auto& curve = effect.shakeCurve;
  FxShakeKey previous;
  if (!fxShakeReadKey(keys[0], effect.maxKeyFrame, previous)) return false;
  curve[previous.frame] = previous.value;
  // hx and hy carry the outgoing handle of the previous key into the next segment. A linear key
  // puts the handle on the key itself.
  float hx = previous.linear ? float(previous.frame) : float(previous.frame) + previous.rx;
  float hy = previous.linear ? previous.value : previous.value + previous.ry;
  for (rapidjson::SizeType i = 1; i < keys.Size(); ++i) {
    FxShakeKey key;
    if (!fxShakeReadKey(keys[i], effect.maxKeyFrame, key)) return false;
    const int32_t f0 = previous.frame, f1 = key.frame;
    // The later key of a pair decides the form of the segment between them.
    if (key.linear) {
      if (f1 > f0) {
        const float step = (key.value - previous.value) / static_cast<float>(f1 - f0);
        // One entry per frame, each built on the one before. From value 1 at frame 2 to value 3 at
        // frame 6 the step is 0.5, giving 1.5, 2, 2.5 and 3 for frames 3 to 6.
        for (int32_t k = f0 + 1; k <= f1; ++k) curve[k] = curve[k - 1] + step;
      }
      hx = float(f1);
      hy = key.value;
    } else {
      const float x0 = float(f0), y0 = previous.value;
      const float x2 = float(f1) + key.lx, y2 = key.value + key.ly;
      // Coefficients of a cubic Bezier curve in power form, with the two keys as end points and
      // (hx, hy) and (x2, y2) as control points. At t = 1 the terms add up to the later key.
      const float cx = 3.0f * (hx - x0), bx = 3.0f * (x2 - hx) - cx, ax = float(f1) - x0 - cx - bx;
      const float cy = 3.0f * (hy - y0), by = 3.0f * (y2 - hy) - cy, ay = key.value - y0 - cy - by;
      float t = 0.0f;
      for (int32_t x = f0 + 1; x <= f1; ++x) {
        // The curve is given by t, but the table needs a value per whole frame, so t is solved
        // from the x cubic, whose constant term is x0 - x, and then put into the y cubic. The t of
        // the previous frame is passed along.
        t = solveMotionParameter(ax, bx, cx, x0 - float(x), t);
        curve[x] = y0 + cy * t + by * t * t + ay * t * t * t;
      }
      hx = float(f1) + key.rx;
      hy = key.value + key.ry;
    }
    previous = key;
  }
  // Gives the frame after the last key a value of 0 for the shake to fall to: with the last key at
  // frame 40, entry 41 is 0.
  curve[previous.frame + 1] = 0.0f;
  return true;
}

// Builds the record class that fits the type string and sets `type` to match; other code casts
// records by that value, so the two must agree. An unknown type fails the whole effect.
bool fxEffectLayer(EffectArchetype& effect, const rapidjson::Value& element, bool checkFiles) {
  if (!element.IsObject()) return false;
  auto parent = element.FindMember("parentLayer");
  auto children = element.FindMember("childLayers");
  if (parent == element.MemberEnd() || !parent->value.IsObject() || children == element.MemberEnd()) return false;
  const rapidjson::Value& layer = parent->value;
  FxJsonRead read(layer);
  const std::string type = read.string("type", true);
  if (!read.ok()) return false;

  std::unique_ptr<LayerArchetype> record;
  if (type == FxEffect::getConstantString("ELayerTypeModel")) {
    auto mesh = std::make_unique<MeshLayerArchetype>();
    if (!FxLayer::parseModelAttributes(*mesh, layer, checkFiles)) return false;
    record = std::move(mesh);
    record->type = ELayerTypeModel;
  } else if (type == FxEffect::getConstantString("ELayerTypeGeometry")) {
    auto geometry = std::make_unique<GeometryLayerArchetype>();
    if (!FxLayer::parseGeometryAttributes(*geometry, layer)) return false;
    record = std::move(geometry);
    record->type = ELayerTypeGeometry;
  } else if (type == FxEffect::getConstantString("ELayerTypeParticle")) {
    auto particle = std::make_unique<ParticleLayerArchetype>();
    if (!FxLayer::parseParticleAttributes(*particle, layer, checkFiles)) return false;
    record = std::move(particle);
    record->type = ELayerTypeParticle;
  } else if (type == FxEffect::getConstantString("ELayerTypeHang")) {
    record = std::make_unique<LayerArchetype>();
    record->type = ELayerTypeHang;
  } else {
    return false;
  }
  // Taken before the move empties `record`. The object stays where it is on the heap, so the
  // reference holds even if the vector grows.
  LayerArchetype& added = *record;
  effect.layers.push_back(std::move(record));
  return FxLayer::parseBaseAttributes(added, layer, effect.maxKeyFrame) &&
         FxLayer::parseMotion(added, children->value, effect.maxKeyFrame);
}

}  // namespace

std::unique_ptr<EffectArchetype> FxEffect::parseEffectFile(const std::string& path, bool checkFiles) {
  const std::string text = FileUtils::getInstance()->getStringFromFile(path);
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (text.empty() || document.HasParseError()) {
    log("Parse effect json failed");
    return nullptr;
  }
  if (document.IsNull()) return nullptr;
  auto archetype = std::make_unique<EffectArchetype>();
  if (!parseArchetype(*archetype, document, checkFiles)) return nullptr;
  return archetype;
}

bool FxEffect::parseArchetype(EffectArchetype& effect, const rapidjson::Value& document, bool checkFiles) {
  FxJsonRead read(document);
  effect.maxKeyFrame = read.integer("maxKeyFrame", true);
  // Every motion table and the frame walk are sized by it.
  if (!read.ok() || effect.maxKeyFrame < 0 || effect.maxKeyFrame > kMaxEffectKeyFrame) return false;
  if (const rapidjson::Value* game = read.find("gameAttr")) {
    FxJsonRead gameRead(*game);
    if (!gameRead.ok()) return false;
    // The shake block may be absent, but once present it needs at least one valid key frame, or
    // the whole file is rejected.
    if (const rapidjson::Value* shake = gameRead.find("shake")) {
      FxJsonRead shakeRead(*shake);
      effect.blur = shakeRead.boolean("blur", true);
      effect.direction = shakeRead.boolean("direction", true);
      effect.shakeType = shakeRead.integer("type", true);
      effect.shakeStrength = shakeRead.real("shakeStrength");
      effect.blurStrength = shakeRead.real("blurStrength");
      const rapidjson::Value* keys = shakeRead.find("keyFrames");
      if (!shakeRead.ok() || !keys || !fxShakeCurve(effect, *keys)) return false;
    }
  }
  const rapidjson::Value* layers = read.find("layers");
  if (!layers || !layers->IsArray()) return false;
  for (const rapidjson::Value& element : layers->GetArray()) {
    if (!fxEffectLayer(effect, element, checkFiles)) return false;
  }
  return true;
}

}  // namespace gx::fx
