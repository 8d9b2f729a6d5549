// Effect geometry shapes: the shared cylinder strip and its key, refused edge
// counts, and plane corners and texture coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Mat4.h"
#include "fx/FxGeometryShapes.h"
#include "fx/FxTextureTransform.h"

namespace gx::test {
namespace {

TEST(FxGeometryShapesTest, CylinderStripIsCappedAtOneHundredSegments) {
  std::vector<fx::CylinderVertex> strip;
  ASSERT_TRUE(fx::buildCylinderStrip(150, false, &strip));
  ASSERT_EQ(strip.size(), 202u);
  EXPECT_EQ(fx::cylinderStripKey(150, false), fx::cylinderStripKey(100, false));
  EXPECT_EQ(fx::cylinderStripKey(150, false), 100);
  EXPECT_EQ(fx::cylinderStripKey(150, true), 1100);
  const float step = static_cast<float>(-6.283185307179586 / 100);
  for (int i : {0, 37, 100}) {
    const float theta = step * static_cast<float>(i);
    const fx::CylinderVertex& top = strip[static_cast<size_t>(2 * i)];
    const fx::CylinderVertex& bottom = strip[static_cast<size_t>(2 * i + 1)];
    EXPECT_EQ(top.u, static_cast<float>(i) / 100.0f) << i;
    EXPECT_EQ(top.v, 1.0f);
    EXPECT_EQ(top.angle, theta);
    EXPECT_EQ(top.heightScale, 1.0f);
    EXPECT_EQ(bottom.u, top.u);
    EXPECT_EQ(bottom.v, 0.0f);
    EXPECT_EQ(bottom.angle, theta);
    EXPECT_EQ(bottom.heightScale, 0.0f);
  }

  // The sphere mapping puts the top ring on a disc and the bottom one at its centre.
  ASSERT_TRUE(fx::buildCylinderStrip(4, true, &strip));
  ASSERT_EQ(strip.size(), 10u);
  EXPECT_NEAR(strip[2].u, 0.5f, 1e-6f);  // a quarter turn back: (0.5, 0)
  EXPECT_NEAR(strip[2].v, 0.0f, 1e-6f);
  EXPECT_NEAR(strip[3].u, 0.5f, 1e-6f);
  EXPECT_NEAR(strip[3].v, 0.49f, 1e-6f);
}

TEST(FxGeometryShapesTest, EdgesBelowOneMakeNoCylinder) {
  for (int edges : {0, -3}) {
    std::vector<fx::CylinderVertex> strip;
    EXPECT_FALSE(fx::buildCylinderStrip(edges, false, &strip)) << edges;
    EXPECT_TRUE(strip.empty());
    EXPECT_EQ(fx::cylinderSegments(edges), 0);
  }
  EXPECT_EQ(fx::cylinderSegments(1), 1);
}

TEST(FxGeometryShapesTest, PlaneCornersLieInTheLayerOrFaceTheCamera) {
  // Turned a quarter about y, scaled 2, moved to (5, 1, 0).
  Mat4 transform;
  Mat4::createTranslation(5, 1, 0, &transform);
  Mat4 turn;
  Mat4::createRotationAxisAngle(Vec3(0, 1, 0), 1.5707963267948966f, &turn);
  transform.multiply(turn);
  transform.scale(2, 2, 2);
  Vec3 corners[4];
  fx::placePlaneCorners(Mat4(), 2, 4, false, corners);
  EXPECT_EQ(corners[0], Vec3(-1, 0, 2));
  EXPECT_EQ(corners[1], Vec3(1, 0, 2));
  EXPECT_EQ(corners[2], Vec3(-1, 0, -2));
  EXPECT_EQ(corners[3], Vec3(1, 0, -2));
  // Facing the camera: the same size and centre, no turn, upright in xy.
  fx::placePlaneCorners(transform, 2, 4, true, corners);
  const Vec3 expected[] = {{3, -3, 0}, {7, -3, 0}, {3, 5, 0}, {7, 5, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5f) << i;
    EXPECT_NEAR(corners[i].z, expected[i].z, 1e-5f) << i;
  }
  fx::placePlaneCorners(transform, 2, 4, false, corners);
  EXPECT_NEAR(corners[0].x, 5 + 4.0f, 1e-5f);  // local (-1, 0, 2) turned to (2, 0, 1), doubled
  EXPECT_NEAR(corners[0].z, 2.0f, 1e-5f);
}

TEST(FxGeometryShapesTest, PlaneTextureCoordinatesFollowTheMap) {
  fx::TextureTransform map;  // (0, 1) origin, v flipped
  float uv[4][2];
  fx::planeTexCoords(map, uv);
  const float expected[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(uv[i][0], expected[i][0]) << i;
    EXPECT_EQ(uv[i][1], expected[i][1]) << i;
  }
}

}  // namespace
}  // namespace gx::test
