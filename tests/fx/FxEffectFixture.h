/*
 * Lets a derived test put files into a folder of its own and have the engine read them back by
 * relative name. SetUp routes lookups there, write drops files in, and writeConstants supplies the
 * constants text built from the name list. Loading the constants is left to the derived test,
 * which must write them first.
 */
#pragma once
// Effect description tests: a temp folder as the only search path, holding our
// constants file (every constant's value is its name); the stores are emptied after.
#include <gtest/gtest.h>

#include <string>

#include "fx/FxEffect.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace gx::test {

inline const char* const kFxConstantNames[] = {
    "ELayerTypeHang", "ELayerTypeGeometry", "ELayerTypeModel", "ELayerTypeParticle",
    "BLEND_NONE", "BLEND_ADDITIVE", "BLEND_COLOR", "BLEND_SCREEN", "BLEND_ALPHA0", "BLEND_ALPHA1",
    "BLEND_ALPHA2", "BLEND_ALPHA3", "BLEND_LIGHT", "BLEND_OVERLAYER", "BLEND_MASKED",
    "PLAYMODE_CIRCLE", "particleType0", "particleType2", "particleType3",
    "particleFaceDirection1", "particleFaceDirection2", "particleFaceDirection3", "particleFaceDirection4",
    "particleFaceDirection5", "particleFaceDirection6", "particleFaceDirection7", "particleFaceDirection8",
    "emitterShapeChoose0", "emitterShapeChoose1", "emitterShapeChoose3", "emitterShapeChoose4", "emitterShapeChoose5",
    "emitTime0", "emitTime1", "emitTime2", "emmitCount",
    "emitterPosType0", "emitterPosType1", "emitterPosType2", "emitterPosType3", "emitterPosType4", "emitterPosType5",
    "axixType0", "axixType1", "axixType2", "axixType3", "axixType4", "axixType5",
    "useColorType0", "forceCycle2", "roationType1", "roationType2", "roationType3", "GROWTHTOFADE"};

// The number entry opens the object, so each name can follow with a leading comma and the text
// stays valid JSON.
inline std::string fxConstantsJson() {
  std::string json = "{\"numberConstant\": 5";
  for (const char* name : kFxConstantNames) json += std::string(",\"") + name + "\":\"" + name + "\"";
  return json + "}";
}

class FxEffectTest : public ::testing::Test {
 protected:
  // Purges beforehand too, so archetypes kept by an earlier test in the same process cannot turn
  // up here.
  void SetUp() override {
    fx::FxEffect::purgeArchetypes();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
  }
  void TearDown() override {
    fx::FxEffect::purgeArchetypes();
    FileUtils::destroyInstance();
  }
  void writeConstants() { write("EffectSystem/Common/EffectDunConst.json", fxConstantsJson()); }
  // Drops cached lookups after writing, so a name that was looked up before its file existed is
  // searched for again.
  std::string write(const std::string& relative, const std::string& bytes) {
    dir.write(relative, bytes);
    FileUtils::getInstance()->purgeCachedEntries();
    return relative;
  }

  TempDir dir;
};

}  // namespace gx::test
