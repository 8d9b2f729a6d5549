// 3D sprites drawn on llvmpipe: a textured cube unlit and lit, and a skinned strip
// bent by a queued bone value. Expected colours come from the shader formulas.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "3d/BaseLight.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "renderer/Texture2D.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

std::string pixelVec(const Vec3& v) {
  return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

// A unit cube around the origin, faces wound counter-clockwise from outside,
// each face's texture coordinates running along its u and v axes.
std::string pixelCube() {
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  std::string vertices, indices;
  int base = 0;
  for (const Face& f : faces) {
    const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& uv : corner) {
      const Vec3 p = f.n * 0.5f + f.u * (uv[0] - 0.5f) + f.v * (uv[1] - 0.5f);
      vertices += std::string(vertices.empty() ? "" : ",") + pixelVec(p) + "," + pixelVec(f.n) + "," +
                  std::to_string(uv[0]) + "," + std::to_string(uv[1]);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices += std::string(indices.empty() ? "" : ",") + std::to_string(base + i);
    base += 4;
  }
  const std::string mesh = R"({"attributes": )" + model3d::attributes("PNT") + R"(, "vertices": [)" + vertices +
                           R"(], "parts": [{"id": "cube", "indices": [)" + indices + "]}]}";
  return model3d::model({mesh}, {}, {model3d::node("cube", {model3d::part("cube", "m")})});
}

struct PixelRgb {
  float r, g, b;
};

class Sprite3DPixelTest : public Sprite3DTest {
 protected:
  Texture2D* texture(const unsigned char* texels, int size) {
    auto* t = new Texture2D();
    EXPECT_TRUE(t->initWithData(texels, size * size * 4, PixelFormat::RGBA8888, size, size, Size(size, size)));
    t->setAliasTexParameters();
    t->autorelease();
    return t;
  }
  void drawFrame(Sprite3D* sprite) {
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    renderer.initGLView();
    glViewport(0, 0, 64, 64);
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sprite->draw(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
  }
  void expectPixel(int x, int y, const PixelRgb& want) {
    const Rgba got = context.pixel(x, y);
    EXPECT_NEAR(want.r, got.r, 2) << x << "," << y;
    EXPECT_NEAR(want.g, got.g, 2) << x << "," << y;
    EXPECT_NEAR(want.b, got.b, 2) << x << "," << y;
  }
};

TEST_F(Sprite3DPixelTest, TexturedCubeUnlitAndLit) {
  // Red, green over blue, white.
  const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  Scene* scene = runScene();
  Sprite3D* cube = Sprite3D::create(writeBinary("cube.g3b", pixelCube()));
  ASSERT_NE(cube, nullptr);
  cube->setTexture(texture(texels, 2));
  cube->setCullFaceEnabled(true);

  // The front face spans pixels 16..48; the first texel row lands at the top.
  const int lo = 24, hi = 40;
  const PixelRgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  drawFrame(cube);
  expectPixel(lo, hi, red);
  expectPixel(hi, hi, green);
  expectPixel(lo, lo, blue);
  expectPixel(hi, lo, white);
  expectPixel(4, 4, {51, 51, 51});

  const Vec3 direction(1, 0, -2);
  const Color3B color(200, 150, 100);
  scene->addChild(DirectionLight::create(direction, color));
  drawFrame(cube);
  // texel x light colour x max(dot(normal, -direction), 0), normal (0, 0, 1), no ambient light.
  Vec3 toLight = direction * -1.0f;
  toLight.normalize();
  const float lambert = std::max(toLight.z, 0.0f);
  expectPixel(lo, hi, {color.r * lambert, 0, 0});
  expectPixel(hi, lo, {color.r * lambert, color.g * lambert, color.b * lambert});
  expectPixel(lo, lo, {0, 0, color.b * lambert});
}

TEST_F(Sprite3DPixelTest, SkinnedStripBentByAQueuedBoneValue) {
  // Left half on bone a, right half on bone b (a child of a), both at the origin.
  Sprite3D* strip = Sprite3D::create(writeBinary(
      "strip.g3b",
      model3d::model({model3d::mesh("PTS", {{-1, -0.25f, 0, 0.25f, 0}, {0, -0.25f, 1, 0.25f, 1}}, {"strip"})}, {},
                     {model3d::node("strip", {model3d::part("strip", "m", {"a", "b"})}),
                      model3d::node("a", {}, model3d::node("b", {}), true)})));
  ASSERT_NE(strip, nullptr);
  const unsigned char white[4] = {255, 255, 255, 255};
  strip->setTexture(texture(white, 1));

  const PixelRgb covered{255, 255, 255}, empty{51, 51, 51};
  drawFrame(strip);
  expectPixel(8, 32, covered);
  expectPixel(56, 32, covered);
  expectPixel(32, 56, empty);

  // A quarter turn about z: b's half swings from +x to +y, a's stays.
  const float half = std::sqrt(0.5f);
  const float quarterTurn[4] = {0, 0, half, half};
  int tag = 0;
  strip->getSkeleton()->getBoneByName("b")->setAnimationValue(nullptr, quarterTurn, nullptr, &tag, 1.0f);
  drawFrame(strip);
  expectPixel(8, 32, covered);
  expectPixel(56, 32, empty);
  expectPixel(32, 56, covered);
}

}  // namespace
}  // namespace gx::test
