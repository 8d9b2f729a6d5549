// Texture coordinate transforms: default axes, rotation, scrolling, mask offsets and
// order switch, and where the scrolling size comes from.
#include <gtest/gtest.h>

#include <cmath>

#include "FxRuntimeFixture.h"
#include "fx/FxMotion.h"
#include "fx/FxTextureTransform.h"
#include "support/FakeMissingResources.h"

namespace gx::test {
namespace {

using fx::TextureTransform;

void expectVec(const Vec2& expected, const Vec2& actual, const char* what) {
  EXPECT_NEAR(expected.x, actual.x, 1e-5f) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-5f) << what;
}

TEST(FxTextureTransformTest, DefaultsRotationScrollAndMask) {
  fx::MaterialArchetype material;
  TextureTransform t;
  fx::buildTextureTransform(t, material, nullptr);
  expectVec(Vec2(1, 0), t.uAxis, "u axis");
  expectVec(Vec2(0, -1), t.vAxis, "v axis");
  expectVec(Vec2(0, 1), t.origin, "origin");
  expectVec(Vec2(1, 0), t.map(1, 1), "T(1, 1)");
  EXPECT_FALSE(t.scrolls);

  // The corner (0, 0) of the image lands at (1, 0); T flips v, so it is T(0, 1).
  material.uvRotate = static_cast<float>(M_PI / 2);
  fx::buildTextureTransform(t, material, nullptr);
  expectVec(Vec2(1, 0), t.map(0, 1), "rotated corner");

  material = fx::MaterialArchetype();
  material.vSpeed = 2;
  fx::buildTextureTransform(t, material, nullptr);
  EXPECT_TRUE(t.scrolls);
  fx::advance(t, 4);
  expectVec(Vec2(0.46875f, 1), t.origin, "scrolled origin");
  // Rebuilt from motion values, the scroll time stays; without them it restarts.
  fx::AnimatedValues values;
  fx::buildTextureTransform(t, material, &values);
  EXPECT_EQ(4.0f, t.elapsed);
  fx::buildTextureTransform(t, material, nullptr);
  EXPECT_EQ(0.0f, t.elapsed);

  material = fx::MaterialArchetype();
  material.maskU = 0.25f;
  material.maskV = 0.25f;
  fx::buildMaskTransform(t, material, nullptr);
  expectVec(Vec2(1, 0), t.uAxis, "mask u axis");
  expectVec(Vec2(0, -1), t.vAxis, "mask v axis");
  expectVec(Vec2(0.25f, 0.75f), t.origin, "mask origin");
}

TEST(FxTextureTransformTest, MaskOrderSwitch) {
  // Scale 1/2 about a 90 degree turn with an offset: the order decides the origin.
  fx::MaterialArchetype material;
  material.maskU = 0.5f;
  material.maskRotation = static_cast<float>(M_PI / 2);
  fx::AnimatedValues values;
  values.maskUVScaleX = 1;  // scale 1 / (1 + 1)
  TextureTransform rotateFirst, offsetFirst;
  fx::buildMaskTransform(rotateFirst, material, &values);
  fx::FxEffect::setMaskTransformMode(true);
  fx::buildMaskTransform(offsetFirst, material, &values);
  fx::FxEffect::setMaskTransformMode(false);
  EXPECT_FALSE(rotateFirst.offsetFirst);
  EXPECT_TRUE(offsetFirst.offsetFirst);
  // Rotate first: P(0, 1) = (R(-0.5, 0.5) + 0.5) * (0.5, 1) + (0.5, 0) = (0.5, 0).
  expectVec(Vec2(0.5f, 0), rotateFirst.origin, "rotate, then scale and offset");
  // Offset first: P(0, 1) = R((-0.5, 0.5) * (0.5, 1) + (0.5, 0)) + 0.5 = (0, 0.75).
  expectVec(Vec2(0, 0.75f), offsetFirst.origin, "scale and offset, then rotate");
}

class FxTextureSizeTest : public FxRuntimeTest {};

TEST_F(FxTextureSizeTest, FromTheFileListElseTheTextureElse256) {
  writePng("EffectSystem/Texture/a.png", 32, 16, 255, 255, 255, 255);
  {
    FakeMissingResources resources;
    resources.imageSizes["EffectSystem/Texture/a.png"] = Size(128, 64);
    expectVec(Vec2(128, 64), fx::effectTextureSize("EffectSystem/Texture/a.png"), "listed");
  }
  expectVec(Vec2(32, 16), fx::effectTextureSize("EffectSystem/Texture/a.png"), "texture");
  expectVec(Vec2(256, 256), fx::effectTextureSize("EffectSystem/Texture/none.png"), "missing");
  expectVec(Vec2(256, 256), fx::effectTextureSize(""), "no texture");

  // The size scrolls are measured in: v speed 2 over 4 s on 32 pixels.
  fx::MaterialArchetype material;
  material.texture = "EffectSystem/Texture/a.png";
  material.vSpeed = 2;
  TextureTransform t;
  fx::buildTextureTransform(t, material, nullptr);
  fx::advance(t, 1);
  EXPECT_NEAR(30.0f / 32 - std::trunc(30.0f / 32), t.origin.x, 1e-5f);
}

}  // namespace
}  // namespace gx::test
