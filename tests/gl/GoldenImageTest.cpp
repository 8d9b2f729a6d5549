// Two shader roles drawn on a tiny quad and compared, pixel by pixel, with the
// image their definitions call for.
#include <GLES2/gl2.h>

#include <cmath>
#include <cstdint>

#include "HeadlessFixture.h"
#include "base/Mat4.h"
#include "renderer/GLProgram.h"
#include "renderer/Texture2D.h"

namespace gx::test {
namespace {

constexpr int kSize = 8;  // the target; each texel of the 2x2 pictures covers 4x4 pixels
constexpr int kGoldenTolerance = 2;

struct Vertex {
  float x, y, z;
  uint8_t r, g, b, a;
  float u, v;
};

class GoldenImage : public HeadlessGLTest {
 protected:
  GoldenImage() : HeadlessGLTest(kSize, kSize) {}

  GLuint texture(const uint8_t (&rgba)[16]) {
    GLuint name = 0;
    glGenTextures(1, &name);
    GL::bindTexture2D(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
  }

  // The same picture as a texture object, sampled without filtering.
  Texture2D* textureObject(const uint8_t (&rgba)[16]) {
    auto* t = new Texture2D();
    EXPECT_TRUE(t->initWithData(rgba, 16, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    t->setAliasTexParameters();
    return t;
  }

  // A full-viewport quad in batched 2D vertex layout, tinted with one colour.
  void drawQuad(GLProgram* program, const uint8_t (&tint)[4]) {
    const Vertex quad[4] = {
        {-1, 1, 0, tint[0], tint[1], tint[2], tint[3], 0, 1},
        {-1, -1, 0, tint[0], tint[1], tint[2], tint[3], 0, 0},
        {1, 1, 0, tint[0], tint[1], tint[2], tint[3], 1, 1},
        {1, -1, 0, tint[0], tint[1], tint[2], tint[3], 1, 0},
    };
    program->use();
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    GL::blendFunc(GL_ONE, GL_ZERO);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].x);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &quad[0].r);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].u);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    GL::enableVertexAttribs(0);
  }

  // Texel (tx, ty) of a 2x2 picture covers pixels [4tx, 4tx+4) x [4ty, 4ty+4).
  void expectImage(const Rgba (&golden)[4]) {
    auto pixels = context.readAll();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Rgba& want = golden[(y / 4) * 2 + x / 4];
        const uint8_t* got = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
        const uint8_t expected[4] = {want.r, want.g, want.b, want.a};
        for (int c = 0; c < 4; ++c)
          EXPECT_LE(std::abs(got[c] - expected[c]), kGoldenTolerance)
              << "pixel " << x << "," << y << " channel " << c;
      }
  }

  static uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a * b / 255.0)); }
};

const uint8_t kPicture[16] = {
    255, 0, 0, 255,     0, 255, 0, 200,  // bottom row: red, green
    0, 0, 255, 128,     200, 100, 50, 64,  // top row: blue, brown
};

TEST_F(GoldenImage, GreyScale) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::UIGrayScale);
  ASSERT_NE(program, nullptr);
  texture(kPicture);
  const uint8_t tint[4] = {255, 128, 255, 255};
  drawQuad(program, tint);

  Rgba golden[4];
  for (int i = 0; i < 4; ++i) {
    const double r = mul(kPicture[i * 4], tint[0]), g = mul(kPicture[i * 4 + 1], tint[1]),
                 b = mul(kPicture[i * 4 + 2], tint[2]);
    const auto grey = static_cast<uint8_t>(std::lround(0.2126 * r + 0.7152 * g + 0.0722 * b));
    golden[i] = {grey, grey, grey, mul(kPicture[i * 4 + 3], tint[3])};
  }
  expectImage(golden);
}

TEST_F(GoldenImage, SeparateAlpha) {
  GLProgram* program =
      GLProgramCache::getInstance()->getGLProgram(ProgramKey::ETC1ASPositionTextureColor);
  ASSERT_NE(program, nullptr);
  // The colour picture is opaque; the alpha picture carries alpha in its red channel.
  const uint8_t alpha[16] = {255, 0, 0, 255, 30, 0, 0, 255, 128, 0, 0, 255, 0, 0, 0, 255};
  uint8_t opaque[16];
  for (int i = 0; i < 16; ++i) opaque[i] = (i % 4 == 3) ? 255 : kPicture[i];
  Texture2D* colour = textureObject(opaque);
  Texture2D* alphaTexture = textureObject(alpha);
  colour->setAlphaTexture(alphaTexture);
  alphaTexture->release();
  GL::bindTextureWithAlpha(colour);
  const uint8_t tint[4] = {255, 255, 128, 200};
  drawQuad(program, tint);

  Rgba golden[4];
  for (int i = 0; i < 4; ++i)
    golden[i] = {mul(opaque[i * 4], tint[0]), mul(opaque[i * 4 + 1], tint[1]),
                 mul(opaque[i * 4 + 2], tint[2]), mul(alpha[i * 4], tint[3])};
  expectImage(golden);
  colour->release();
}

}  // namespace
}  // namespace gx::test
