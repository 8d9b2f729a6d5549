// Every picture the engine decodes is measured from its header first: one past
// the decode budget is refused before its pixels are allocated, with one log
// line, whatever its format or wrapping; a game's own large atlas still loads,
// and a decode peaks near the pixels it makes. The engine writes no picture
// its reader would refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include "base/Configuration.h"
#include "renderer/Image.h"
#include "renderer/ImageFixtures.h"
#include "renderer/ImageMeasure.h"
#include "renderer/TGAlib.h"
#include "support/BigPicture.h"
#include "support/FileServiceReset.h"
#include "support/MemoryProbe.h"
#include "support/TempDir.h"

namespace gx {
namespace {

using namespace gx::test;

constexpr Rgb kBudgetRed{220, 20, 20};
constexpr Rgb kBudgetBlue{20, 20, 220};
constexpr int64_t kBudgetMiB = int64_t{1} << 20;

std::string budgetText(const Bytes& bytes) {
  std::string text(bytes.size(), '\0');
  if (!bytes.empty()) std::memcpy(&text[0], bytes.data(), bytes.size());
  return text;
}

struct BudgetDecode {
  bool ok = false;
  int64_t peakGrowth = 0;
  int64_t decodedBytes = 0;
  bool pixelsKept = false;
  std::string log;
};

// Decodes in memory, measuring the growth of the process's peak resident memory.
BudgetDecode decodeMeasured(const std::string& bytes) {
  BudgetDecode d;
  Image* image = new Image();
  ::testing::internal::CaptureStdout();
  gxtest::resetPeakResident();
  const int64_t before = gxtest::peakResidentBytes();
  d.ok = image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), ssize_t(bytes.size()));
  d.peakGrowth = gxtest::peakResidentBytes() - before;
  d.log = ::testing::internal::GetCapturedStdout();
  d.decodedBytes = image->getDataLen();
  d.pixelsKept = image->getData() != nullptr;
  image->release();
  return d;
}

size_t logLines(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += c == '\n';
  return count;
}

class ImageBudget : public FileServiceResetTest {
 protected:
  void SetUp() override { Configuration::destroyInstance(); }
  void TearDown() override {
    Configuration::destroyInstance();
    FileServiceResetTest::TearDown();
  }
  TempDir folder;
};

TEST_F(ImageBudget, PicturesPastTheBudgetAreRefusedFromTheirHeadersWithOneLine) {
  const std::string png = folder.path() + "huge.png", jpeg = folder.path() + "huge.jpg";
  const std::string small = folder.path() + "small-progressive.jpg";
  ASSERT_TRUE(writeTwoColourPng(png, 16384, 16384, kBudgetRed, kBudgetBlue));
  ASSERT_TRUE(writeTwoColourJpeg(jpeg, 16384, 16384, kBudgetRed, kBudgetBlue));
  ASSERT_TRUE(writeTwoColourJpeg(small, 64, 64, kBudgetRed, kBudgetBlue, true));
  const std::string pngBytes = readWholeFile(png);
  const std::string progressive = claimJpegSize(readWholeFile(small), 16384, 16384);
  ASSERT_FALSE(progressive.empty());
  const std::string budget = "more than the " + std::to_string(kImageDecodeBudget >> 20) + " MiB a picture may";
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
    int64_t peakMiB;  // the most the process's peak may grow
  } cases[] = {
      {"16384 x 16384 PNG", pngBytes, "of 16384 x 16384 would take 770 MiB", 16},
      {"the same in gzip", gzipped(pngBytes), "of 16384 x 16384 would take 7", 16},
      {"16384 x 16384 baseline JPEG", readWholeFile(jpeg), "of 16384 x 16384 would take", 16},
      {"progressive JPEG claiming 16384 x 16384", progressive, "of 16384 x 16384 would take 1539 MiB", 16},
      {"the same tagged \"FJPG\"", "FJPG" + progressive, "of 16384 x 16384 would take 1539 MiB", 16},
      {"run-length TGA of 16384 x 16384", runLengthTga(16384, 16384, kBudgetRed), "of 16384 x 16384 would take", 16},
      {"TIFF claiming 16384 x 16384", tiffClaiming(16384), "of 16384 x 16384 would take", 16},
      {"lossless WebP claiming 16383 x 16383", webpClaiming(true, 16383, 16383), "of 16383 x 16383 would take", 16},
      {"DDS claiming 16384 x 16384 and its levels", budgetText(dds(16384, 16384, "DXT5", 15, Bytes(64, 0))),
       "of 16384 x 16384 would take 1366 MiB", 16},
      {"PVRTC claiming 16384 x 16384", budgetText(pvr2(16384, 16384, 0x19, Bytes(64, 0))),
       "of 16384 x 16384 would take", 16},
      {"gzip of 300 MiB", gzippedZeros(size_t{300} << 20), "would unwrap to more than the 256 MiB",
       int64_t(kImageDecodeBudget >> 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.bytes.size(), 0u);
    const BudgetDecode d = decodeMeasured(c.bytes);
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(d.pixelsKept);
    EXPECT_EQ(logLines(d.log), 1u) << d.log;
    EXPECT_NE(d.log.find(c.logged), std::string::npos) << d.log;
    if (std::string(c.logged).find("unwrap") == std::string::npos) {
      EXPECT_NE(d.log.find(budget), std::string::npos) << d.log;
    }
    EXPECT_LT(d.peakGrowth, c.peakMiB * kBudgetMiB) << d.peakGrowth / kBudgetMiB << " MiB";
  }

  // A file read through the file service is named; a tile map's TGA is held to the budget too.
  Image* image = new Image();
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(image->initWithImageFile(png));
  TGA* tga = tgaLoad(folder.write("huge.tga", runLengthTga(16384, 16384, kBudgetRed)).c_str());
  const std::string logged = ::testing::internal::GetCapturedStdout();
  image->release();
  EXPECT_NE(logged.find("Image: \"" + png + "\" of 16384 x 16384"), std::string::npos) << logged;
  EXPECT_NE(logged.find("huge.tga\" of 16384 x 16384 would take 1025 MiB"), std::string::npos) << logged;
  ASSERT_NE(tga, nullptr);
  EXPECT_NE(tga->status, TGA_OK);
  EXPECT_EQ(tga->imageData, nullptr);
  TGA::free(tga);
}

// What a game ships at its largest still loads, and each decode peaks near the
// pixels it makes, not twice them (the file's bytes are the caller's).
TEST_F(ImageBudget, LargePicturesOfEveryKindLoadWithAPeakNearTheirPixels) {
  const std::string atlas = folder.path() + "atlas.png", atlas4k = folder.path() + "atlas4k.png";
  const std::string jpeg = folder.path() + "photo.jpg";
  ASSERT_TRUE(writeTwoColourPng(atlas, 8192, 8192, kBudgetRed, kBudgetBlue, false, true));
  ASSERT_TRUE(writeTwoColourPng(atlas4k, 4096, 4096, kBudgetRed, kBudgetBlue, false, true));
  ASSERT_TRUE(writeTwoColourJpeg(jpeg, 4096, 4096, kBudgetRed, kBudgetBlue));
  constexpr int kSide = 4096;
  const Bytes rgba(size_t(kSide) * kSide * 4, 0x7F);
  Bytes pvrLevels;
  for (int side = kSide; side >= 1; side /= 2) pvrLevels.resize(pvrLevels.size() + size_t(side) * side * 4, 0x3C);
  const struct {
    const char* name;
    std::string bytes;
    int64_t decodedMiB;
  } cases[] = {
      {"8192 x 8192 RGBA PNG", readWholeFile(atlas), 256},
      {"4096 x 4096 RGBA PNG", readWholeFile(atlas4k), 64},
      {"4096 x 4096 baseline JPEG", readWholeFile(jpeg), 48},
      {"4096 x 4096 tiled TIFF", budgetText(encodeTIFF(kSide, kSide, rgba, 4, true)), 64},
      {"4096 x 4096 RGBA PVR with its mipmaps", budgetText(pvr2(kSide, kSide, 0x12, pvrLevels)), 85},
      {"4096 x 4096 raw TGA", budgetText(tga(2, kSide, kSide, 32, rgba)), 64},
      {"2048 x 2048 DXT5 DDS with its mipmaps", budgetText(dds(2048, 2048, "DXT5", 12, Bytes(6u << 20, 0))), 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BudgetDecode d = decodeMeasured(c.bytes);
    ASSERT_TRUE(d.ok) << d.log;
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(d.decodedBytes / kBudgetMiB, c.decodedMiB);
    EXPECT_LT(d.peakGrowth, d.decodedBytes + d.decodedBytes / 4 + 16 * kBudgetMiB)
        << d.peakGrowth / kBudgetMiB << " MiB for " << d.decodedBytes / kBudgetMiB << " MiB of pixels";
  }
}

// A picture whose pixels are never touched until something reads them: a
// refusal before that costs none of their memory.
class UntouchedPicture : public Image {
 public:
  bool adopt(int width, int height) {
    TGA tga;
    tga.type = 2;
    tga.pixelDepth = 32;
    tga.width = static_cast<int16_t>(width);
    tga.height = static_cast<int16_t>(height);
    tga.imageData = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 4));
    return tga.imageData && initWithTGAData(&tga);
  }
};

// A save is bounded by the reader's own measure of the file it would make, in
// each form the writer makes: at the most rows the reader takes at the widest
// side the writer's bound is the reader's and lets it through; one row more is
// refused with one line naming the bound, before a pixel is read, and the file
// already there stays. (A picture at the bound is some 100 million pixels to
// encode: its measure is compared, it is not written.)
TEST_F(ImageBudget, NoPictureIsWrittenThatTheEngineWouldRefuseToRead) {
  constexpr int kWidth = 16384;
  const struct {
    const char* name;
    Image::Format format;
    bool toRGB;
  } forms[] = {
      {"shot.png", Image::Format::PNG, false},
      {"rgb.png", Image::Format::PNG, true},
      {"photo.jpg", Image::Format::JPG, false},
  };
  const Bytes small(2 * 2 * 4, 0x80);
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    const bool png = form.format == Image::Format::PNG;
    // The writer's own file, claiming a larger picture: what the reader measures.
    Image* tiny = new Image();
    ASSERT_TRUE(tiny->initWithRawData(small.data(), ssize_t(small.size()), 2, 2, 8, false));
    const std::string tinyPath = folder.path() + "tiny-" + form.name;
    ASSERT_TRUE(tiny->saveToFileAs(tinyPath, form.format, form.toRGB, 90));
    tiny->release();
    const std::string header = readWholeFile(tinyPath);
    auto readerMeasure = [&](int height) {
      const std::string claimed = png ? claimPngSize(header, kWidth, uint32_t(height))
                                      : claimJpegSize(header, kWidth, height);
      return measureImage(reinterpret_cast<const unsigned char*>(claimed.data()), claimed.size());
    };
    int bound = 1;
    for (int step = 1 << 13; step > 0; step >>= 1) {
      if (readerMeasure(bound + step).bytes <= kImageDecodeBudget) bound += step;
    }
    ASSERT_LT(bound, kWidth);
    for (int height : {bound, bound + 1}) {
      const ImageMeasure read = readerMeasure(height);
      const ImageMeasure written =
          png ? measureWrittenPng(kWidth, height, form.toRGB ? 3 : 4) : measureWrittenJpeg(kWidth, height);
      ASSERT_TRUE(read.sized);
      EXPECT_EQ(written.bytes, read.bytes) << height << " rows";
      EXPECT_EQ(read.bytes <= kImageDecodeBudget, height == bound) << height << " rows";
    }

    const std::string path = folder.write(form.name, "the picture already there");
    auto* picture = new UntouchedPicture();
    ASSERT_TRUE(picture->adopt(kWidth, bound + 1));
    ::testing::internal::CaptureStdout();
    gxtest::resetPeakResident();
    const int64_t before = gxtest::peakResidentBytes();
    EXPECT_FALSE(picture->saveToFileAs(path, form.format, form.toRGB, 90));
    const int64_t peakGrowth = gxtest::peakResidentBytes() - before;
    const std::string log = ::testing::internal::GetCapturedStdout();
    picture->release();
    EXPECT_LT(peakGrowth, 16 * kBudgetMiB) << peakGrowth / kBudgetMiB << " MiB";
    EXPECT_EQ(logLines(log), 1u) << log;
    EXPECT_NE(log.find("Image: " + path + " of 16384 x " + std::to_string(bound + 1) + " is not written"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("more than the 384 MiB a picture may"), std::string::npos) << log;
    EXPECT_EQ(readWholeFile(path), "the picture already there");
  }
  // Nothing else beside them: no temporary file of a refused save.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
    const std::string name = entry.path().filename().string();
    const bool known = std::any_of(std::begin(forms), std::end(forms), [&](const auto& form) {
      return name == form.name || name == std::string("tiny-") + form.name;
    });
    EXPECT_TRUE(known) << "left behind: " << name;
  }
}

}  // namespace
}  // namespace gx
