// Cylinders on llvmpipe: a cone seen along its axis covers a disc, half of it with
// circumference 0.5 from a motion, and shows from behind whatever `doubleFace` says.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>

#include "fx/FxGeometry.h"
#include "renderer/ImageFixtures.h"
#include "FxParticleLayerFixture.h"

namespace gx::test {
namespace {

using fx::GeometryLayerArchetype;

class FxGeometryPixelTest : public FxParticleLayerTest {
 protected:
  // Draws a cone (apex at the centre, rim of radius 20 towards or away from the
  // viewer) and tells whether the points 10 above and 10 below the centre are lit.
  std::pair<bool, bool> drawCone(float turn, float circumference) {
    Bytes white;
    for (int i = 0; i < 16; ++i) white.insert(white.end(), {255, 255, 255, 255});
    const Bytes png = encodePNG(4, 4, 6, 8, white);
    dir.write("EffectSystem/Texture/white.png", std::string(png.begin(), png.end()));
    FileUtils::getInstance()->purgeCachedEntries();

    effectArchetype.layers.clear();
    auto& record = addLayer<GeometryLayerArchetype>("cone", fx::ELayerTypeGeometry);
    record.geometryType = GeometryLayerArchetype::kCylinder;
    record.edges = 64;
    record.upRadius = 20;
    record.downRadius = 0;
    record.height = 20;
    record.rotation[0] = turn;
    record.material.texture = "EffectSystem/Texture/white.png";
    record.material.doubleFace = false;
    record.material.depthTest = false;
    if (circumference != 1) {
      fx::MotionArchetype motion;
      motion.type = 19;  // "Circumference"
      motion.values.assign(4, circumference);
      motion.lastKeyIndex = 3;
      record.motions.push_back(motion);
    }
    play();
    effect->update(1 / 30.0f);

    Mat4 view;
    Mat4::createScale(2.0f / 64, 2.0f / 64, 2.0f / 64, &view);
    view.m[12] = -1;
    view.m[13] = -1;
    Mat4 centre = view;
    centre.translate(32, 32, 0);
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    director->loadProjectionIdentityMatrix(0);
    effect->getRootLayer()->visit(director->getRenderer(), centre, Node::FLAGS_TRANSFORM_DIRTY);
    effect->getBatchRenderer()->draw(director->getRenderer(), view, Vec4(1, 1, 1, 1));
    director->getRenderer()->render();
    return {context.pixel(32, 42).r > 128, context.pixel(32, 22).r > 128};
  }
};

TEST_F(FxGeometryPixelTest, ACylinderShowsBothFacesAndHalfItsCircumference) {
  for (float turn : {90.0f, -90.0f}) {  // rim towards the viewer, then away (from behind)
    const auto full = drawCone(turn, 1);
    EXPECT_TRUE(full.first) << turn;
    EXPECT_TRUE(full.second) << turn;
    const auto half = drawCone(turn, 0.5f);
    EXPECT_NE(half.first, half.second) << turn;
    EXPECT_EQ(context.pixel(32, 10).r, 0);  // outside the rim
  }
}

}  // namespace
}  // namespace gx::test
