// Skinned-model settings: the fresh values and the light tables' index range.
#include <gtest/gtest.h>

#include "fx/SkinSetting.h"

namespace gx::test {
namespace {

// Checks the static skin settings in one test that reads the starting values before it changes
// anything, since a value set earlier in the same process would still be there; vectors are
// compared exactly, component by component.
bool sameVec3(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(SkinSettingTest, FreshValuesAndLightIndexRange) {
  EXPECT_EQ(5204, SkinSetting::getVersion());
  EXPECT_EQ(30, SkinSetting::getFrameRate());
  EXPECT_TRUE(SkinSetting::isShadowEnabled());
  EXPECT_FLOAT_EQ(160.0f, SkinSetting::getShadowParam1());
  EXPECT_FLOAT_EQ(0.5f, SkinSetting::getShadowParam2());
  const SkinSetting::ShadowColor& c = SkinSetting::getShadowColor();
  EXPECT_EQ(0.0f, c.r);
  EXPECT_EQ(0.0f, c.g);
  EXPECT_EQ(0.0f, c.b);
  EXPECT_FLOAT_EQ(0.3f, c.a);
  EXPECT_EQ("/skin", SkinSetting::getMeshFileName());
  EXPECT_EQ("EffectSystem/Texture/", SkinSetting::getFlowResourcePath());
  EXPECT_TRUE(SkinSetting::getPreloadActionNames().empty());
  EXPECT_TRUE(sameVec3(Vec3(0, 0, 1), SkinSetting::getLightDirection(1)));
  EXPECT_TRUE(sameVec3(Vec3(1, 0, 0), SkinSetting::getLightColor(3)));
  EXPECT_EQ(2.0f, SkinSetting::getLightPower(2));

  // There is no light 0 nor 4: they read zero and setting them changes nothing.
  for (int index : {0, 4}) {
    // 0 and 4 lie just outside the valid range 1 to 3. The values written are not zero, so a write
    // that was stored would show up in the reads below.
    SkinSetting::setLightDirection(index, Vec3(5, 5, 5));
    SkinSetting::setLightColor(index, Vec3(5, 5, 5));
    SkinSetting::setLightPower(index, 9.0f);
    EXPECT_TRUE(sameVec3(Vec3(0, 0, 0), SkinSetting::getLightDirection(index))) << index;
    EXPECT_TRUE(sameVec3(Vec3(0, 0, 0), SkinSetting::getLightColor(index))) << index;
    EXPECT_EQ(0.0f, SkinSetting::getLightPower(index)) << index;
  }
  // Reads the valid lights again, in case an out-of-range write landed on a neighbour.
  for (int index : {1, 2, 3}) EXPECT_EQ(2.0f, SkinSetting::getLightPower(index));
  EXPECT_TRUE(sameVec3(Vec3(0, 1, 0), SkinSetting::getLightDirection(2)));

  // Handing the stored list back to its setter keeps it.
  SkinSetting::setPreloadActionNames({"idle", "walk"});
  // The setter may be handed its own stored list, so it must not empty that list before copying.
  SkinSetting::setPreloadActionNames(SkinSetting::getPreloadActionNames());
  EXPECT_EQ((std::vector<std::string>{"idle", "walk"}), SkinSetting::getPreloadActionNames());
  SkinSetting::setPreloadActionNames({});
}

}  // namespace
}  // namespace gx::test
