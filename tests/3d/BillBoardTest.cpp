// Billboards on llvmpipe: a four-colour quad seen by a perspective camera.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <string>

#include "3d/BillBoard.h"
#include "renderer/RenderCommand.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

class BillBoardTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    renderer.initGLView();
  }
  void TearDown() override {
    Camera::setVisitingCamera(nullptr);
    Sprite3DTest::TearDown();
  }
  // 2x2 texels, first row on top: top-left red, top-right green, bottom-left blue, bottom-right white.
  Texture2D* quadrants() {
    const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* t = new Texture2D();
    EXPECT_TRUE(t->initWithData(texels, sizeof texels, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    t->setAliasTexParameters();
    t->autorelease();
    return t;
  }
  // A 60 degree camera at the origin looking down -Z.
  Camera* camera() {
    Camera* c = Camera::createPerspective(60, 1, 0.1f, 100);
    Camera::setVisitingCamera(c);
    return c;
  }
  void drawFrame(Camera* cam, BillBoard* billboard) {
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, cam->getViewProjectionMatrix());
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.clearDrawStats();
    billboard->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    EXPECT_EQ(GL_NO_ERROR, glGetError());
  }
  // The colour seen at a pixel as one letter: r, g, b, w, or . for the background.
  char seen(int x, int y) {
    const Rgba p = context.pixel(x, y);
    if (p.r > 200 && p.g > 200 && p.b > 200) return 'w';
    if (p.r > 200) return 'r';
    if (p.g > 200) return 'g';
    if (p.b > 200) return 'b';
    return '.';
  }
  // Pixels 5 left/right and 5 below/above the centre, then one far to the left.
  std::string layout() {
    return std::string{seen(27, 27), seen(37, 27), seen(27, 37), seen(37, 37), seen(20, 32)};
  }
};

TEST_F(BillBoardTest, FacesTheCameraWhateverItsRotation) {
  Camera* cam = camera();
  for (BillBoard::Mode mode : {BillBoard::Mode::FaceCameraPosition, BillBoard::Mode::FaceCameraPlane}) {
    SCOPED_TRACE(static_cast<int>(mode));
    BillBoard* billboard = BillBoard::createWithTexture(quadrants(), mode);
    ASSERT_NE(billboard, nullptr);
    EXPECT_EQ(Vec2(0.5f, 0.5f), billboard->getAnchorPoint());
    // 2 points wide at scale 2 is 4 units, at 10 units: about 22 of 64 pixels.
    billboard->setPosition3D(Vec3(0, 0, -10));
    billboard->setScale(2);
    drawFrame(cam, billboard);
    EXPECT_EQ("bwrg.", layout()) << "unrotated";
    EXPECT_TRUE(billboard->getTrianglesCommand().isTransparent());
    EXPECT_TRUE(billboard->getTrianglesCommand().is3D());
    EXPECT_EQ(1, renderer.getDrawnBatches());

    billboard->setRotation3D(Vec3(30, 40, 50));
    drawFrame(cam, billboard);
    EXPECT_EQ("bwrg.", layout()) << "rotating changes nothing";

    billboard->setScale(4);
    drawFrame(cam, billboard);
    EXPECT_EQ("bwrgr", layout()) << "scaling does";
  }
}

TEST_F(BillBoardTest, TurnedCameraAndOffAxisModes) {
  Camera* cam = camera();
  cam->setRotation3D(Vec3(0, 90, 0));  // looks along -X
  for (BillBoard::Mode mode : {BillBoard::Mode::FaceCameraPosition, BillBoard::Mode::FaceCameraPlane}) {
    BillBoard* billboard = BillBoard::createWithTexture(quadrants(), mode);
    billboard->setPosition3D(Vec3(-10, 0, 0));
    billboard->setScale(2);
    drawFrame(cam, billboard);
    EXPECT_EQ("bwrg.", layout()) << static_cast<int>(mode);
  }

  // Off the axis: the position mode turns towards the eye, the plane mode stays
  // parallel to the screen. The third column is the face's normal times the scale.
  cam->setRotation3D(Vec3(0, 0, 0));
  struct Case {
    BillBoard::Mode mode;
    Vec3 normal;
  };
  const float n = 1 / std::sqrt(5.0f);
  for (const Case& c : {Case{BillBoard::Mode::FaceCameraPosition, Vec3(-n, 0, 2 * n)},
                        Case{BillBoard::Mode::FaceCameraPlane, Vec3(0, 0, 1)}}) {
    BillBoard* billboard = BillBoard::createWithTexture(quadrants(), c.mode);
    billboard->setPosition3D(Vec3(5, 0, -10));
    billboard->setScale(3);
    drawFrame(cam, billboard);
    const Mat4& mv = billboard->getModelViewTransform();
    EXPECT_NEAR(3 * c.normal.x, mv.m[8], 1e-4f);
    EXPECT_NEAR(3 * c.normal.y, mv.m[9], 1e-4f);
    EXPECT_NEAR(3 * c.normal.z, mv.m[10], 1e-4f);
  }
}

TEST_F(BillBoardTest, CameraAtTheBillboardStillDraws) {
  Camera* cam = camera();
  BillBoard* billboard = BillBoard::createWithTexture(quadrants());
  drawFrame(cam, billboard);
  EXPECT_EQ(1, renderer.getDrawnBatches());
  const Mat4& mv = billboard->getModelViewTransform();
  for (float element : mv.m) EXPECT_TRUE(std::isfinite(element));
  EXPECT_FLOAT_EQ(1, std::fabs(mv.m[10])) << "faces along the camera's Z axis";
}

}  // namespace
}  // namespace gx::test
