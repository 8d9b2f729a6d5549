// Feeds downloaded-file bytes to the effect and particle description parsers. The
// first byte picks the parser and the file check; the rest is the JSON text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "FuzzSeedFolder.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "platform/FileUtils.h"

namespace {

// Each listed name becomes a string member whose value is the name itself, as in
// "BLEND_NONE":"BLEND_NONE", so a looked-up constant yields its own key.
std::string fuzzFxConstants() {
  static const char* const names[] = {
      "ELayerTypeHang", "ELayerTypeGeometry", "ELayerTypeModel", "ELayerTypeParticle", "BLEND_NONE", "BLEND_ADDITIVE",
      "BLEND_ALPHA3", "BLEND_MASKED", "PLAYMODE_CIRCLE", "particleType0", "particleType2", "particleType3",
      "particleFaceDirection1", "particleFaceDirection2", "emitterShapeChoose0", "emitterShapeChoose1",
      "emitterShapeChoose3", "emitterShapeChoose4", "emitterShapeChoose5", "emitTime0", "emitTime1", "emitTime2",
      "emmitCount", "emitterPosType0", "emitterPosType3", "axixType1", "axixType2", "axixType5", "useColorType0",
      "forceCycle2", "roationType1", "roationType3", "GROWTHTOFADE"};
  // Starting with a numeric member lets the loop put a comma before each name without a special
  // case for the first.
  std::string json = "{\"n\":1";
  for (const char* name : names) json += std::string(",\"") + name + "\":\"" + name + "\"";
  return json + "}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string folder = fuzzseeds::temporaryFolder("fuzz_fx_");
  // Without a folder the target still runs, but with no constants file written and the search
  // paths left as they were.
  if (folder.empty()) return 0;
  const std::string root = folder + "/";
  std::error_code error;
  // fopen creates no directories, so the path must exist first. A failure here does not throw; the
  // fopen below then returns null and the write is skipped.
  std::filesystem::create_directories(root + "EffectSystem/Common", error);
  if (FILE* file = std::fopen((root + "EffectSystem/Common/EffectDunConst.json").c_str(), "wb")) {
    const std::string text = fuzzFxConstants();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  gx::FileUtils::getInstance()->setSearchPaths({root});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Only the two low bits count: 3 means particle with file checks, 2 effect with them, 4 effect
  // without.
  const bool particle = data[0] & 1, checkFiles = data[0] & 2;
  rapidjson::Document document;
  // The iterative parser keeps nesting off the call stack, so deeply nested input cannot overflow
  // it. The explicit length matters because the bytes have no terminator; a one-byte input is
  // empty text and ends at the error check.
  document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data + 1), size - 1);
  if (document.HasParseError()) return 0;
  gx::fx::FxEffect::loadConstants();
  if (particle) {
    gx::fx::ParticleArchetype archetype;
    gx::fx::ParticleArchetype::parse(archetype, document, checkFiles);
  } else {
    gx::fx::EffectArchetype archetype;
    gx::fx::FxEffect::parseArchetype(archetype, document, checkFiles);
  }
  // Random tables are kept per seed for the life of the process: drop them.
  gx::fx::FxEffect::purgeArchetypes();
  return 0;
}
