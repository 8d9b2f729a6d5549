// Effect program variants: keys, body choice, define order, and every variant the
// effect drawables use compiled and linked on llvmpipe.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "fx/FxProgram.h"
#include "gl/HeadlessFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"

namespace gx::test {
namespace {

// Runs the variant tests on an 8 x 8 headless GL target. One test inspects just the generated
// source text; the other builds programs, which needs a live context and leaves them in caches
// shared between tests.
class FxProgramTest : public HeadlessGLTest {
 protected:
  FxProgramTest() : HeadlessGLTest(8, 8) {}
  void TearDown() override {
    // The cached states have to go while the GL context still exists, so this comes before the
    // base class tears it down.
    GLProgramStateCache::destroyInstance();
    HeadlessGLTest::TearDown();
  }
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  static bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
};

TEST_F(FxProgramTest, KeysBodiesAndDefineOrder) {
  // The key carries the bits in decimal: 0x1080 is 4096 + 128 = 4224.
  EXPECT_EQ("fx_cross_4224", fx::programKey(0x1080));
  std::string vertex, fragment;
  // Bit 0x1000 wins over bit 0x1 in choosing the body: with both set the matrix palette is absent,
  // and with 0x1 alone it appears.
  fx::programSources(0x1001, vertex, fragment);
  EXPECT_NE(std::string::npos, vertex.find("a_uvah"));
  EXPECT_EQ(std::string::npos, vertex.find("u_matrixPalette"));
  fx::programSources(0x1, vertex, fragment);
  EXPECT_NE(std::string::npos, vertex.find("u_matrixPalette"));
  fx::programSources(0, vertex, fragment);
  EXPECT_EQ(std::string::npos, vertex.find("u_matrixPalette"));
  EXPECT_EQ(std::string::npos, vertex.find("a_uvah"));

  // Each of these bits brings the colour define, so it appears twice; repeating an identical
  // define is legal. The alpha define goes to the vertex source alone.
  fx::programSources(0x20 | 0x40, vertex, fragment);
  EXPECT_TRUE(startsWith(vertex, "#define HAS_VERTEX_COLOR\n#define HAS_VERTEX_COLOR\n#define HAS_VERTEX_ALPHA\n"));
  EXPECT_TRUE(startsWith(fragment, "#define HAS_VERTEX_COLOR\n#define HAS_VERTEX_COLOR\nuniform") ||
              startsWith(fragment, "#define HAS_VERTEX_COLOR\n#define HAS_VERTEX_COLOR\n#ifdef"))
      << fragment.substr(0, 80);

  // The bits are given out of order on purpose of the check: the defines must follow a fixed
  // order. Each expected text runs on into the body, so an extra define at the end would fail too.
  fx::programSources(0x4 | 0x20 | 0x8 | 0x10 | 0x400 | 0x800 | 0x80 | 0x2 | 0x2000, vertex, fragment);
  EXPECT_TRUE(startsWith(vertex, "#define HORIZON_KILL\n#define HAS_VERTEX_COLOR\n#define HAS_NORMAL\n"
                                 "#define UV_EXTEND\n#define TEXTURE1_MASK\nattribute"));
  EXPECT_TRUE(startsWith(fragment, "#define HORIZON_KILL\n#define HAS_VERTEX_COLOR\n#define HAS_NORMAL\n#define RIM\n"
                                   "#define UV_REPEAT\n#define TEXTURE1_MASK\n#define RGD\n#define COLOR_KILL\n#ifdef"));
}

TEST_F(FxProgramTest, VariantsCompileLinkAndAreKeptOnce) {
  const int64_t variants[] = {
      0x820, 0xC20, 0xC20 | 0x80 | 0x4 | 0x2000 | 0x2,   // quad buffers
      0x400, 0x1 | 0x400, 0x1 | 0x40 | 0x18 | 0x80 | 0x4 | 0x2 | 0x2000, 0x40 | 0x18,  // models
      0x1000 | 0x400, 0x1000 | 0x80 | 0x4 | 0x2 | 0x2000 | 0x400,  // cylinders
  };
  for (int64_t bits : variants) {
    GLProgramState* state = fx::getProgram(bits);
    ASSERT_NE(nullptr, state) << bits;
    GLint status = GL_FALSE;
    // Asks GL itself, since a non-null state alone does not prove that the program linked.
    glGetProgramiv(state->getGLProgram()->getProgram(), GL_LINK_STATUS, &status);
    EXPECT_EQ(GL_TRUE, status) << bits;
    GLProgram* kept = GLProgramCache::getInstance()->getGLProgram(fx::programKey(bits));
    EXPECT_EQ(state->getGLProgram(), kept) << bits;
    // A second request must give the same program object; the states themselves are not compared.
    EXPECT_EQ(kept, fx::getProgram(bits)->getGLProgram()) << bits;
  }
}

}  // namespace
}  // namespace gx::test
