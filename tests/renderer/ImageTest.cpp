/*
 * Checks that Image recognises, decodes, refuses and saves pictures. Most tests build a file in
 * memory, run it through decode and compare the returned Decoded with a table row; others pack
 * with the respack tool, save to disk, or load by path through the file service. The pixel format
 * switches, the container key and the Configuration instance are shared by the whole process, so a
 * test that changes one depends on a fixture or on itself to put it back. Expected bytes follow
 * from the fixtures' input, so changing a builder can change the tables here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/Configuration.h"
#include "platform/ContainerWriter.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/ImageContainerWriter.h"
#include "renderer/ImageFixtures.h"
#include "renderer/TGAlib.h"
#include "support/RunCommand.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx {
namespace {

using namespace gx::test;
using Format = Image::Format;

// Gives each test the same shared settings to start from. The tables count on these defaults: PNG
// alpha multiplied in, JPEG decoded to RGB888, and PVR files not taken as premultiplied.
class ImageTest : public ::testing::Test {
 protected:
  // Dropping the Configuration instance removes a texture size limit left by an earlier test,
  // which would make larger pictures fail.
  void SetUp() override {
    Configuration::destroyInstance();
    const uint32_t key[4] = {11, 22, 33, 44};
    // Neither makeGXZp nor the loader is handed a key, so "GXZp" cases depend on this setting.
    ZipUtils::setCCZKey(key);
  }
  // Restores the settings even for a test that stopped at a failed ASSERT.
  void TearDown() override {
    Image::setPNGPremultipliedAlphaEnabled(true);
    Image::setDefaultJPGPixelFormat(PixelFormat::RGB888);
    Image::setPVRImagesHavePremultipliedAlpha(false);
    ZipUtils::clearCCZKey();
    Configuration::destroyInstance();
  }
};

// A copy of what an Image reported, so the image can be released before anything is checked. The
// properties are filled in for a failed load too, which lets tests look at the type and level
// count left behind; data then stays empty.
struct Decoded {
  bool ok = false;
  Format type = Format::UNKNOWN;
  int w = 0, h = 0;
  PixelFormat format = PixelFormat::NONE;
  bool premultiplied = false;
  int mipmaps = 0;
  int appendType = 0;
  bool alphaImage = false;
  Bytes data;
};

// Every call uses a fresh Image, so nothing from an earlier load can show up in the result.
Decoded decode(const Bytes& file) {
  Image* image = new Image();
  Decoded d;
  d.ok = image->initWithImageData(file.data(), ssize_t(file.size()));
  d.type = image->getFileType();
  d.w = image->getWidth();
  d.h = image->getHeight();
  d.format = image->getRenderFormat();
  d.premultiplied = image->hasPremultipliedAlpha();
  d.mipmaps = image->getNumberOfMipmaps();
  d.appendType = image->getAppendType();
  d.alphaImage = image->getAlphaImage() != nullptr;
  // The pixels are copied before release(), since the pointer leads into the image's own buffer.
  if (d.ok && image->getData()) d.data.assign(image->getData(), image->getData() + image->getDataLen());
  image->release();
  return d;
}

// Any name other than the first three ends up as "GXZp", so a misspelt one does not fail here but
// yields an enciphered container.
Bytes wrap(const char* how, const Bytes& b) {
  const std::string h = how;
  if (h == "gzip") return containers::makeGZip(b.data(), b.size());
  if (h == "FZ!") return containers::makeFZ(b.data(), b.size());
  if (h == "GXZ!") return containers::makeGXZ(b.data(), b.size());
  return containers::makeGXZp(b.data(), b.size());
}

// Repeats any byte group, not only compressed blocks: 64 times {200, 100, 50} is a plain 8 x 8 RGB
// picture.
Bytes flatBlocks(int count, const Bytes& block) {
  Bytes b;
  for (int i = 0; i < count; ++i) b = b + block;
  return b;
}

// One row for each format, variant or container, checked by the same loop. A row names the type
// that must be reported, the pixel format after decoding and the leading bytes.
TEST_F(ImageTest, EveryFormatDecodes) {
  // With alpha 128 the first pixel premultiplies to 200 * 128 / 255 = 100, then 50 and 25. The
  // second has alpha 255 and stays as it is.
  const Bytes rgba2x1 = {200, 100, 50, 128, 10, 20, 30, 255};
  const Bytes png = encodePNG(2, 1, 6, 8, rgba2x1);
  const Bytes jpegRGB = encodeJPEG(8, 8, 3, flatBlocks(64, {200, 100, 50}));
  // Levels of 4 x 4, 2 x 2 and 1 x 1 at four bytes a pixel.
  const Bytes pvrRGBA = pvr2(4, 4, 0x12, Bytes(64 + 16 + 4, 7));
  // PVRTC 4 bpp: opaque colour A (31, 0, 16) in the top half of each colour word.
  const Bytes pvrtcBlock = {0, 0, 0, 0, 0x00, 0x00, 0x10, 0xFC};
  // The first colour is F800 in RGB565, pure red, and all indices are 0, so every pixel takes it.
  // The table expects 248, which is 31 * 8.
  const Bytes dxt1Red = {0x00, 0xF8, 0x00, 0x00, 0, 0, 0, 0};
  // A 6 x 6 picture is padded to 8 x 8, hence four blocks.
  const Bytes pkm6 = pkm(6, 6, flatBlocks(4, etc1Flat(8, 4, 2)));
  const Bytes pkm4 = pkm(4, 4, etc1Flat(8, 4, 2)), pkm4Alpha = pkm(4, 4, etc1Flat(15, 15, 15));
  // The low word spells the channel names r, g, b and the high word holds their widths 5, 6, 5.
  const uint64_t kRGB565 = 0x0005060500626772ULL;

  // The ETC1 rows follow from etc1Flat(8, 4, 2): 4-bit 8 widens to 136, and the table adds 2,
  // giving 138, 70, 36. Packed to RGB565 that is 17, 17, 4, or 0x8A24, stored as 24 8A. In the
  // 16-bit TGA rows 0x801F is full blue with the top bit set; moving alpha to the lowest bit gives
  // 0x3F. The tolerance leaves room for lossy coding and for rounding, and an empty byte list
  // checks only the properties.
  struct Case {
    const char* name;
    Bytes file;
    Format type;
    int w, h;
    PixelFormat format;
    bool premultiplied;
    Bytes firstBytes;  // leading decoded bytes
    int tolerance;
  } cases[] = {
      {"PNG RGBA premultiplied", png, Format::PNG, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128, 10, 20, 30, 255}, 0},
      {"PNG RGB", encodePNG(1, 1, 2, 8, {1, 2, 3}), Format::PNG, 1, 1, PixelFormat::RGB888, false, {1, 2, 3}, 0},
      {"PNG grey", encodePNG(2, 1, 0, 8, {9, 250}), Format::PNG, 2, 1, PixelFormat::I8, false, {9, 250}, 0},
      {"PNG grey+alpha", encodePNG(1, 1, 4, 8, {9, 99}), Format::PNG, 1, 1, PixelFormat::AI88, false, {9, 99}, 0},
      {"PNG 2-bit palette with tRNS", encodePNG(2, 1, 3, 2, {0x10}, {255, 0, 0, 0, 255, 0}, {128}), Format::PNG, 2, 1,
       PixelFormat::RGBA8888, true, {128, 0, 0, 128, 0, 255, 0, 255}, 0},
      {"PNG 16-bit RGBA", encodePNG(1, 1, 6, 16, {200, 0, 100, 0, 50, 0, 128, 0}), Format::PNG, 1, 1,
       PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 0},
      {"PNG in gzip", wrap("gzip", png), Format::PNG, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 0},
      {"PNG in FZ!", wrap("FZ!", png), Format::PNG, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 0},
      {"PNG in GXZ!", wrap("GXZ!", png), Format::PNG, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 0},
      {"PNG in GXZp", wrap("GXZp", png), Format::PNG, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 0},
      {"JPEG RGB", jpegRGB, Format::JPG, 8, 8, PixelFormat::RGB888, false, {200, 100, 50}, 2},
      {"JPEG grey", encodeJPEG(8, 8, 1, Bytes(64, 77)), Format::JPG, 8, 8, PixelFormat::I8, false, {77}, 1},
      {"FJPG", containers::makeTaggedJPEG(jpegRGB), Format::FJPG, 8, 8, PixelFormat::RGB565, false, {}, 0},
      {"TIFF", encodeTIFF(2, 1, rgba2x1), Format::TIFF, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128, 10, 20, 30, 255}, 1},
      {"WebP with alpha", encodeWebP(2, 1, true, rgba2x1), Format::WEBP, 2, 1, PixelFormat::RGBA8888, true, {100, 50, 25, 128}, 1},
      {"WebP without alpha", encodeWebP(1, 1, false, {1, 2, 3}), Format::WEBP, 1, 1, PixelFormat::RGB888, false, {1, 2, 3}, 0},
      {"PVR v2 RGBA8888", pvrRGBA, Format::PVR, 4, 4, PixelFormat::RGBA8888, false, {7, 7, 7, 7}, 0},
      {"PVR v2 PVRTC4 in software", pvr2(8, 8, 0x19, flatBlocks(4, pvrtcBlock)), Format::PVR, 8, 8,
       PixelFormat::RGBA8888, false, {255, 0, 132, 255}, 0},
      {"PVR v3 RGB565 premultiplied flag", pvr3(2, 2, kRGB565, 1, Bytes(8, 5), 2), Format::PVR, 2, 2,
       PixelFormat::RGB565, true, {5, 5}, 0},
      {"PVR v3 ETC1 in software", pvr3(4, 4, 6, 1, etc1Flat(8, 4, 2)), Format::PVR, 4, 4, PixelFormat::RGB888, false,
       {138, 70, 36}, 0},
      {"PKM 6x6", pkm6, Format::ETC, 6, 6, PixelFormat::RGB565, false, {0x24, 0x8A}, 0},
      {"DDS DXT1", dds(4, 4, "DXT1", 1, dxt1Red), Format::S3TC, 4, 4, PixelFormat::RGBA8888, false, {248, 0, 0, 255}, 0},
      {"KTX ATC RGB", ktx(0x8C92, 4, 4, {Bytes{0x00, 0x7C, 0, 0, 0, 0, 0, 0}}), Format::ATITC, 4, 4, PixelFormat::RGBA8888,
       false, {0, 0, 248, 255}, 0},
      {"TGA 24-bit", tga(2, 1, 1, 24, {1, 2, 3}), Format::TGA, 1, 1, PixelFormat::RGB888, false, {3, 2, 1}, 0},
      {"TGA 16-bit", tga(2, 1, 1, 16, {0x1F, 0x80}), Format::TGA, 1, 1, PixelFormat::RGB5A1, false, {0x3F, 0x00}, 0},
      // The top bit is alpha only when the descriptor declares an attribute bit.
      {"TGA 16-bit without alpha bits is opaque", tga(2, 1, 1, 16, {0x1F, 0x00}), Format::TGA, 1, 1,
       PixelFormat::RGB5A1, false, {0x3F, 0x00}, 0},
      {"TGA 16-bit with an alpha bit keeps it", tga(2, 1, 1, 16, {0x1F, 0x00}, 0x01), Format::TGA, 1, 1,
       PixelFormat::RGB5A1, false, {0x3E, 0x00}, 0},
      {"sized PVR", containers::makeSizedPVR(100, 50, pvrRGBA), Format::SIZED_PVR, 4, 4, PixelFormat::RGBA8888, false,
       {7, 7, 7, 7}, 0},
      {"append RGB565", containers::makeAppendRaw(4, 2, 1, {1, 2, 3, 4}), Format::APPEND, 2, 1, PixelFormat::RGB565, true,
       {1, 2, 3, 4}, 0},
      {"append RGBA4444", containers::makeAppendRaw(5, 1, 1, {1, 2}), Format::APPEND, 1, 1, PixelFormat::RGBA4444, true,
       {1, 2}, 0},
      {"append RGBA8888", containers::makeAppendRaw(6, 1, 1, {1, 2, 3, 4}), Format::APPEND, 1, 1, PixelFormat::RGBA8888,
       true, {1, 2, 3, 4}, 0},
      {"append ETC1 type 0", containers::makeAppendETC1(0, pkm4), Format::APPEND, 4, 4, PixelFormat::RGB565, false,
       {0x24, 0x8A}, 0},
      {"append ETC1 type 7", containers::makeAppendETC1(7, pkm4), Format::APPEND, 4, 4, PixelFormat::RGB565, true,
       {0x24, 0x8A}, 0},
      {"append ETC1 + alpha", containers::makeAppendETC1(3, pkm4, pkm4Alpha), Format::APPEND, 4, 4, PixelFormat::RGB565,
       true, {0x24, 0x8A}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded d = decode(c.file);
    // An ASSERT leaves the whole test, so rows after a failed one do not run; the trace names the
    // row.
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.w, c.w);
    EXPECT_EQ(d.h, c.h);
    EXPECT_EQ(d.format, c.format);
    EXPECT_EQ(d.premultiplied, c.premultiplied);
    // Guards the indexing in the next loop.
    ASSERT_GE(d.data.size(), c.firstBytes.size());
    // A tolerance of 0 makes this an exact comparison, so lossless and lossy rows share it.
    for (size_t i = 0; i < c.firstBytes.size(); ++i) EXPECT_NEAR(d.data[i], c.firstBytes[i], c.tolerance) << "byte " << i;
  }
}

TEST_F(ImageTest, UncompressedTiledTiffDecodesEveryTile) {
  // 20 x 18 spans four 16 x 16 tiles, three of them cut by the picture's edge.
  const int w = 20, h = 18;
  // The grey file is expected back as RGBA with equal channels and full alpha, so the expected
  // pixels are built beside the input.
  Bytes grey, rgba, greyAsRGBA;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Stays below 256, with 19 * 10 + 17 = 207 at most. Swapped tiles would show: pixel (16, 0)
      // is 160, while (0, 16) is 16.
      const uint8_t g = uint8_t(x * 10 + y);
      grey.push_back(g);
      greyAsRGBA.insert(greyAsRGBA.end(), {g, g, g, 255});
      // Red and green together identify each pixel. Alpha 255 keeps premultiplying from changing
      // the colours, so the result can be compared exactly.
      rgba.insert(rgba.end(), {uint8_t(x * 10), uint8_t(y * 10), uint8_t(x + y), 255});
    }
  }
  struct Case {
    const char* name;
    Bytes file;
    Bytes pixels;
  } cases[] = {
      {"grey", encodeTIFF(w, h, grey, 1, true), greyAsRGBA},
      {"RGBA", encodeTIFF(w, h, rgba, 4, true), rgba},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded d = decode(c.file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.type, Format::TIFF);
    EXPECT_EQ(d.w, w);
    EXPECT_EQ(d.h, h);
    // Compares the whole buffer, so padding from an edge tile or a misplaced tile would be caught.
    EXPECT_EQ(d.data, c.pixels);
  }
}

// Covers what the big table cannot show: properties that only some containers carry, the edges of
// format detection, and the three static switches.
TEST_F(ImageTest, ContainerDetailsAndDetectionEdges) {
  const Bytes pkm4 = pkm(4, 4, etc1Flat(8, 4, 2));
  // Raw pixel types such as 4 report 0, as does ETC1 type 0; types 7 and 3 are kept.
  EXPECT_EQ(decode(containers::makeAppendRaw(4, 1, 1, {0, 0})).appendType, 0);
  EXPECT_EQ(decode(containers::makeAppendETC1(0, pkm4)).appendType, 0);
  EXPECT_EQ(decode(containers::makeAppendETC1(7, pkm4)).appendType, 7);
  const Decoded withAlpha = decode(containers::makeAppendETC1(3, pkm4, pkm(4, 4, etc1Flat(15, 15, 15))));
  EXPECT_EQ(withAlpha.appendType, 3);
  EXPECT_TRUE(withAlpha.alphaImage);

  // Held directly rather than through decode, because Decoded does not carry the real size.
  Image* sized = new Image();
  const Bytes pvr = pvr2(4, 4, 0x12, Bytes(84, 7));
  const Bytes sizedFile = containers::makeSizedPVR(100, 50, pvr);
  ASSERT_TRUE(sized->initWithImageData(sizedFile.data(), ssize_t(sizedFile.size())));
  // The size comes from the wrapper and is independent of the 4 x 4 picture inside.
  EXPECT_EQ(sized->getPTXRealSize(), Size(100, 50));
  EXPECT_EQ(sized->getNumberOfMipmaps(), 3);  // 4x4, 2x2, 1x1
  sized->release();

  // A size-prefixed PVR needs 64 bytes; 63 is not one (nor anything else).
  const Bytes prefix63(sizedFile.begin(), sizedFile.begin() + 63);
  Image probe;
  EXPECT_NE(probe.detectFormat(prefix63.data(), 63), Format::SIZED_PVR);
  // Detection gets only the first 64 bytes of the longer file, which is already enough.
  EXPECT_EQ(probe.detectFormat(sizedFile.data(), 64), Format::SIZED_PVR);

  // "FJPG" without a JPEG start is unrecognised and fails as a TGA.
  const Decoded notJpeg = decode({'F', 'J', 'P', 'G', 0x00, 0xD8, 1, 2, 3, 4});
  EXPECT_FALSE(notJpeg.ok);
  EXPECT_EQ(notJpeg.type, Format::UNKNOWN);

  // The JPEG format switch: RGB565 is taken, RGBA8888 ignored; grey stays I8.
  const Bytes jpeg = encodeJPEG(8, 8, 3, flatBlocks(64, {200, 100, 50}));
  Image::setDefaultJPGPixelFormat(PixelFormat::RGB565);
  // Has to leave the RGB565 chosen just before in place.
  Image::setDefaultJPGPixelFormat(PixelFormat::RGBA8888);
  EXPECT_EQ(decode(jpeg).format, PixelFormat::RGB565);
  // Two bytes a pixel confirm that the data was converted and not merely labelled.
  EXPECT_EQ(decode(jpeg).data.size(), 8u * 8u * 2u);
  EXPECT_EQ(decode(encodeJPEG(8, 8, 1, Bytes(64, 1))).format, PixelFormat::I8);

  Image::setPNGPremultipliedAlphaEnabled(false);
  const Decoded straight = decode(encodePNG(1, 1, 6, 8, {200, 100, 50, 128}));
  EXPECT_FALSE(straight.premultiplied);
  EXPECT_EQ(straight.data, (Bytes{200, 100, 50, 128}));

  // The builder puts no premultiplied mark in a version 2 file, so the static switch decides. The
  // same bytes count as straight while it is off.
  Image::setPVRImagesHavePremultipliedAlpha(true);
  EXPECT_TRUE(decode(pvr).premultiplied);
}

// Runs respack on the inputs (written to files in `dir`); returns the container it
// wrote, or nothing when it failed.
Bytes packWithRespack(const TempDir& dir, const std::string& args, const std::vector<Bytes>& inputs,
                      int* status = nullptr) {
  // Inputs are named in0, in1 and so on and passed in the given order, with the output last. The
  // order matters for "append --type 3", which takes the colour half before the alpha half.
  std::string line = std::string(TOLVIK_RESPACK) + " " + args;
  for (size_t i = 0; i < inputs.size(); ++i) {
    line += " " + dir.write("in" + std::to_string(i), std::string(inputs[i].begin(), inputs[i].end()));
  }
  const std::string out = dir.path() + "out";
  // The cases share one directory, so a container left from the previous run could otherwise pass
  // for this one's output.
  std::remove(out.c_str());
  const int code = runCommand(line + " " + out);
  if (status) *status = code;
  // The result is empty on failure; callers that care about the reason read the exit code through
  // status.
  if (code != 0) return {};
  std::ifstream in(out, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Packs with the tool, then decodes with the engine, so both sides have to agree on each
// container's layout. The second half checks that the key stays out of the output and that bad
// requests are refused.
TEST_F(ImageTest, RespackContainersLoadThroughTheImage) {
  TempDir dir;
  // The key the tool is given; the engine holds the same one as its setting.
  const std::string keyHex = "0badf00d1234567889abcdeffedcba98";
  // Each eight hex digits of the text form one word, highest digit first. Should the two spellings
  // drift apart, the "gxzp" row no longer opens.
  const uint32_t key[4] = {0x0badf00d, 0x12345678, 0x89abcdef, 0xfedcba98};
  ZipUtils::setCCZKey(key);
  const Bytes png = encodePNG(2, 1, 6, 8, {200, 100, 50, 128, 10, 20, 30, 255});
  const Bytes pkm4 = pkm(4, 4, etc1Flat(8, 4, 2)), pkm4Alpha = pkm(4, 4, etc1Flat(15, 15, 15));
  struct Case {
    std::string args;
    std::vector<Bytes> inputs;
    Format type;
    int w, h;
    PixelFormat format;
    Bytes firstBytes;
    int appendType;
  } cases[] = {
      {"gzip", {png}, Format::PNG, 2, 1, PixelFormat::RGBA8888, {100, 50, 25, 128}, 0},
      {"fz", {png}, Format::PNG, 2, 1, PixelFormat::RGBA8888, {100, 50, 25, 128}, 0},
      {"gxz", {png}, Format::PNG, 2, 1, PixelFormat::RGBA8888, {100, 50, 25, 128}, 0},
      {"gxz --version 0", {png}, Format::PNG, 2, 1, PixelFormat::RGBA8888, {100, 50, 25, 128}, 0},
      {"gxzp --key " + keyHex, {png}, Format::PNG, 2, 1, PixelFormat::RGBA8888, {100, 50, 25, 128}, 0},
      {"sized-pvr --width 100 --height 50", {pvr2(4, 4, 0x12, Bytes(64, 7))}, Format::SIZED_PVR, 4, 4,
       PixelFormat::RGBA8888, {7, 7, 7, 7}, 0},
      {"append --type 4 --width 2 --height 1", {{1, 2, 3, 4}}, Format::APPEND, 2, 1, PixelFormat::RGB565,
       {1, 2, 3, 4}, 0},
      {"append --type 5 --width 1 --height 2", {{1, 2, 3, 4}}, Format::APPEND, 1, 2, PixelFormat::RGBA4444,
       {1, 2, 3, 4}, 0},
      {"append --type 6 --width 1 --height 1", {{1, 2, 3, 4}}, Format::APPEND, 1, 1, PixelFormat::RGBA8888,
       {1, 2, 3, 4}, 0},
      {"append --type 7", {pkm4}, Format::APPEND, 4, 4, PixelFormat::RGB565, {0x24, 0x8A}, 7},
      {"append --type 3", {pkm4, pkm4Alpha}, Format::APPEND, 4, 4, PixelFormat::RGB565, {0x24, 0x8A}, 3},
      {"fjpg", {encodeJPEG(8, 8, 3, flatBlocks(64, {200, 100, 50}))}, Format::FJPG, 8, 8, PixelFormat::RGB565,
       {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Bytes container = packWithRespack(dir, c.args, c.inputs);
    // Stops here when the tool failed, so a packing error is not mistaken for a decoding one.
    ASSERT_FALSE(container.empty());
    const Decoded d = decode(container);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.w, c.w);
    EXPECT_EQ(d.h, c.h);
    EXPECT_EQ(d.format, c.format);
    EXPECT_EQ(d.appendType, c.appendType);
    // Of these rows only type 3 is packed with a separate alpha picture.
    EXPECT_EQ(d.alphaImage, c.appendType == 3);
    ASSERT_GE(d.data.size(), c.firstBytes.size());
    // Compared without tolerance, so the lossy FJPG row lists no bytes.
    EXPECT_TRUE(std::equal(c.firstBytes.begin(), c.firstBytes.end(), d.data.begin()));
  }

  // The key opens the "GXZp" container but is nowhere in it, in text or in bytes.
  const Bytes enciphered = packWithRespack(dir, "gxzp --key " + keyHex, {png});
  const std::string stored(enciphered.begin(), enciphered.end());
  std::string bigEndian, littleEndian;
  // Spells out the key's raw bytes in both word orders, as either could be how a container would
  // store it.
  for (uint32_t word : key) {
    for (int i = 0; i < 4; ++i) {
      bigEndian += char(word >> (24 - 8 * i));
      littleEndian += char(word >> (8 * i));
    }
  }
  // The first word alone is searched for as well, so a container holding only part of the key
  // would also be noticed.
  for (const std::string& form : {keyHex, bigEndian, littleEndian, bigEndian.substr(0, 4), littleEndian.substr(0, 4)}) {
    EXPECT_EQ(stored.find(form), std::string::npos);
  }
  // The same bytes must not open under another key, which shows that the setting is really used
  // for deciphering.
  const uint32_t otherKey[4] = {1, 2, 3, 4};
  ZipUtils::setCCZKey(otherKey);
  EXPECT_FALSE(decode(enciphered).ok);

  // Wrong requests write nothing.
  struct Refusal {
    std::string args;
    std::vector<Bytes> inputs;
    int status;
  } refusals[] = {
      {"gxzp", {png}, 2},                                   // no key
      {"gxzp --key 0badf00d", {png}, 2},                    // too short
      {"gxzp --key 0badf00d1234567889abcdeffedcba9g", {png}, 2},
      {"gxz --version 3", {png}, 2},
      {"sized-pvr --width 1 --height 1", {png}, 1},         // not a PVR
      {"append --type 4 --width 2 --height 2", {{1, 2, 3, 4}}, 1},  // too few pixels
      {"append --type 3", {pkm4, png}, 1},                  // the alpha is no PKM
      {"append --type 6 --width 40000 --height 1", {Bytes(160000, 1)}, 1},
      {"fjpg", {png}, 1},
  };
  for (const Refusal& r : refusals) {
    int status = 0;
    // The program line is shown on failure, since this loop keeps going through the remaining
    // rows.
    EXPECT_TRUE(packWithRespack(dir, r.args, r.inputs, &status).empty()) << r.args;
    EXPECT_EQ(status, r.status) << r.args;
  }
}

// Each row reaches a different failure inside a recognised container, and the log must carry the
// code belonging to it.
TEST_F(ImageTest, ContainerFailuresAreLoggedWithTheirCode) {
  const Bytes pkm4 = pkm(4, 4, etc1Flat(8, 4, 2));
  // The inner version 3 file has its full 64-byte level, so what sets this row apart is the
  // version and not missing data.
  Bytes v3Payload = containers::makeSizedPVR(4, 4, pvr3(4, 4, 0x0808080861626772ULL, 1, Bytes(64, 1)));
  // The broken alpha half is as long as a valid one but all zero, so its content is at fault. The
  // short ETC1 row has 8 bytes where 64 x 64 needs 16 * 16 * 8 = 2048.
  struct Case {
    const char* name;
    Bytes file;
    int code;
  } cases[] = {
      {"sized PVR holding a version 3 file", v3Payload, -20001},
      {"append raw pixels shorter than the sides", containers::makeAppendRaw(6, 100, 100, {1, 2, 3, 4}), -2},
      {"append ETC1 + alpha with a broken alpha half", containers::makeAppendETC1(3, pkm4, Bytes(pkm4.size(), 0)), -30001},
      {"append ETC1 with short blocks", containers::makeAppendETC1(9, pkm(64, 64, Bytes(8, 0))), -30001},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();  // the platform log
    const Decoded d = decode(c.file);
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(d.ok) << c.name;
    // Matches the log text literally, so rewording the message in the engine means changing it
    // here too.
    EXPECT_NE(out.find("GXImage初始化纹理失败，error : " + std::to_string(c.code)), std::string::npos)
        << c.name << ": " << out;
  }
}

// Feeds headers that are cut short or do not match their data. A row passes when the load gives
// the expected answer and the level count stays within its limit.
TEST_F(ImageTest, HostileHeadersFailCleanly) {
  const uint64_t kRGBA8888 = 0x0808080861626772ULL;
  Bytes fzSmallLength = containers::makeFZ(Bytes(100, 1).data(), 100);
  // The payload still unpacks to 100 bytes while the header now announces fewer.
  fzSmallLength[7] = 50;
  // One row expects success: its version 3 file has the eight metadata bytes it declares and a
  // whole 64-byte level after them. Others declare far more than they hold; the TGA of 16384 x
  // 16384 at 32 bits would take 1 GiB and brings 16 bytes.
  struct Case {
    const char* name;
    Bytes file;
    bool ok;
  } cases[] = {
      {"PVR v2 huge sides", pvr2(0x7FFFFFFF, 4, 0x12, Bytes(64, 0)), false},
      {"PVR v2 PVRTC with too few blocks", pvr2(8, 8, 0x19, Bytes(8, 0)), false},
      {"PVR v2 header only", pvr2(4, 4, 0x12, {}), false},
      {"PVR v2 with a zero length field", pvr2(4, 4, 0x12, Bytes(64, 0), 0), false},
      {"PVR v3 header only", pvr3(4, 4, kRGBA8888, 1, {}), false},
      {"PVR v3 header and metadata only", pvr3(4, 4, kRGBA8888, 1, {}, 0, Bytes(8, 0)), false},
      {"PVR v3 with no levels declared", pvr3(4, 4, kRGBA8888, 0, Bytes(64, 0)), false},
      {"PVR v3 metadata past the data", pvr3(4, 4, kRGBA8888, 1, Bytes(64, 0), 0, Bytes(8, 0)) , true},
      {"PVR v3 ETC1 with short blocks", pvr3(64, 64, 6, 1, Bytes(16, 0)), false},
      {"PVR v3 unknown format", pvr3(4, 4, 0x1234, 1, Bytes(64, 0)), false},
      {"DDS huge sides", dds(100000, 100000, "DXT1", 1, Bytes(8, 0)), false},
      {"DDS header cut short", Bytes{'D', 'D', 'S', ' ', 1, 2, 3}, false},
      {"KTX header cut short", Bytes{0xAB, 'K', 'T', 'X', ' ', '1', '1'}, false},
      {"TGA with huge sides", tga(2, 16384, 16384, 32, Bytes(16, 0)), false},
      {"TGA negative sides", tga(2, -5, 4, 32, Bytes(80, 0)), false},
      {"truncated PNG", [] { Bytes p = encodePNG(64, 64, 2, 8, Bytes(64 * 64 * 3, 9)); p.resize(p.size() / 2); return p; }(), false},
      {"TIFF the RGBA reader refuses", encodeTIFF(2, 1, Bytes(4, 1), 2), false},
      {"FZ! with a too small length", fzSmallLength, false},
      {"garbage", Bytes{1, 2, 3}, false},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStdout();
    const Decoded d = decode(c.file);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(d.ok, c.ok) << c.name;
    // Checked for failed loads too, as the count must stay in range even when the header was
    // refused.
    EXPECT_LE(d.mipmaps, Image::MIPMAP_MAX) << c.name;
  }

  // More than 16 declared levels: 16 are kept.
  const Decoded v3 = decode(pvr3(1, 1, kRGBA8888, 40, Bytes(40 * 16, 3)));
  // A 1 x 1 level takes 4 bytes, so the 640 bytes cover all 40 levels and only the limit can
  // reduce them.
  EXPECT_TRUE(v3.ok);
  EXPECT_EQ(v3.mipmaps, Image::MIPMAP_MAX);
  // Forty levels would need 32 + 39 * 8 = 344 bytes. The 200 given are enough for the first 16,
  // which take 32 + 15 * 8 = 152.
  const Decoded dds40 = decode(dds(8, 8, "DXT1", 40, Bytes(200, 0)));
  EXPECT_TRUE(dds40.ok);
  EXPECT_LE(dds40.mipmaps, Image::MIPMAP_MAX);

  // The GL limit caps the sides once known.
  Configuration::GPUFacts facts;
  // The pairs below sit on either side of the limit: 65 fails and 64 loads. Their data is
  // complete, so the side alone decides; the 128 x 4 DXT1 file too has all 32 blocks, 256 bytes.
  facts.maxTextureSize = 64;
  // Stored in the shared instance, so it affects every later decode until TearDown destroys it.
  Configuration::getInstance()->gatherGPUInfo(facts);
  EXPECT_FALSE(decode(encodePNG(65, 1, 0, 8, Bytes(65, 0))).ok);
  EXPECT_TRUE(decode(encodePNG(64, 1, 0, 8, Bytes(64, 0))).ok);
  EXPECT_FALSE(decode(tga(3, 65, 1, 8, Bytes(65, 0))).ok);
  EXPECT_TRUE(decode(tga(3, 64, 1, 8, Bytes(64, 0))).ok);
  EXPECT_FALSE(decode(dds(128, 4, "DXT1", 1, Bytes(256, 0))).ok);
}

// A block-format file that names no variant, or holds less than its levels
// need, fails with a log line before any pixel buffer is sized from its header.
TEST_F(ImageTest, BlockFormatsRefuseUnknownCodesAndShortData) {
  const auto files = hostileBlockFiles();
  // Relies on the 4096 x 4096 KTX being first in the list, and pins its size.
  ASSERT_EQ(files.front().second.size(), 108u);
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStdout();
    const Decoded d = decode(file);
    const std::string logged = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(d.ok);
    // No levels may remain after a failure, even for files whose first level is complete.
    EXPECT_EQ(d.mipmaps, 0);
    EXPECT_NE(logged.find("Image: "), std::string::npos) << logged;
  }
  // Complete chains still load, down to the 1 x 1 level of a plain PVR.
  EXPECT_TRUE(decode(dds(8, 8, "DXT1", 4, Bytes(32 + 8 + 8 + 8, 0))).ok);
  // A level smaller than 4 x 4 still takes a whole block, so sides 8, 4, 2, 1 need 32, 8, 8 and 8
  // bytes.
  EXPECT_TRUE(decode(ktx(0x8C92, 8, 8, {Bytes(32, 0), Bytes(8, 0), Bytes(8, 0), Bytes(8, 0)})).ok);
  // pvr2 writes 0 as its level count, so the 3 has to come from the amount of data: 64, 16 and 4
  // bytes.
  EXPECT_EQ(decode(pvr2(4, 4, 0x12, Bytes(64 + 16 + 4, 0))).mipmaps, 3);
  EXPECT_EQ(decode(pvr3(4, 4, 0x0808080861626772ULL, 2, Bytes(64 + 16, 0))).mipmaps, 2);
}

// The byte count must cover width * height * 4. Refused calls must leave the image usable, since
// the same one is then loaded successfully.
TEST_F(ImageTest, RawDataRespectsItsLength) {
  Image* image = new Image();
  const Bytes pixels(2 * 2 * 4, 9);
  // One byte less than the 16 that 2 x 2 pixels need.
  EXPECT_FALSE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()) - 1, 2, 2, 8));
  EXPECT_FALSE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), 0, 2, 8));
  // Two negative sides multiply to the right size, -2 * -2 * 4 = 16, so the sides have to be
  // checked themselves and not just their product.
  EXPECT_FALSE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), -2, -2, 8));
  ASSERT_TRUE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), 2, 2, 8, true));
  EXPECT_EQ(image->getRenderFormat(), PixelFormat::RGBA8888);
  EXPECT_TRUE(image->hasPremultipliedAlpha());
  EXPECT_EQ(image->getFileType(), Format::UNKNOWN);
  EXPECT_EQ(image->getBitPerPixel(), 32);
  EXPECT_TRUE(image->hasAlpha());
  EXPECT_FALSE(image->isCompressed());
  image->release();
}

TEST_F(ImageTest, SaveWritesPngOrJpegAndReportsFailure) {
  TempDir dir;
  Image* image = new Image();
  // The second pixel is full green with alpha 128, so multiplying the colours on the way out or
  // back would change it.
  const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 255};
  ASSERT_TRUE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), 2, 2, 8, false));
  auto load = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The rows settle which format wins. A ".png" in the name counts in any case and even before a
  // final ".jpg", while a format asked for outright beats the name. JPEG comes back as RGB888
  // without toRGB, as it cannot hold alpha.
  struct Case {
    const char* name;
    bool toRGB;
    Format asked;  // UNKNOWN: the name's
    Format type;
    PixelFormat format;
  } cases[] = {
      {"shot.PNG", false, Format::UNKNOWN, Format::PNG, PixelFormat::RGBA8888},
      {"shot.png.jpg", false, Format::UNKNOWN, Format::PNG, PixelFormat::RGBA8888},
      {"rgb.png", true, Format::UNKNOWN, Format::PNG, PixelFormat::RGB888},
      {"shot.jpg", false, Format::UNKNOWN, Format::JPG, PixelFormat::RGB888},
      {"asked.png", false, Format::JPG, Format::JPG, PixelFormat::RGB888},
      {"asked.jpg", false, Format::PNG, Format::PNG, PixelFormat::RGBA8888},
  };
  for (const Case& c : cases) {
    const std::string path = dir.path() + c.name;
    ASSERT_TRUE(c.asked == Format::UNKNOWN ? image->saveToFile(path, c.toRGB)
                                           : image->saveToFileAs(path, c.asked, c.toRGB, 100))
        << c.name;
    // With the switch on, the green pixel would come back as (0, 128, 0, 128) and not match what
    // was saved.
    Image::setPNGPremultipliedAlphaEnabled(false);
    const Decoded back = decode(load(path));
    EXPECT_EQ(back.type, c.type) << c.name;
    EXPECT_EQ(back.format, c.format) << c.name;
    // Only these files keep every channel without loss, so only they can equal the original
    // pixels.
    if (c.type == Format::PNG && c.format == PixelFormat::RGBA8888) {
      EXPECT_EQ(back.data, pixels) << c.name;
    }
  }
  // TIFF can be read but is refused as a format to write.
  EXPECT_FALSE(image->saveToFileAs(dir.path() + "x.tiff", Format::TIFF, false, 100));
  ::testing::internal::CaptureStdout();
  // The message is compared in full, including the system's own error text.
  EXPECT_FALSE(image->saveToFile(dir.path() + "missing/dir/x.png", false));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Image: cannot write " + dir.path() + "missing/dir/x.png (No such file or directory)\n");
  image->release();
}

// A capture and a render texture saving one name at the same moment: each save
// writes a file of its own and renames it over the name, so the name holds one
// whole picture of the two, both saves answer true, and nothing is left beside
// it (nor written through a link planted at a name a save once used).
TEST_F(ImageTest, TwoSavesOfOneNameAtOnceLeaveOneWholePicture) {
  TempDir dir;
  const std::string path = dir.path() + "x.png";
  const std::string planted = dir.path() + "planted";
  dir.write("planted", "keep");
  // Places a link at the name plus ".tmp" and the process id. A save that opened this name would
  // write through it and overwrite "planted".
  ASSERT_EQ(::symlink(planted.c_str(), (path + ".tmp" + std::to_string(::getpid())).c_str()), 0);
  // Very different sizes make a mixture easy to tell, as the rest of a large file would remain
  // behind a small one. Each entry creates its own Image, released at the end of the test.
  struct Picture {
    int side;
    Bytes pixels;
    Image* image = new Image();
  } pictures[] = {{1024, {}}, {16, {}}};
  uint32_t noise = 7;
  for (Picture& p : pictures) {
    p.pixels.resize(size_t(p.side) * p.side * 4);
    // Noise hardly compresses, so the large picture makes a large file and the two saves have more
    // time to overlap.
    for (unsigned char& b : p.pixels) b = static_cast<unsigned char>((noise = noise * 1103515245u + 12345u) >> 24);
    for (size_t i = 3; i < p.pixels.size(); i += 4) p.pixels[i] = 255;
    ASSERT_TRUE(p.image->initWithRawData(p.pixels.data(), ssize_t(p.pixels.size()), p.side, p.side, 8, false));
  }
  // Set before the threads start, because the switch is shared, and needed for an exact comparison
  // of the pixels read back.
  Image::setPNGPremultipliedAlphaEnabled(false);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    std::atomic<bool> saved[2] = {false, false};
    // Both threads wait until the count reaches 2, so neither has finished its save before the
    // other begins.
    std::atomic<int> ready{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < 2; ++i) {
      savers.emplace_back([&, i] {
        ++ready;
        while (ready.load() < 2) std::this_thread::yield();
        saved[i] = pictures[i].image->saveToFile(path, false);
      });
    }
    // Both saves must be over before the flags and the file are read.
    for (std::thread& t : savers) t.join();
    EXPECT_TRUE(saved[0] && saved[1]);
    std::ifstream in(path, std::ios::binary);
    const Decoded back = decode(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(back.ok);
    // Compared inside EXPECT_TRUE so that a failure prints the sides and not 4 MiB of pixels.
    EXPECT_TRUE(back.data == pictures[0].pixels || back.data == pictures[1].pixels) << back.w << "x" << back.h;
  }
  // A failed save must leave nothing behind either, which the listing below would show.
  EXPECT_FALSE(pictures[0].image->saveToFile(dir.path() + "missing/x.png", false));
  std::ifstream kept(planted);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), "keep");
  std::string listing;
  runCommand("ls -A '" + dir.path() + "'", &listing);
  // Exactly the link's target, the picture and the link itself; any further temporary file, hidden
  // ones included, breaks the match.
  EXPECT_EQ(listing, "planted\nx.png\nx.png.tmp" + std::to_string(::getpid()) + "\n");
  for (Picture& p : pictures) p.image->release();
}

TEST_F(ImageTest, JpegQualityIsChosenByTheCallerAndFullByDefault) {
  TempDir dir;
  Image* image = new Image();
  Bytes pixels(64 * 64 * 4);
  uint32_t noise = 12345;
  // Noise is costly to encode in a JPEG, so the file size reacts clearly to the quality.
  for (unsigned char& b : pixels) b = static_cast<unsigned char>((noise = noise * 1103515245u + 12345u) >> 24);
  ASSERT_TRUE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), 64, 64, 8, false));
  auto sizeOf = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
  };
  // Called without toRGB and quality, so it must match the file saved with true and 100.
  ASSERT_TRUE(image->saveToFile(dir.path() + "default.jpg"));
  ASSERT_TRUE(image->saveToFile(dir.path() + "full.jpg", true, 100));
  ASSERT_TRUE(image->saveToFile(dir.path() + "half.jpg", true, 50));
  // Quality 0 is accepted, not refused, and must still give a smaller file than 50.
  ASSERT_TRUE(image->saveToFile(dir.path() + "clamped.jpg", true, 0));
  EXPECT_EQ(sizeOf(dir.path() + "default.jpg"), sizeOf(dir.path() + "full.jpg"));
  // Asks for at least a quarter less, so a tiny difference does not count as the quality being
  // honoured.
  EXPECT_LT(sizeOf(dir.path() + "half.jpg"), sizeOf(dir.path() + "full.jpg") * 3 / 4);
  EXPECT_LT(sizeOf(dir.path() + "clamped.jpg"), sizeOf(dir.path() + "half.jpg"));
  image->release();
}

}  // namespace
}  // namespace gx

namespace gx {
namespace {

// Loading by path goes through the file service, so these tests use the fixture for that service.
// It sets no container key, so a test that needs one does so itself.
class ImageFile : public test::FileServiceResetTest {};

// One Image is loaded again and again, so the second load must replace the type left by the first.
// The older TGA reader is then tried on the same file.
TEST_F(ImageFile, ReadsThroughTheFileService) {
  test::TempDir dir;
  const test::Bytes png = test::encodePNG(1, 1, 2, 8, {1, 2, 3});
  const std::string path = dir.write("p.png", std::string(png.begin(), png.end()));
  const test::Bytes t = test::tga(3, 1, 1, 8, {42});
  const std::string tgaPath = dir.write("t.tga", std::string(t.begin(), t.end()));

  Image* image = new Image();
  EXPECT_TRUE(image->initWithImageFile(path));
  EXPECT_EQ(image->getFilePath(), path);
  EXPECT_EQ(image->getFileType(), Image::Format::PNG);
  EXPECT_TRUE(image->initWithImageFileThreadSafe(tgaPath));
  EXPECT_EQ(image->getFileType(), Image::Format::TGA);
  EXPECT_FALSE(image->initWithImageFile(dir.path() + "missing.png"));
  image->release();

  // Returns a record that the caller frees with TGA::free, or null for a missing file.
  TGA* record = tgaLoad(tgaPath.c_str());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->status, TGA_OK);
  EXPECT_EQ(record->imageData[0], 42);
  TGA::free(record);
  EXPECT_EQ(tgaLoad((dir.path() + "missing.tga").c_str()), nullptr);
}

// A container file is opened once, into the picture inside or into nothing, and
// decides as the same bytes handed over in memory; only one that does not open is named.
TEST_F(ImageFile, AContainerFileDecodesAsTheSameBytesInMemory) {
  test::TempDir dir;
  const test::Bytes png = test::encodePNG(1, 1, 2, 8, {1, 2, 3});
  const test::Bytes text = {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
  struct Case {
    const char* name;
    test::Bytes bytes;
    bool ok;
  };
  // The doubly wrapped rows hold a good picture but must fail, because only one layer is opened.
  // The text rows open correctly and then contain no picture.
  const Case cases[] = {
      {"png in FZ", wrap("FZ!", png), true},
      {"png in GXZ", wrap("GXZ!", png), true},
      {"text in GXZ", wrap("GXZ!", text), false},
      {"text in FZ", wrap("FZ!", text), false},
      {"png in GXZ in FZ", wrap("FZ!", wrap("GXZ!", png)), false},
      {"png in gzip in GXZ", wrap("GXZ!", wrap("gzip", png)), false},
  };
  ::testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All files end in ".bin", so the type has to come from the content.
    const std::string path = dir.write(std::string(c.name) + ".bin", std::string(c.bytes.begin(), c.bytes.end()));
    Image* image = new Image();
    EXPECT_EQ(image->initWithImageFile(path), c.ok);
    if (c.ok) {
      EXPECT_EQ(image->getFileType(), Image::Format::PNG);
    }
    // The same bytes from memory must give the same answer as the file did.
    EXPECT_EQ(image->initWithImageData(c.bytes.data(), ssize_t(c.bytes.size())), c.ok);
    image->release();
  }
  // All these containers open, even where the load fails afterwards, so none may be reported as
  // undecipherable.
  EXPECT_EQ(::testing::internal::GetCapturedStdout().find("could not decipher"), std::string::npos);
}

// A container that does not open would silently become the placeholder: the file
// is named once per run, from any thread, and the key never shows.
TEST_F(ImageFile, AContainerThatDoesNotOpenIsNamedOncePerFile) {
  test::TempDir dir;
  const test::Bytes png = test::encodePNG(1, 1, 2, 8, {1, 2, 3});
  const uint32_t key[4] = {0x0badf00d, 0x12345678, 0x9abcdef0, 0x0fedcba9};
  ZipUtils::setCCZKey(key);
  // Sealed under the first key and read below under another, so the file is intact but cannot be
  // opened.
  const test::Bytes sealed = containers::makeGXZp(png.data(), png.size());
  test::Bytes damaged = containers::makeGXZ(png.data(), png.size());
  damaged[damaged.size() - 2] ^= 0xFF;  // the payload's checksum no longer checks
  const std::string wrongKey = dir.write("wrong-key.gxzp", std::string(sealed.begin(), sealed.end()));
  const std::string broken = dir.write("broken.gxz", std::string(damaged.begin(), damaged.end()));
  // A PNG cut to 20 bytes fails to load too, yet must not be named, since it is no container.
  const std::string plain = dir.write("plain.png", std::string(png.begin(), png.begin() + 20));  // no container
  const uint32_t otherKey[4] = {1, 2, 3, 4};
  ZipUtils::setCCZKey(otherKey);

  std::atomic<int> loaded{0};
  const auto load = [&loaded](const std::string& path, bool threadSafe) {
    Image* image = new Image();
    // The bool adds 0 or 1. The counter is atomic because four threads run this at once.
    loaded += threadSafe ? image->initWithImageFileThreadSafe(path) : image->initWithImageFile(path);
    image->release();
  };
  ::testing::internal::CaptureStdout();
  std::vector<std::thread> loaders;
  // Four threads load one path together, so the once-per-file rule has to hold under contention.
  for (int i = 0; i < 4; ++i) loaders.emplace_back(load, wrongKey, true);
  for (std::thread& loader : loaders) loader.join();
  // Repeats both bad files on this thread, which must not add further lines.
  for (const std::string& path : {wrongKey, broken, broken, plain}) load(path, false);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded, 0);
  // Cleared by hand, because this fixture has no TearDown of its own that does it.
  ZipUtils::clearCCZKey();
  // Counts matches rather than just finding one, so a repeated message shows.
  const auto occurrences = [&out](const std::string& needle) {
    size_t n = 0;
    for (size_t at = out.find(needle); at != std::string::npos; at = out.find(needle, at + 1)) ++n;
    return n;
  };
  // Eight loads fail, five of the wrong-key file, two of the broken one and one of the plain one,
  // but only two lines may appear.
  EXPECT_EQ(occurrences("could not decipher"), 2u) << out;
  EXPECT_EQ(occurrences("\"" + wrongKey + "\""), 1u) << out;
  EXPECT_EQ(occurrences("\"" + broken + "\""), 1u) << out;
  // Looks for the first word of the sealing key in the form it would have if printed as hex.
  EXPECT_EQ(out.find("0badf00d"), std::string::npos) << out;
}

}  // namespace
}  // namespace gx
