// Nine-patch border parsing and cube-map textures.
#include <GLES2/gl2.h>

#include <cmath>

#include "GLFixture.h"
#include "TextureFixture.h"
#include "renderer/Image.h"
#include "renderer/NinePatchImageParser.h"
#include "renderer/TextureCube.h"

namespace gx::test {
namespace {

// The ending must match ".9.png" exactly, case included, and at least one character must come
// before it, so ".9.png" alone is refused. It must also close the path, so "button.9.png.bak" is
// refused.
TEST(NinePatchName, OnlyAStemFollowedByTheLowerCaseEnding) {
  struct Case {
    const char* path;
    bool nine;
  } cases[] = {{"ui/button.9.png", true}, {"a.9.png", true}, {".9.png", false},
               {"button.9.PNG", false}, {"button.png", false}, {"button.9.png.bak", false}};
  for (const Case& c : cases) EXPECT_EQ(NinePatchImageParser::isNinePatchImage(c.path), c.nine) << c.path;
}

// A w x h RGBA8888 image whose top row and left column carry the given alphas.
Image* borderImage(int w, int h, const std::vector<uint8_t>& top, const std::vector<uint8_t>& left) {
  // Zero filling leaves every pixel transparent, so the only alphas a scan can meet are those
  // written below. The size_t cast comes first so that the whole product is computed in size_t.
  std::vector<uint8_t> pixels(size_t(w) * h * 4, 0);
  for (size_t x = 0; x < top.size(); ++x) pixels[x * 4 + 3] = top[x];
  // Alpha is the fourth byte of a pixel and a row is w * 4 bytes: with w = 32, row 10 writes byte
  // 10 * 32 * 4 + 3 = 1283. The left column is written last, so left[0] decides the corner pixel
  // that both borders share.
  for (size_t y = 0; y < left.size(); ++y) pixels[y * w * 4 + 3] = left[y];
  // The caller owns the one reference from new and must release the image.
  auto* image = new Image();
  EXPECT_TRUE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), w, h, 8));
  return image;
}

// The range is half open: mark(32, 10, 20) sets 10 to 19 and leaves 20 transparent.
std::vector<uint8_t> mark(int length, int from, int to) {
  std::vector<uint8_t> alphas(size_t(length), 0);
  for (int i = from; i < to; ++i) alphas[size_t(i)] = 255;
  return alphas;
}

// An expected Rect holds the first marked pixel of each border, then the length of each mark.
// Marks 10 to 19 give x = 10 and width 20 - 10 = 10. A top mark that starts at 4 and meets no end
// gives width 0 - 4 = -4, while its left mark 2 to 4 still gives y = 2 and height 3.
TEST(NinePatchParser, BorderMarksBecomeInsets) {
  struct Case {
    const char* name;
    int w, h;
    std::vector<uint8_t> top, left;
    Rect frame;
    bool rotated;
    Rect insets;
  } cases[] = {
      {"marks 10..19 on both sides", 32, 32, mark(32, 10, 20), mark(32, 10, 20), Rect(0, 0, 32, 32), false,
       Rect(10, 10, 10, 10)},
      // No transparent pixel after the mark: the end is 0.
      {"mark running to the edge", 16, 16, mark(16, 4, 16), mark(16, 2, 5), Rect(0, 0, 16, 16), false,
       Rect(4, 2, -4, 3)},
      // The scans cover one pixel past the frame, clamped to the image.
      {"frame as wide as the image", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(0, 0, 8, 8), false,
       Rect(2, 1, 4, 6)},
      {"frame past the image", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(0, 0, 400, 400), false,
       Rect(2, 1, 4, 6)},
      {"frame outside the image", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(9, 0, 4, 4), false, Rect::ZERO},
      // Floats of a description file beyond any int.
      {"frame sides past any int", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(0, 0, 1e30f, INFINITY), false,
       Rect(2, 1, 4, 6)},
      {"frame corner past any int", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(INFINITY, -1e30f, 4, 4), false,
       Rect::ZERO},
      {"frame of no numbers", 8, 8, mark(8, 2, 6), mark(8, 1, 7), Rect(NAN, 0, NAN, 4), false, Rect::ZERO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = borderImage(c.w, c.h, c.top, c.left);
    NinePatchImageParser parser(image, c.frame, c.rotated);
    // A non-fatal check, so a mismatch still reaches the release below and the remaining cases
    // run.
    EXPECT_EQ(parser.parseCapInset(), c.insets);
    image->release();
  }
}

TEST(NinePatchParser, OtherPixelFormatsAreNotScanned) {
  const uint8_t rgb[12] = {};
  Image image;
  // A 2x2 RGB888 picture has 12 bytes: reading it as RGBA would run past its end.
  ASSERT_TRUE(image.initWithImageData(encodePNG(2, 2, 2, 8, Bytes(rgb, rgb + 12)).data(),
                                      ssize_t(encodePNG(2, 2, 2, 8, Bytes(rgb, rgb + 12)).size())));
  // Fatal, because the zero insets below say something about the format check only if the decoder
  // kept three bytes per pixel.
  ASSERT_EQ(image.getRenderFormat(), PixelFormat::RGB888);
  NinePatchImageParser parser(&image, Rect(0, 0, 2, 2), false);
  EXPECT_EQ(parser.parseCapInset(), Rect::ZERO);
}

class CubeTest : public TextureTest {
 protected:
  // Every face gets the same square size, which a cube map requires; each has its own opaque
  // colour.
  void writeFaces(int side) {
    const Rgba colours[6] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                             {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    for (int i = 0; i < 6; ++i) writePNG(kNames[i], side, side, colours[i]);
  }
  // The order is that of GL's face targets, +x, -x, +y, -y, +z, -z, so index i is also the offset
  // from GL_TEXTURE_CUBE_MAP_POSITIVE_X.
  static constexpr const char* kNames[6] = {"px.png", "nx.png", "py.png", "ny.png", "pz.png", "nz.png"};
};

TEST_F(CubeTest, SixRGBAFacesBecomeOneCubeMap) {
  writeFaces(4);
  TextureCube* cube = TextureCube::create(kNames[0], kNames[1], kNames[2], kNames[3], kNames[4], kNames[5]);
  ASSERT_NE(cube, nullptr);
  EXPECT_NE(cube->getName(), 0u);
  EXPECT_TRUE(glIsTexture(cube->getName()));
  EXPECT_EQ(cube->getImagePaths()[5], "nz.png");
  const GLuint before = cube->getName();
  EXPECT_TRUE(cube->reloadTexture());
  EXPECT_NE(cube->getName(), 0u);
  // GL may hand a freed name out again, so an unchanged name is accepted. Only an old name that
  // still exists beside a different new one fails.
  EXPECT_FALSE(glIsTexture(before) && before != cube->getName()) << "the old cube map is deleted";
}

TEST_F(CubeTest, UploadsSixRGBAFacesInOrder) {
  writeFaces(2);
  RecordingGL gl;
  auto* cube = new TextureCube();
  ASSERT_TRUE(cube->init(kNames[0], kNames[1], kNames[2], kNames[3], kNames[4], kNames[5]));
  auto uploads = gl.callsTo("glTexImage2D");
  ASSERT_EQ(uploads.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    // The six face targets are consecutive enum values, so a swapped pair of faces shows up here.
    // Arguments 2, 6 and 7 are internal format, format and type; GLES2 demands that the first two
    // be equal.
    EXPECT_EQ(uploads[i].args[0], GL_TEXTURE_CUBE_MAP_POSITIVE_X + i);
    EXPECT_EQ(uploads[i].args[2], GL_RGBA);
    EXPECT_EQ(uploads[i].args[6], GL_RGBA);
    EXPECT_EQ(uploads[i].args[7], GL_UNSIGNED_BYTE);
  }
  // Released by hand while the local gl is still in scope.
  cube->release();
}

TEST_F(CubeTest, MissingOrBrokenFacesFailCleanly) {
  writeFaces(4);
  // Thirty equal bytes lack the PNG signature, so this file exists but cannot be decoded.
  // small.png below does decode, and fails because its 2x2 size differs from the 4x4 of the
  // others.
  writeFile("broken.png", Bytes(30, 0x77));
  writePNG("small.png", 2, 2, {1, 1, 1, 255});
  const char* bad[] = {"absent.png", "broken.png", "small.png"};
  for (const char* face : bad) {
    SCOPED_TRACE(face);
    // The bad face stands third, so the failure comes with good faces both before and after it.
    EXPECT_EQ(TextureCube::create(kNames[0], kNames[1], face, kNames[3], kNames[4], kNames[5]), nullptr);
  }
}

}  // namespace
}  // namespace gx::test
