// Texture2D on the recording GL: the calls an upload makes, text textures through
// a fake text renderer, the conversion table and the game's additions.
#include <cmath>
#include <cstring>
#include <vector>

#include "GLFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "platform/FontDefinition.h"
#include "platform/TextBitmapSource.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Image.h"
#include "renderer/PixelConversion.h"
#include "renderer/Texture2D.h"

namespace gx::test {
namespace {

// A driver whose texture uploads fail.
class FailingUploadGL : public RecordingGL {
 public:
  // Off at first, so tests that do not touch it see uploads succeed.
  bool failUploads = false;
  void texImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) override {
    // The call is recorded before it fails, so a failed upload still shows in the log.
    RecordingGL::texImage2D(target, level, internalformat, width, height, border, format, type, pixels);
    if (failUploads) pending_ = GL_OUT_OF_MEMORY;
  }
  // Behaves like glGetError: an error waits until it is asked for, is returned once and is then
  // cleared. The base is still called, but its answer is not used.
  GLenum getError() override {
    RecordingGL::getError();
    const GLenum error = pending_;
    pending_ = GL_NO_ERROR;
    return error;
  }

 private:
  GLenum pending_ = GL_NO_ERROR;
};

// Holds its own GL double instead of using the shared fixture, because some tests need uploads
// that fail.
class TextureCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bind comes before the invalidation: invalidating forgets textures but keeps the active
    // unit, so each test starts with unit 0 active and no texture known.
    GL::bindTexture2DN(0, 0);
    GL::invalidateStateCache();
    Configuration::GPUFacts facts;
    // Only the texture size is filled in. The other facts keep their defaults, under which
    // compressed and BGRA formats are unsupported.
    facts.maxTextureSize = 4096;
    Configuration::getInstance()->gatherGPUInfo(facts);
    gl.clear();
  }
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramCache::destroyInstance();
    Configuration::destroyInstance();
    // The default format is static and would carry over into the next test, as would the text
    // renderer below.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);
    setTextBitmapRenderer(nullptr);
    GL::invalidateStateCache();
  }

  GLint lastUnpackAlignment() const {
    auto calls = gl.callsTo("glPixelStorei");
    // The second recorded argument is the alignment value; -1 tells that none was set.
    return calls.empty() ? -1 : static_cast<GLint>(calls.back().args[1]);
  }

  FailingUploadGL gl;
};

// The alignment is the largest of 8, 4, 2 and 1 that divides the bytes in a row. A 3-pixel RGB888
// row has 9 bytes and leaves 1; with a larger alignment GL would expect padding between rows that
// the data does not have.
TEST_F(TextureCalls, UnpackAlignmentFollowsTheRowLength) {
  struct Case {
    const char* name;
    PixelFormat format;
    int width, height;
    GLint alignment;
  } cases[] = {
      {"3x3 RGB888, 9-byte rows", PixelFormat::RGB888, 3, 3, 1},
      {"2x2 RGB565, 4-byte rows", PixelFormat::RGB565, 2, 2, 4},
      {"2x2 RGBA8888, 8-byte rows", PixelFormat::RGBA8888, 2, 2, 8},
      {"1x1 AI88, 2-byte rows", PixelFormat::AI88, 1, 1, 2},
  };
  // Larger than any case needs; the biggest, 3x3 RGB888, takes 27 bytes.
  const std::vector<uint8_t> pixels(64, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels.data(), ssize_t(pixels.size()), c.format, c.width, c.height,
                                      Size()));
    EXPECT_EQ(lastUnpackAlignment(), c.alignment);
    texture->release();
  }
}

TEST_F(TextureCalls, FailedUploadsFailTheTexture) {
  gl.failUploads = true;
  const uint8_t pixels[16] = {};
  auto* image = new Image();
  // 2 x 2 pixels of 4 bytes fill the 16 bytes exactly, so the upload error is what makes the
  // texture fail.
  ASSERT_TRUE(image->initWithRawData(pixels, 16, 2, 2, 8));
  auto* texture = new Texture2D();
  EXPECT_FALSE(texture->initWithImage(image));
  EXPECT_EQ(texture->getPixelsWide(), 0) << "fields keep their previous values";
  texture->release();
  image->release();
}

TEST_F(TextureCalls, ShortBuffersAndUnsupportedFormatsNeverReachGL) {
  const uint8_t pixels[12] = {};
  auto* texture = new Texture2D();
  // Four pixels of 4 bytes need 16 bytes and 12 are given. GL would read past the end of the
  // buffer, so the size is checked first.
  EXPECT_FALSE(texture->initWithData(pixels, 12, PixelFormat::RGBA8888, 2, 2, Size()));
  EXPECT_FALSE(texture->initWithData(pixels, 12, PixelFormat::ETC, 2, 2, Size()));
  EXPECT_FALSE(texture->initWithData(pixels, 12, PixelFormat::PVRTC4, 2, 2, Size()))
      << "no compressed format is supported by these facts";
  // No BGRA extension in these facts.
  EXPECT_FALSE(texture->initWithData(pixels, 12, PixelFormat::BGRA8888, 1, 1, Size()));
  EXPECT_EQ(gl.count("glTexImage2D"), 0u);
  texture->release();
}

TEST_F(TextureCalls, MipmapLevelsHalveAndSelectMipmapFilters) {
  // Level sizes for 4x4, 2x2 and 1x1 pixels of 4 bytes: 64, 16 and 4 bytes.
  std::vector<uint8_t> level0(4 * 4 * 4), level1(2 * 2 * 4), level2(4);
  const ImageMipmap levels[3] = {{level0.data(), int(level0.size())}, {level1.data(), int(level1.size())},
                                 {level2.data(), int(level2.size())}};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithMipmaps(levels, 3, PixelFormat::RGBA8888, 4, 4));
  auto uploads = gl.callsTo("glTexImage2D");
  ASSERT_EQ(uploads.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(uploads[i].args[1], i);
    // Argument 3 is the width, which halves with each level: 4, 2, 1.
    EXPECT_EQ(uploads[i].args[3], 4 >> i);
  }
  EXPECT_EQ(lastUnpackAlignment(), 1);
  EXPECT_TRUE(texture->hasMipmaps());
  gl.clear();
  texture->setAliasTexParameters();
  auto params = gl.callsTo("glTexParameteri");
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0].args[2], GL_NEAREST_MIPMAP_NEAREST);
  // Only the minifying filter gets a mipmap variant, as GL has none for magnifying.
  EXPECT_EQ(params[1].args[2], GL_NEAREST);
  texture->release();
}

TEST_F(TextureCalls, ConversionTableBitPatterns) {
  const uint8_t rgba[4] = {0xAB, 0xCD, 0xEF, 0x93};
  auto packed16 = [&](PixelFormat format) {
    std::vector<uint8_t> out;
    EXPECT_EQ(convertFromRGBA8888(rgba, 1, format, out), format);
    uint16_t v = 0;
    // Reads the two bytes as a 16-bit number in the machine's own byte order, the way GL takes
    // packed pixels.
    std::memcpy(&v, out.data(), 2);
    return v;
  };
  // The top 5, 6 and 5 bits are kept: 0xA800, 0x0660 and 0x001D combine to 0xAE7D.
  EXPECT_EQ(packed16(PixelFormat::RGB565), (0xA8 << 8) | (0xCC << 3) | (0xEF >> 3));
  EXPECT_EQ(packed16(PixelFormat::RGBA4444), 0xACE9);
  // Each colour keeps its top 5 bits, and alpha keeps its top bit: 0x93 is above 0x7F, so it
  // becomes 1. The whole is 0xAE7B.
  EXPECT_EQ(packed16(PixelFormat::RGB5A1), (0x15 << 11) | (0x19 << 6) | (0x1D << 1) | 1);
  // Weighted grey with rounding: the sum is 198710, and adding 500 before the division gives 199
  // where plain truncation would give 198.
  const uint8_t intensity = static_cast<uint8_t>((299 * 0xAB + 587 * 0xCD + 114 * 0xEF + 500) / 1000);
  std::vector<uint8_t> out;
  EXPECT_EQ(convertFromRGBA8888(rgba, 1, PixelFormat::AI88, out), PixelFormat::AI88);
  EXPECT_EQ(out, (std::vector<uint8_t>{intensity, 0x93}));
  // The same vector is passed again, so a conversion must replace its old contents rather than
  // append.
  convertFromRGBA8888(rgba, 1, PixelFormat::I8, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{intensity}));
  convertFromRGBA8888(rgba, 1, PixelFormat::A8, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{0x93}));
  convertFromRGBA8888(rgba, 1, PixelFormat::RGB888, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{0xAB, 0xCD, 0xEF}));
  // There is no conversion to a compressed format. The pixels come back unchanged and the return
  // value names their real format, so callers must go by that and not by what they asked for.
  EXPECT_EQ(convertFromRGBA8888(rgba, 1, PixelFormat::PVRTC4, out), PixelFormat::RGBA8888);
  EXPECT_EQ(out, (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 0x93}));
}

// A text renderer that hands back a 3x2 bitmap and remembers what it was asked.
struct FakeTextRenderer {
  FontDefinition lastDefinition;
  int lastAlignment = -1;
  int calls = 0;

  void install() {
    // The lambda holds a pointer to this object, so the object must stay alive for as long as
    // texts are rendered through it.
    setTextBitmapRenderer([this](const char*, const FontDefinition& definition, int alignment, TextBitmap& out) {
      ++calls;
      lastDefinition = definition;
      lastAlignment = alignment;
      // 3 x 2 pixels of 4 bytes, 24 bytes in all.
      std::vector<uint8_t> pixels(3 * 2 * 4, 0xF0);
      out.pixels.copy(pixels.data(), int64_t(pixels.size()));
      out.width = 3;
      out.height = 2;
      out.premultiplied = true;
      return true;
    });
  }
};

// Font sizes come from mark-up as any float; the renderer is handed a whole
// pixel size that is never negative.
TEST_F(TextureCalls, TextTexturesHandTheRendererAWholePixelSize) {
  FakeTextRenderer renderer;
  renderer.install();
  struct Case {
    // Fractions are cut off, not rounded: 24.7 becomes 24. Sizes beyond the int32_t range,
    // infinity included, stop at INT32_MAX; negative sizes and NaN become 0. The limits must be
    // applied before the cast, because converting an out-of-range float to an integer is undefined
    // in C++.
    float size;
    int32_t handed;
  } cases[] = {{24.7f, 24}, {1e21f, INT32_MAX}, {3e9f, INT32_MAX}, {INFINITY, INT32_MAX}, {-5, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    auto* texture = new Texture2D();
    texture->initWithString("hi", "Arial", c.size, Size(), 1, 0);
    EXPECT_EQ(renderer.lastDefinition.fontSize, c.handed);
    texture->release();
  }
}

TEST_F(TextureCalls, TextTexturesUploadInTheDefaultAlphaFormat) {
  FakeTextRenderer renderer;
  renderer.install();
  FontDefinition definition;
  definition.fontSize = 20;
  definition.hAlignment = TextHAlignment::RIGHT;
  definition.vAlignment = TextVAlignment::CENTER;
  // Switched on here to show that the renderer is handed a definition with the shadow off, as
  // checked further down.
  definition.shadowEnabled = true;

  struct Case {
    PixelFormat defaultFormat;
    PixelFormat uploaded;
    GLenum type;
  } cases[] = {
      {PixelFormat::AUTO, PixelFormat::RGBA8888, GL_UNSIGNED_BYTE},
      {PixelFormat::RGBA8888, PixelFormat::RGBA8888, GL_UNSIGNED_BYTE},
      {PixelFormat::RGBA4444, PixelFormat::RGBA4444, GL_UNSIGNED_SHORT_4_4_4_4},
  };
  // AUTO keeps the renderer's RGBA8888 pixels. For RGBA4444 they are converted first, which shows
  // in the type passed to GL: argument 7 of glTexImage2D.
  for (const Case& c : cases) {
    Texture2D::setDefaultAlphaPixelFormat(c.defaultFormat);
    gl.clear();
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithString("hi", definition));
    EXPECT_EQ(texture->getPixelFormat(), c.uploaded);
    EXPECT_EQ(gl.callsTo("glTexImage2D").back().args[7], c.type);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(3, 2));
    texture->release();
  }
  // The vertical value goes in the high four bits and the horizontal one in the low four: 3 * 16 +
  // 2 = 0x32.
  EXPECT_EQ(renderer.lastAlignment, 0x32) << "vertical centre 3, horizontal right 2";
  EXPECT_FALSE(renderer.lastDefinition.shadowEnabled);
  EXPECT_EQ(renderer.lastDefinition.fontSize, 20);

  auto* texture = new Texture2D();
  EXPECT_FALSE(texture->initWithString("", definition));
  // A value outside the enum has no alignment code, so the text is refused.
  definition.vAlignment = static_cast<TextVAlignment>(7);
  EXPECT_FALSE(texture->initWithString("hi", definition));
  setTextBitmapRenderer(nullptr);
  EXPECT_FALSE(texture->initWithString("hi", "Arial", 12, Size(), 1, 0)) << "no renderer installed";
  texture->release();
}

TEST_F(TextureCalls, TheGamesAdditions) {
  auto* texture = new Texture2D();
  texture->setIsDefaultTexture(false);
  EXPECT_TRUE(texture->isDefaultTexture()) << "the mark is set whatever the argument";

  EXPECT_EQ(Texture2D::getBitsPerPixelForFormat(PixelFormat::AUTO), 0u);
  EXPECT_EQ(Texture2D::getBitsPerPixelForFormat(PixelFormat::RGB888), 24u);
  EXPECT_EQ(Texture2D::getBitsPerPixelForFormat(PixelFormat::ETC), 0u);
  EXPECT_EQ(texture->getStringForFormat(), nullptr);

  EXPECT_FALSE(texture->isContain9PatchInfo());
  EXPECT_EQ(texture->getSpriteFrameCapInset(nullptr), Rect::ZERO);
  // A made-up address used purely as a key for the insets. Nothing may dereference it, so the
  // lookups have to work on the pointer value alone.
  auto* frame = reinterpret_cast<SpriteFrame*>(0x10);
  // A null frame stands for the texture as a whole.
  texture->addSpriteFrameCapInset(nullptr, Rect(1, 2, 3, 4));
  EXPECT_EQ(texture->getSpriteFrameCapInset(frame), Rect(1, 2, 3, 4)) << "no entry: the whole texture's";
  texture->addSpriteFrameCapInset(frame, Rect(5, 6, 7, 8));
  EXPECT_EQ(texture->getSpriteFrameCapInset(frame), Rect(5, 6, 7, 8));
  // With its own entry gone the frame falls back to the inset of the whole texture, not to an
  // empty rectangle.
  texture->removeSpriteFrameCapInset(frame);
  EXPECT_EQ(texture->getSpriteFrameCapInset(frame), Rect(1, 2, 3, 4));

  // Replacing the alpha texture releases the previous one.
  auto* first = new Texture2D();
  auto* second = new Texture2D();
  texture->setAlphaTexture(first);
  texture->setAlphaTexture(second);
  // The setter retains the new texture and releases the old: the first is back to the test's own
  // reference, while the second has the test's and the owner's.
  EXPECT_EQ(first->getReferenceCount(), 1u);
  EXPECT_EQ(second->getReferenceCount(), 2u);
  texture->setAlphaTexture(nullptr);
  // A null argument is ignored, so an alpha texture can be replaced this way but not removed.
  EXPECT_EQ(texture->getAlphaTexture(), second);
  first->release();
  second->release();
  texture->release();
}

}  // namespace
}  // namespace gx::test
