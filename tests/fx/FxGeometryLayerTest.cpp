// Geometry layers in an effect: shared cylinder strips, layers without a shape,
// planes' alpha, corners and shared buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "fx/FxGeometry.h"
#include "renderer/VertexBuffer.h"
#include "FxParticleLayerFixture.h"

namespace gx::test {
namespace {

using fx::GeometryLayerArchetype;

class FxGeometryLayerTest : public FxParticleLayerTest {
 protected:
  // Every shape gets the same sizes, whether its type uses them or not; the returned reference
  // lets a test change single fields, which it must do before play() builds the layers.
  GeometryLayerArchetype& addGeometry(const std::string& name, int32_t geometryType, const std::string& hang = "") {
    auto& record = addLayer<GeometryLayerArchetype>(name, fx::ELayerTypeGeometry);
    record.geometryType = geometryType;
    record.hangObjId = hang;
    record.width = 4;
    record.length = 2;
    record.height = 3;
    record.upRadius = 2;
    record.downRadius = 1;
    record.edges = 8;
    return record;
  }
  // Null both when the layer is missing and when its shape is absent or of another type, so
  // callers check the pointer before using it.
  template <class T>
  T* geometry(const std::string& name) {
    // The this-> is needed because the new local variable hides the method of the same name.
    auto* layer = this->layer<fx::GeometryLayer>(name);
    return layer ? dynamic_cast<T*>(layer->getGeometry()) : nullptr;
  }
};

// 150 edges are cut to 100 segments, so "wide" and "hundred" end up on one strip. It has 202
// vertices: a top and a bottom one at each of 101 positions, as the closing position is stored
// again.
TEST_F(FxGeometryLayerTest, CylinderStripsAreSharedByTheirCappedSegmentCountAndMapping) {
  addGeometry("wide", GeometryLayerArchetype::kCylinder).edges = 150;
  addGeometry("hundred", GeometryLayerArchetype::kCylinder).edges = 100;
  auto& sphere = addGeometry("sphere", GeometryLayerArchetype::kCylinder);
  sphere.edges = 100;
  sphere.isSphereTexture = true;
  play();
  auto* wide = geometry<fx::GeometryCylinder>("wide");
  auto* hundred = geometry<fx::GeometryCylinder>("hundred");
  auto* mapped = geometry<fx::GeometryCylinder>("sphere");
  ASSERT_TRUE(wide && hundred && mapped);
  EXPECT_EQ(wide->getSegments(), 100);
  ASSERT_NE(wide->getVertexBuffer(), nullptr);
  EXPECT_EQ(wide->getVertexBuffer()->getVertexNumber(), 202);
  EXPECT_EQ(wide->getVertexBuffer(), hundred->getVertexBuffer());
  // The key is the capped segment count, with 1000 added for the sphere mapping. That gives 100
  // and 1100, so the two mappings never share a strip despite equal edges.
  EXPECT_EQ(fx::GeometryCylinder::sharedBuffer(100), wide->getVertexBuffer());
  EXPECT_EQ(fx::GeometryCylinder::sharedBuffer(1100), mapped->getVertexBuffer());
  EXPECT_NE(mapped->getVertexBuffer(), wide->getVertexBuffer());

  // After a teardown the strips are made again.
  fx::GeometryCylinder::purgeSharedBuffers();
  // The purge empties the lookup, so the key finds nothing until the next play() builds the strip
  // anew.
  EXPECT_EQ(fx::GeometryCylinder::sharedBuffer(100), nullptr);
  play();
  EXPECT_NE(fx::GeometryCylinder::sharedBuffer(100), nullptr);
  EXPECT_EQ(geometry<fx::GeometryCylinder>("wide")->getVertexBuffer(), fx::GeometryCylinder::sharedBuffer(100));
}

// A crossed plane and a cylinder with less than one edge get no geometry, yet the layer itself
// must exist: the child hangs on it and would not be drawn if the parent were dropped. An edge
// count of 0.5 is refused like 0 and -3.
TEST_F(FxGeometryLayerTest, LayersWithoutAShapeStillCarryTheirChildren) {
  struct Case {
    int32_t type;
    float edges;
  } cases[] = {{GeometryLayerArchetype::kCrossPlane, 8}, {GeometryLayerArchetype::kCylinder, 0},
               {GeometryLayerArchetype::kCylinder, -3}, {GeometryLayerArchetype::kCylinder, 0.5f}};
  for (const Case& c : cases) {
    // Each round starts with just its own parent and child.
    effectArchetype.layers.clear();
    addGeometry("parent", c.type).edges = c.edges;
    addGeometry("child", GeometryLayerArchetype::kPlane, "parent");
    play();
    auto* parent = layer<fx::GeometryLayer>("parent");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->getGeometry(), nullptr) << c.type << " " << c.edges;
    auto* child = geometry<fx::GeometryPlane>("child");
    ASSERT_NE(child, nullptr);
    frame();
    EXPECT_EQ(child->getBuffer()->getQuadDrawNum(), 1) << c.type << " " << c.edges;
    // Lets go of this round's effect and empties the pool before the next round clears the layer
    // records.
    effect = nullptr;
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
}

// The material starts at alpha 0 and the motion holds 0 for keys 0 to 3, then 0.25 for keys 4 to
// 7. While nothing shows, the plane neither places its corners nor adds a quad; six frames in, the
// motion has reached 0.25 and both happen.
TEST_F(FxGeometryLayerTest, AnInvisiblePlaneWaitsForAnAlphaMotion) {
  auto& record = addGeometry("plane", GeometryLayerArchetype::kPlane);
  record.material.alpha = 0;
  record.material.bright = 2;
  record.material.colorOffset[1] = 0.5f;
  fx::MotionArchetype alpha;
  alpha.type = 10;  // "Alpha"
  alpha.values = {0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f};
  alpha.lastKeyIndex = 7;
  record.motions.push_back(alpha);
  play();
  auto* plane = geometry<fx::GeometryPlane>("plane");
  ASSERT_NE(plane, nullptr);
  frame();
  frame();
  EXPECT_LT(plane->getAlpha(), 0.01f);
  EXPECT_EQ(plane->getCornerUpdates(), 0);
  EXPECT_EQ(plane->getBuffer()->getQuadDrawNum(), 0);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(plane->getAlpha(), 0.25f);
  EXPECT_GE(plane->getCornerUpdates(), 1);  // placed once it shows
  EXPECT_EQ(plane->getBuffer()->getQuadDrawNum(), 1);
  // Colour is multiplied by brightness and alpha: red and blue are 1 * 2 * 0.25 = 0.5, green is
  // 0.5 * 2 * 0.25 = 0.25, and alpha stays 0.25.
  const float* colour = plane->getQuad()[3].colour;
  EXPECT_EQ(std::vector<float>(colour, colour + 4), (std::vector<float>{0.5f, 0.25f, 0.5f, 0.25f}));
}

TEST_F(FxGeometryLayerTest, PlaneCornersIgnoreTheRotationAxisAndFaceTheCameraWhenAsked) {
  addGeometry("plain", GeometryLayerArchetype::kPlane).material.vboType = 1;
  auto& turned = addGeometry("turned", GeometryLayerArchetype::kPlane);
  turned.material.vboType = 2;
  turned.isRotationAxis = true;
  turned.axisX = 1;
  turned.axisY = 2;
  turned.axisZ = 3;
  auto& facing = addGeometry("facing", GeometryLayerArchetype::kPlane);
  facing.material.vboType = 3;
  facing.isTowardsCamera = true;
  facing.position[0] = 5;
  play();
  frame();
  const fx::EffectVertex* plain = geometry<fx::GeometryPlane>("plain")->getQuad();
  // Compares whole vertices byte for byte, so the axis (1, 2, 3) may not alter colour or texture
  // coordinates either.
  EXPECT_EQ(std::memcmp(plain, geometry<fx::GeometryPlane>("turned")->getQuad(), 4 * sizeof(fx::EffectVertex)), 0);

  // The effect's tilt turns the plain plane; the facing one stays upright at its place.
  const fx::EffectVertex* up = geometry<fx::GeometryPlane>("facing")->getQuad();
  // Width 4 runs along x from corner 0 to 1, and length 2 along y from corner 0 to 2. Corners 0
  // and 3 are opposite, so their mean is the centre, at the layer's x of 5.
  EXPECT_NEAR(up[1].position[0] - up[0].position[0], 4.0f, 1e-5f);
  EXPECT_NEAR(up[2].position[1] - up[0].position[1], 2.0f, 1e-5f);
  EXPECT_NEAR((up[0].position[0] + up[3].position[0]) / 2, 5.0f, 1e-5f);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(up[i].position[2], up[0].position[2]);
  // Without the tilt all corners of a plane have the same y, so a difference between the near and
  // far edge comes from the effect's rotation.
  EXPECT_NE(plain[0].position[1], plain[2].position[1]);  // tilted out of the xy plane
}

TEST_F(FxGeometryLayerTest, CornersAreRecomputedOnlyOnATransformChangeOrReEntry) {
  addGeometry("plane", GeometryLayerArchetype::kPlane);
  play();
  auto* layer = this->layer<fx::GeometryLayer>("plane");
  auto* plane = geometry<fx::GeometryPlane>("plane");
  const Mat4 parent = effect->getNodeToParentTransform();
  // Advances the clock and visits with an unchanged parent matrix and no dirty flag, so the only
  // transform change a visit can see is one made on the layer itself.
  auto still = [&] {
    effect->update(1 / 30.0f);
    effect->getRootLayer()->visit(&renderer, parent, 0);
  };
  frame();
  ASSERT_EQ(plane->getCornerUpdates(), 1);
  still();
  still();
  EXPECT_EQ(plane->getCornerUpdates(), 1);
  // Moving the layer costs one recomputation, in the next visit; the visit after that reuses the
  // corners.
  layer->setPosition3D(Vec3(1, 0, 0));
  still();
  EXPECT_EQ(plane->getCornerUpdates(), 2);
  still();
  EXPECT_EQ(plane->getCornerUpdates(), 2);
  // Entering forces a recomputation although the transform is the same: the count goes from 2 to
  // 3.
  layer->onEnter();
  EXPECT_TRUE(layer->isRunning());  // the node's own enter sequence ran
  still();
  EXPECT_EQ(plane->getCornerUpdates(), 3);
  // Balances the onEnter made by hand, so the layer is not left running when the test ends.
  layer->onExit();
}

// Two planes with equal materials get the same non-exclusive buffer and fill it in layer order.
// With four vertices to a quad, the first plane starts at vertex 0 and the second at vertex 4.
TEST_F(FxGeometryLayerTest, PlanesSharingABufferAppendOneQuadEachAFrame) {
  addGeometry("a", GeometryLayerArchetype::kPlane);
  addGeometry("b", GeometryLayerArchetype::kPlane).position[0] = 3;
  play();
  auto* a = geometry<fx::GeometryPlane>("a");
  auto* b = geometry<fx::GeometryPlane>("b");
  ASSERT_EQ(a->getBuffer(), b->getBuffer());
  fx::QuadBatchBuffer* buffer = a->getBuffer();
  EXPECT_FALSE(buffer->isExclusive());
  for (int i = 0; i < 3; ++i) {
    frame();
    ASSERT_EQ(buffer->getQuadDrawNum(), 2) << i;
    EXPECT_EQ(std::memcmp(buffer->getVertexData(0), a->getQuad(), sizeof(fx::EffectQuad)), 0);
    EXPECT_EQ(std::memcmp(buffer->getVertexData(4), b->getQuad(), sizeof(fx::EffectQuad)), 0);
    // Reset between rounds, as the next one again expects exactly two quads and not four.
    effect->getBatchRenderer()->reset();
  }
}

}  // namespace
}  // namespace gx::test
