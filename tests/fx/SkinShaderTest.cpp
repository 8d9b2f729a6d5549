// Program variants of the skinned models: keys, define order, one compile per key,
// every variant compiled on llvmpipe, and the white flash drawn.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "base/Mat4.h"
#include "fx/SkinShader.h"
#include "gl/HeadlessFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/GLProgramState.h"

namespace gx::test {
namespace {

// Checks how sets of SkinShader bits become cache keys, shader sources and linked programs, and
// what one of those programs draws. The first test compares text only: keys and generated sources.
// The second asks for program states, checks that a repeated request returns the same object, and
// looks programs up in GLProgramCache by their keys. The third draws a quad with the kWhite
// program and reads a pixel back from the 8 by 8 target. Tear-down destroys the shared program
// state cache before the base class cleans up, so no state passes from one test to the next.
class SkinShaderTest : public HeadlessGLTest {
 protected:
  SkinShaderTest() : HeadlessGLTest(8, 8) {}
  void TearDown() override {
    GLProgramStateCache::destroyInstance();
    HeadlessGLTest::TearDown();
  }
  // A null state or a state without a program counts as not linked, so results can be passed in
  // unchecked. The status starts as GL_FALSE, so a query that writes nothing also reads as a
  // failure.
  static bool linked(GLProgramState* state) {
    if (!state || !state->getGLProgram()) return false;
    GLint status = GL_FALSE;
    glGetProgramiv(state->getGLProgram()->getProgram(), GL_LINK_STATUS, &status);
    return status == GL_TRUE;
  }
  // With a start position of 0, rfind can match at the very beginning only, which makes this a
  // prefix test without a scan of the whole source.
  static bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
};

TEST_F(SkinShaderTest, KeysAndDefineOrder) {
  std::string vertex, fragment;
  // The key is spelled out here, so a change to its prefix or to its number fails the test.
  EXPECT_EQ("skin_cross_5", SkinShader::programKey(SkinShader::kSkinned | SkinShader::kAlpha));
  SkinShader::programSources(SkinShader::kSkinned | SkinShader::kAlpha, vertex, fragment);
  EXPECT_TRUE(startsWith(fragment, "#define USE_ALPHA\n")) << fragment.substr(0, 40);
  EXPECT_NE(std::string::npos, vertex.find("u_matrixPalette"));

  // Without kSkinned the bone palette must be gone from the vertex source. The same two strings
  // are passed again, so the call has to replace their old contents, not append to them.
  SkinShader::programSources(SkinShader::kFlow | SkinShader::kFlow2, vertex, fragment);
  EXPECT_TRUE(startsWith(fragment, "#define USE_FLOW\n#define USE_FLOW2\n"));
  EXPECT_EQ(std::string::npos, vertex.find("u_matrixPalette"));

  // kFlow2 without kFlow changes neither source, yet its key differs from that of 0. Two programs
  // with equal text can therefore sit in the cache under separate keys.
  std::string vertex64, fragment64, vertex0, fragment0;
  SkinShader::programSources(SkinShader::kFlow2, vertex64, fragment64);
  SkinShader::programSources(0, vertex0, fragment0);
  EXPECT_EQ(fragment0, fragment64);
  EXPECT_EQ(vertex0, vertex64);
  EXPECT_NE(SkinShader::programKey(0), SkinShader::programKey(SkinShader::kFlow2));

  // The defines come out in a fixed order, whatever the order of the bits in the expression: alpha
  // is named second here but is written first. Of the four, the vertex source starts with
  // SPECULAR.
  SkinShader::programSources(SkinShader::kWhite | SkinShader::kAlpha | SkinShader::kTwoTextureAlpha |
                                 SkinShader::kSpecular, vertex, fragment);
  EXPECT_TRUE(startsWith(fragment, "#define USE_ALPHA\n#define USE_WRITE\n#define RGD\n#define SPECULAR\n"));
  EXPECT_TRUE(startsWith(vertex, "#define SPECULAR\n"));

  EXPECT_EQ("skin_shadow_cross_1_1_1_1", SkinShader::shadowKey(1, 1, 1, 1));
  SkinShader::shadowSources(1, 1, 1, 1, vertex, fragment);
  EXPECT_TRUE(startsWith(fragment, "#define CLIP\n#define RGD\n#define USE_ALPHA\n"));
  EXPECT_TRUE(startsWith(vertex, "#define CLIP\n#define USE_ALPHA\n"));
  // The third flag by itself adds no define to the fragment source.
  SkinShader::shadowSources(0, 0, 1, 0, vertex, fragment);
  EXPECT_EQ(std::string::npos, fragment.find("#define"));
  EXPECT_EQ("skin_water_cross_1", SkinShader::waterKey(1));
}

TEST_F(SkinShaderTest, EveryVariantCompilesOnceAndLinks) {
  // The sets include no bits at all, kFlow2 without its partner kFlow, and one large combination
  // that puts many defines into a single program.
  const int64_t bitSets[] = {0,
                             SkinShader::kSkinned | SkinShader::kAlpha,
                             SkinShader::kFlow | SkinShader::kFlow2,
                             SkinShader::kFlow2,
                             SkinShader::kSkinned | SkinShader::kWhite | SkinShader::kFlow | SkinShader::kFlowMask |
                                 SkinShader::kFlowLight | SkinShader::kFlow2 | SkinShader::kFlowMask2 |
                                 SkinShader::kFlowLight2 | SkinShader::kTwoTextureAlpha | SkinShader::kAlpha,
                             SkinShader::kSkinned | SkinShader::kSpecular,
                             SkinShader::kSpecular | SkinShader::kWhite};
  for (int64_t bits : bitSets) {
    GLProgramState* state = SkinShader::getProgram(bits);
    EXPECT_TRUE(linked(state)) << bits;
    // Pointer equality shows that the second request built nothing new, and the next check ties
    // the state to the program stored under the same key.
    EXPECT_EQ(state, SkinShader::getProgram(bits)) << bits;
    EXPECT_EQ(state->getGLProgram(), GLProgramCache::getInstance()->getGLProgram(SkinShader::programKey(bits)));
  }
  // Four flags of two values give 2 * 2 * 2 * 2 = 16 shadow variants, with the loop variables in
  // the order of the parameters.
  for (int s = 0; s < 2; ++s)
    for (int a = 0; a < 2; ++a)
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
          GLProgramState* state = SkinShader::getProgramShadow(s, a, r, c);
          EXPECT_TRUE(linked(state)) << SkinShader::shadowKey(s, a, r, c);
          EXPECT_EQ(state, SkinShader::getProgramShadow(s, a, r, c));
        }
  EXPECT_TRUE(linked(SkinShader::getProgramWater(0)));
  EXPECT_TRUE(linked(SkinShader::getProgramWater(1)));
  GLProgramState* clip = SkinShader::getProgramClip();
  EXPECT_TRUE(linked(clip));
  EXPECT_EQ(clip->getGLProgram(), GLProgramCache::getInstance()->getGLProgram("skin_clip_0"));
}

TEST_F(SkinShaderTest, WhiteRateOfOneDrawsARedTextureWhite) {
  const uint8_t red[4] = {255, 0, 0, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  GL::bindTexture2D(texture);
  // The default minifying filter needs mipmaps. This texture has level 0 only, so without
  // GL_NEAREST it would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);

  struct Vertex {
    float x, y, z, u, v;
  };
  // In strip order the corners are top left, bottom left, top right, bottom right. With identity
  // matrices they cover the whole target, so pixel (4, 4) lies inside.
  const Vertex quad[4] = {{-1, 1, 0, 0, 1}, {-1, -1, 0, 0, 0}, {1, 1, 0, 1, 1}, {1, -1, 0, 1, 0}};
  for (float rate : {0.0f, 1.0f}) {
    GLProgram* program = SkinShader::getProgram(SkinShader::kWhite)->getGLProgram();
    ASSERT_NE(nullptr, program);
    program->use();
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    program->setUniformLocationWith4f(program->getUniformLocationForName("u_color"), 1, 1, 1, 1);
    program->setUniformLocationWith1f(program->getUniformLocationForName("u_whiteRate"), rate);
    GL::bindTexture2D(texture);
    // Source times one plus destination times zero writes the shader's output unchanged, so the
    // colours can be compared exactly.
    GL::blendFunc(GL_ONE, GL_ZERO);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
    // With no buffer bound, the pointers below are read as client memory addresses. With one bound
    // they would be taken as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].x);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].u);
    // Transparent black matches neither expected colour, so a draw that produces nothing fails in
    // both rounds.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    GL::enableVertexAttribs(0);
    const Rgba got = context.pixel(4, 4);
    const Rgba want = rate > 0.5f ? Rgba{255, 255, 255, 255} : Rgba{255, 0, 0, 255};
    EXPECT_EQ(want, got) << rate << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
  glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace gx::test
