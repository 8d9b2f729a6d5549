// A cold effect request: a 20-layer effect with 60 motions over 300 frames and one
// particle description, parsed, baked and stored; against rapidjson's parse of the
// same files (and the constants file the request loads) plus a walk reading every
// member (target: within 3x). The curved variant shows the cost of solving the
// curve parameter per frame, and the bake alone gives its share.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxMotionArchetype.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kBenchFxLayers = 20;
constexpr int kBenchFxMotionsPerLayer = 3;
constexpr int kBenchFxFrames = 300;

// benchFxRoot writes these into the constants file with each name as its own value. The effect and
// particle texts below take their type, blend and emitter names from this list, so a new one used
// there belongs here too.
const char* const kBenchFxConstants[] = {"ELayerTypeHang", "ELayerTypeGeometry", "ELayerTypeModel", "ELayerTypeParticle",
                                         "BLEND_NONE", "BLEND_ADDITIVE", "emitTime2", "emitterShapeChoose1", "axixType2",
                                         "emitterPosType4", "useColorType0"};

// Builds one motion of seven keys, at frames 0, 50, 100 and so on to 300, with values cycling
// through 0, 1.5 and 3. The RX to LY members are written in both variants, so the linear and
// curved files differ only in the isLineTween flag and their parse work stays comparable.
std::string benchFxMotion(const char* type, bool curved) {
  std::string keys;
  for (int k = 0; k <= 6; ++k) {
    // Multiplying before dividing keeps the last key on the last frame even for a frame count that
    // 6 doesn't divide: k = 6 gives 6 * 300 / 6 = 300.
    keys += std::string(k ? "," : "") + "{\"index\":" + std::to_string(k * kBenchFxFrames / 6) +
            ",\"attributes\":" + std::to_string((k % 3) * 1.5) + ",\"isLineTween\":" + (curved ? "false" : "true") +
            ",\"RX\":10,\"RY\":0.5,\"LX\":-10,\"LY\":-0.5}";
  }
  return std::string("{\"type\":\"") + type + "\",\"frameBlock\":{\"keyFrames\":[" + keys + "]}}";
}

// Layer 0 is the particle layer, the ten odd layers are cylinders, and the other nine even ones
// are of type ELayerTypeHang with no special attributes. Each pairs a parentLayer object with a
// childLayers array that holds its motions.
std::string benchFxEffect(bool curved) {
  static const char* const kTypes[] = {"X", "ScaleXYZ", "Alpha"};
  std::string layers;
  for (int l = 0; l < kBenchFxLayers; ++l) {
    std::string parent = "\"uid\":\"layer" + std::to_string(l) + "\",\"hangObjId\":\"\"," +
                         "\"baseLayerAttributes\":[{\"name\":\"X\",\"value\":1},{\"name\":\"ScaleX\",\"value\":2}],"
                         "\"frameBlock\":{\"keyFrames\":[{\"index\":0,\"attributes\":1},{\"index\":250,\"attributes\":0}]},"
                         "\"blendType\":\"BLEND_ADDITIVE\",\"isDepthWrite\":false,\"materialIsDblFace\":true,"
                         "\"materialUrl\":\"glow.png\",\"materialAlpha\":1,\"materialBright\":1,";
    if (l == 0) {
      parent += "\"type\":\"ELayerTypeParticle\",\"layerSpecialAttribute\":{\"particleName\":\"spark.json\"}";
    } else if (l % 2) {
      parent += "\"type\":\"ELayerTypeGeometry\",\"layerSpecialAttribute\":{\"geometryType\":\"Cylinder\","
                "\"upRadius\":1,\"downRadius\":2,\"height\":3,\"edges\":16,\"isSphereTexture\":false}";
    } else {
      parent += "\"type\":\"ELayerTypeHang\"";
    }
    std::string motions;
    // The motion index also picks the name from kTypes, so kBenchFxMotionsPerLayer can't go above
    // 3 unless kTypes grows with it.
    for (int m = 0; m < kBenchFxMotionsPerLayer; ++m) motions += (m ? "," : "") + benchFxMotion(kTypes[m], curved);
    layers += (l ? "," : "") + std::string("{\"parentLayer\":{") + parent + "},\"childLayers\":[" + motions + "]}";
  }
  return "{\"maxKeyFrame\":" + std::to_string(kBenchFxFrames) +
         ",\"gameAttr\":{\"shake\":{\"blur\":false,\"direction\":true,\"type\":1,\"shakeStrength\":2,\"keyFrames\":["
         "{\"index\":0,\"attributes\":0,\"isLineTween\":true},{\"index\":30,\"attributes\":3,\"isLineTween\":true}]}},"
         "\"layers\":[" + layers + "]}";
}

// Five values here, such as emitTime2 and emitterPosType4, are names from kBenchFxConstants, so
// the constants file defines them. Layer 0 of the effect refers to this text by the file name
// spark.json.
const char* const kBenchFxParticle =
    R"({"formation":"emitterShapeChoose1","emitter_rad":2,"emitType":"emitTime2","emitCountType":"rate","birth_rate":2,
        "life":30,"life_variation":10,"emitPlace":"emitterPosType4","motionType":"axixType2","direction_vector_y":1,
        "speed":3,"isUseAnimationColor":true,"useColorType":"useColorType0","useColorMixer":"16711680;4278190335",
        "isUseAnimationAlpha":false,"frictionEnabled":false,"useForce":false,"useLixinForce":false,
        "isUseAutoRoation":false,"randomValue":11})";

void benchFxWrite(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

// The static initialiser runs on the first call only: it writes the four files and points
// FileUtils at their folder. Both file-reading benchmarks call this before their timed loops, so
// no file writing is measured.
const std::string& benchFxRoot() {
  static const std::string root = [] {
    const std::string dir = (std::filesystem::temp_directory_path() / "bench_fx_parse").string() + "/";
    // A first member lets every later entry start with a comma; the closing brace is added when
    // the text is written.
    std::string constants = "{\"n\":1";
    for (const char* name : kBenchFxConstants) constants += std::string(",\"") + name + "\":\"" + name + "\"";
    benchFxWrite(dir + "EffectSystem/Common/EffectDunConst.json", constants + "}");
    benchFxWrite(dir + "EffectSystem/Particle/spark.json", kBenchFxParticle);
    benchFxWrite(dir + "EffectSystem/linear.json", benchFxEffect(false));
    benchFxWrite(dir + "EffectSystem/curved.json", benchFxEffect(true));
    gx::FileUtils::getInstance()->setSearchPaths({dir});
    return dir;
  }();
  return root;
}

void BM_FxColdArchetype(benchmark::State& state, const char* path) {
  benchFxRoot();
  for (auto _ : state) {
    // Without this purge a later iteration could be served from the archetypes stored by an
    // earlier one. Its cost, freeing the previous result, falls inside the timing.
    gx::fx::FxEffect::purgeArchetypes();
    const gx::fx::EffectArchetype* effect = gx::fx::FxEffect::getArchetype(path, true);
    if (!effect) state.SkipWithError("effect failed");
    benchmark::DoNotOptimize(effect);
  }
  gx::fx::FxEffect::purgeArchetypes();
}

// Recurses into every object and array and adds up name lengths, string lengths and numbers, so
// each value is really read. The total has no meaning of its own: {"a":[1,true]} gives 1 + (1 + 1)
// = 3, while false and null add 0.
double benchFxWalk(const rapidjson::Value& value) {
  switch (value.GetType()) {
    case rapidjson::kObjectType: {
      double sum = 0;
      for (const auto& member : value.GetObject()) sum += member.name.GetStringLength() + benchFxWalk(member.value);
      return sum;
    }
    case rapidjson::kArrayType: {
      double sum = 0;
      for (const auto& element : value.GetArray()) sum += benchFxWalk(element);
      return sum;
    }
    case rapidjson::kStringType:
      return value.GetStringLength();
    case rapidjson::kNumberType:
      return value.GetDouble();
    case rapidjson::kTrueType:
      return 1;
    default:
      return 0;
  }
}

void BM_FxParseAndWalkBaseline(benchmark::State& state, const char* path) {
  benchFxRoot();
  const char* const files[] = {"EffectSystem/Common/EffectDunConst.json", "EffectSystem/Particle/spark.json", path};
  for (auto _ : state) {
    double sum = 0;
    for (const char* file : files) {
      const std::string text = gx::FileUtils::getInstance()->getStringFromFile(file);
      rapidjson::Document document;
      document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
      sum += benchFxWalk(document);
    }
    benchmark::DoNotOptimize(sum);
  }
}

// The bake alone: every motion of the curved effect from an already parsed document.
void BM_FxBakeCurvedMotions(benchmark::State& state) {
  const std::string text = benchFxEffect(true);
  rapidjson::Document document;
  document.Parse(text.c_str());
  for (auto _ : state) {
    for (const auto& layer : document["layers"].GetArray()) {
      for (const auto& motion : layer["childLayers"].GetArray()) {
        // A fresh object for each motion, so allocating its values is part of the bake's time; one
        // pass makes 20 * 3 = 60 bakes.
        gx::fx::MotionArchetype baked;
        baked.parse(motion, kBenchFxFrames);
        benchmark::DoNotOptimize(baked.values.data());
      }
    }
  }
}

}  // namespace

// The captured paths must match the names benchFxRoot writes, relative to its folder.
BENCHMARK_CAPTURE(BM_FxColdArchetype, linear, "EffectSystem/linear.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FxParseAndWalkBaseline, linear, "EffectSystem/linear.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FxColdArchetype, curved, "EffectSystem/curved.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FxParseAndWalkBaseline, curved, "EffectSystem/curved.json")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FxBakeCurvedMotions)->Unit(benchmark::kMicrosecond);

