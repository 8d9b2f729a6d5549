// Textures uploaded in every uncompressed pixel format and read back by drawing
// them on Mesa llvmpipe; the game's containers as textures.
#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TextureFixture.h"
#include "renderer/Image.h"
#include "renderer/ImageContainerWriter.h"

namespace gx::test {
namespace {

// The largest difference allowed per channel on the 0 to 255 scale, to absorb rounding between the
// format's own bit depth, the shader and the target.
constexpr int kTexelTolerance = 2;

class TextureUpload : public TextureTest {
 protected:
  // Draws the texture over the whole 16x16 target with the texture's own program.
  void drawWhole(Texture2D* texture) {
    // The target starts out grey, so a draw that covers nothing shows up as grey and cannot pass
    // for a black or fully transparent texel.
    glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The source replaces the target outright, so the texture's alpha arrives as a plain value.
    // With real blending a texel such as {10, 20, 30, 0} would not read back as uploaded.
    GL::blendFunc(GL_ONE, GL_ZERO);
    // The rectangle runs from -1 to 1 on both axes, so each texel of a 2x2 texture covers 8x8
    // target pixels.
    texture->drawInRect(Rect(-1, -1, 2, 2));
  }
  // Texel i of a 2x2 texture (rows top first) as it lands on the target.
  Rgba texel(int i) { return context.pixel(i % 2 == 0 ? 4 : 12, i < 2 ? 12 : 4); }
};

// One row of the format table: the raw upload, and what each of its four texels must look like
// once drawn. The length of the bytes follows from the format, for example 12 for RGB888 and 4 for
// A8.
struct FormatCase {
  const char* name;
  PixelFormat format;
  std::vector<uint8_t> bytes;  // 2x2 pixels, rows top first
  // In the order of texel(i), with channels already widened to 8 bits: the 4-bit alpha 8 of 0x0F08
  // becomes 8 * 17 = 136.
  Rgba expected[4];
};

// Lays out 16-bit pixels in the byte order of the machine, which is how GL reads packed formats.
// Writing the bytes by hand would tie the table to one byte order.
std::vector<uint8_t> words(std::initializer_list<uint16_t> values) {
  std::vector<uint8_t> out;
  for (uint16_t v : values) {
    uint8_t b[2];
    std::memcpy(b, &v, 2);
    out.insert(out.end(), b, b + 2);
  }
  return out;
}

// Formats without all four channels are checked for what sampling fills in: RGB888 and RGB565 read
// alpha as 255, A8 gives black with its byte as alpha, and I8 spreads its byte over red, green and
// blue.
TEST_F(TextureUpload, EveryUncompressedFormatReadsBackAsUploaded) {
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  const FormatCase cases[] = {
      {"RGBA8888", PixelFormat::RGBA8888, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 10, 20, 30, 0},
       {red, {0, 255, 0, 128}, {0, 0, 255, 64}, {10, 20, 30, 0}}},
      {"RGB888", PixelFormat::RGB888, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30},
       {red, green, blue, {10, 20, 30, 255}}},
      {"RGB565", PixelFormat::RGB565, words({0xF800, 0x07E0, 0x001F, 0xFFFF}),
       {red, green, blue, {255, 255, 255, 255}}},
      {"RGBA4444", PixelFormat::RGBA4444, words({0xF00F, 0x0F08, 0x00F0, 0xFFFF}),
       {red, {0, 255, 0, 136}, {0, 0, 255, 0}, {255, 255, 255, 255}}},
      {"RGB5A1", PixelFormat::RGB5A1, words({0xF801, 0x07C1, 0x003E, 0xFFFF}),
       {red, green, {0, 0, 255, 0}, {255, 255, 255, 255}}},
      {"A8", PixelFormat::A8, {0, 85, 170, 255}, {{0, 0, 0, 0}, {0, 0, 0, 85}, {0, 0, 0, 170}, {0, 0, 0, 255}}},
      {"I8", PixelFormat::I8, {0, 85, 170, 255},
       {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}},
      {"AI88", PixelFormat::AI88, {255, 0, 0, 255, 128, 128, 255, 255},
       {{255, 255, 255, 0}, {0, 0, 0, 255}, {128, 128, 128, 128}, {255, 255, 255, 255}}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(c.bytes.data(), ssize_t(c.bytes.size()), c.format, 2, 2, Size(2, 2)));
    // The upload must keep the requested format; a silent conversion could still draw the right
    // colours.
    EXPECT_EQ(texture->getPixelFormat(), c.format);
    // Neighbouring texels must not mix. The centre of pixel 4 lies at 4.5 / 8 = 0.5625 texels, so
    // linear filtering would add about 6 percent of the next texel, or 16 of 255, far beyond the
    // tolerance.
    texture->setAliasTexParameters();
    drawWhole(texture);
    for (int i = 0; i < 4; ++i) {
      const Rgba got = texel(i);
      const Rgba& want = c.expected[i];
      EXPECT_LE(std::abs(got.r - want.r), kTexelTolerance) << "texel " << i;
      EXPECT_LE(std::abs(got.g - want.g), kTexelTolerance) << "texel " << i;
      EXPECT_LE(std::abs(got.b - want.b), kTexelTolerance) << "texel " << i;
      EXPECT_LE(std::abs(got.a - want.a), kTexelTolerance) << "texel " << i;
    }
    texture->release();
  }
}

TEST_F(TextureUpload, BGRA8888OnlyWhereTheDriverHasIt) {
  // Bytes run blue, green, red, alpha. Read as RGBA by mistake, the first texel would come out
  // blue instead of red.
  const uint8_t bgra[16] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 30, 20, 10, 255};
  auto* texture = new Texture2D();
  const bool ok = texture->initWithData(bgra, 16, PixelFormat::BGRA8888, 2, 2, Size(2, 2));
  Configuration* conf = Configuration::getInstance();
  // Support may be reported by the extension string or by the configuration. Only when both say no
  // must the upload fail; otherwise it has to succeed.
  if (!conf->checkForGLExtension("GL_EXT_texture_format_BGRA8888") && !conf->supportsBGRA8888()) {
    EXPECT_FALSE(ok);
  } else {
    ASSERT_TRUE(ok);
    texture->setAliasTexParameters();
    drawWhole(texture);
    // Texel 1 is left out because green looks the same with red and blue swapped.
    EXPECT_EQ(texel(0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(texel(2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(texel(3), (Rgba{10, 20, 30, 255}));
  }
  texture->release();
}

// The container states a picture of 300x200 around a stored surface of 512x256, and the texture
// has to report both without mixing them up.
TEST_F(TextureUpload, SizePrefixedPVRKeepsItsRealRectangle) {
  const Bytes levels(512 * 256 * 4, 0x40);
  writeFile("big.pvr", containers::makeSizedPVR(300, 200, pvr2(512, 256, 0x12, levels)));
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile("big.pvr"));
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithImage(image));
  EXPECT_EQ(texture->getPixelsWide(), 300);
  EXPECT_EQ(texture->getPixelsHigh(), 200);
  EXPECT_EQ(texture->getContentSizeInPixels(), Size(300, 200));
  // The coordinates reach 1 and are not cut to the picture's share, which would be 300 / 512,
  // about 0.586.
  EXPECT_EQ(texture->getMaxS(), 1.0f);
  EXPECT_EQ(texture->getMaxT(), 1.0f);
  EXPECT_EQ(texture->getActualTextureRect(), Rect(0, 0, 512, 256));
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  texture->release();
  image->release();
}

TEST_F(TextureUpload, AppendContainerOfType3CarriesItsAlphaTexture) {
  const Bytes colour = pkm(4, 4, etc1Flat(15, 0, 0));
  const Bytes alpha = pkm(4, 4, etc1Flat(8, 8, 8));
  writeFile("pair.fz", containers::makeAppendETC1(3, colour, alpha));
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile("pair.fz"));
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithImage(image));
  EXPECT_EQ(texture->getAppendType(), 3);
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  ASSERT_NE(texture->getAlphaTexture(), nullptr);
  EXPECT_NE(texture->getAlphaTextureName(), 0u);
  // The count of one means the colour texture is the sole owner of its alpha texture.
  EXPECT_EQ(texture->getAlphaTexture()->getReferenceCount(), 1u);
  // A second initialisation replaces the alpha texture instead of leaking it.
  Texture2D* first = texture->getAlphaTexture();
  // This extra reference keeps the old alpha texture alive so that its count can be read after the
  // replacement. It goes from 2 back to 1 only if the second initialisation gives up its own
  // reference.
  first->retain();
  ASSERT_TRUE(texture->initWithImage(image));
  EXPECT_EQ(first->getReferenceCount(), 1u);
  first->release();
  texture->release();
  image->release();
}

TEST_F(TextureUpload, PicturesOverTheTextureLimitAreRefused) {
  writePNG("wide.png", 8, 2, {1, 2, 3, 255});
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile("wide.png"));
  // The decoder checks the limit too: lower it only for the upload.
  Configuration::GPUFacts facts = Configuration::readGPUFacts();
  // The picture is 8 wide, so a limit of 4 must refuse it. The fixture's SetUp gathers the real
  // limits again for the next test.
  facts.maxTextureSize = 4;
  Configuration::getInstance()->gatherGPUInfo(facts);
  auto* texture = new Texture2D();
  EXPECT_FALSE(texture->initWithImage(image));
  EXPECT_EQ(texture->getName(), 0u);
  texture->release();
  image->release();
}

// Raw pixels past the limit are refused before GL is asked, and the texture keeps
// the picture it had; a texture without pixels makes no mipmaps.
TEST_F(TextureUpload, RawPixelsOverTheTextureLimitLeaveThePictureThatWasThere) {
  const uint8_t red[2 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  auto* texture = new Texture2D();
  texture->generateMipmap();
  EXPECT_FALSE(texture->hasMipmaps());
  ASSERT_TRUE(texture->initWithData(red, sizeof red, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
  const GLuint name = texture->getName();
  const int limit = Configuration::getInstance()->getMaxTextureSize();
  ASSERT_GT(limit, 0);
  // A single row one pixel too wide keeps the buffer small, and its length matches the stated
  // size, so a refusal cannot come from missing bytes.
  std::vector<uint8_t> wide(static_cast<size_t>(limit + 1) * 4);
  EXPECT_FALSE(texture->initWithData(wide.data(), static_cast<ssize_t>(wide.size()), PixelFormat::RGBA8888,
                                     limit + 1, 1, Size()));
  // The same name alone would not show that the pixels survived, which is why the texture is drawn
  // again as well.
  EXPECT_EQ(texture->getName(), name);
  drawWhole(texture);
  EXPECT_EQ(texel(0), (Rgba{255, 0, 0, 255}));
  texture->release();
}

}  // namespace
}  // namespace gx::test
