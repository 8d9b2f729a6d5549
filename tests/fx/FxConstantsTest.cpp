/*
 * Checks that string constants read as empty until a constants file has been parsed, and that a
 * failed parse is not remembered, so a later request reads the file again.
 */
#include <gtest/gtest.h>

#include "FxEffectFixture.h"

namespace gx::test {
namespace {

using fx::FxEffect;

TEST_F(FxEffectTest, ConstantsReadEmptyUntilLoaded) {
  writeConstants();
  EXPECT_EQ(FxEffect::getConstantString("ELayerTypeModel"), "");
  FxEffect::loadConstants();
  EXPECT_EQ(FxEffect::getConstantString("ELayerTypeModel"), "ELayerTypeModel");
  EXPECT_EQ(FxEffect::getConstantString("BLEND_MASKED"), "BLEND_MASKED");
  EXPECT_EQ(FxEffect::getConstantString("numberConstant"), "");  // not a string
  EXPECT_EQ(FxEffect::getConstantString("noSuchConstant"), "");
}

TEST_F(FxEffectTest, MissingOrBadConstantsFileIsTriedAgainAtTheNextRequest) {
  ::testing::internal::CaptureStdout();
  FxEffect::loadConstants();
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("JsonConst Parse json failed"), std::string::npos);
  EXPECT_EQ(FxEffect::getConstantString("emitTime1"), "");

  write("EffectSystem/Common/EffectDunConst.json", "{\"emitTime1\": ");
  ::testing::internal::CaptureStdout();
  // The particle file is not the point here: requesting one loads the constants first when none
  // are loaded, so the cut-off JSON is reported.
  FxEffect::getParticleArchetype("EffectSystem/Particle/none.json", false);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("JsonConst Parse json failed"), std::string::npos);

  writeConstants();
  FxEffect::getParticleArchetype("EffectSystem/Particle/none.json", false);
  EXPECT_EQ(FxEffect::getConstantString("emitTime1"), "emitTime1");
}

}  // namespace
}  // namespace gx::test
