// A picked picture decoded to fit the box the game needs: never held at full
// size when it is larger, each part in its place, and what is no picture
// refused at once.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/PictureDecoder.h"
#include "renderer/Image.h"
#include "support/BigPicture.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using tolvik::desktop::DecodedPicture;

constexpr Rgb kRed{220, 20, 20};
constexpr Rgb kBlue{20, 20, 220};

std::vector<unsigned char> twoColourPixels(int w, int h) {
  std::vector<unsigned char> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const Rgb c = y < h / 2 ? kRed : kBlue;
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &rgb[(size_t(y) * w + x) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  return rgb;
}

std::string writeJpeg(const TempDir& folder, int w, int h) {
  std::vector<unsigned char> rgb = twoColourPixels(w, h);
  std::vector<unsigned char> rgba;
  for (size_t i = 0; i < rgb.size(); i += 3) rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
  Image* image = new Image();
  const std::string path = folder.path() + "two.jpg";
  const bool made = image->initWithRawData(rgba.data(), ssize_t(rgba.size()), w, h, 8) && image->saveToFile(path);
  image->release();
  return made ? path : "";
}

std::string writeWebp(const TempDir& folder, int w, int h) {
  std::vector<unsigned char> rgb = twoColourPixels(w, h);
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGB(rgb.data(), w, h, w * 3, &encoded);
  const std::string path = folder.write("two.webp", std::string(reinterpret_cast<char*>(encoded), size));
  WebPFree(encoded);
  return size ? path : "";
}

::testing::AssertionResult near(const DecodedPicture& p, int x, int y, Rgb c) {
  const unsigned char* at = &p.rgba[(size_t(y) * p.width + x) * 4];
  if (std::abs(at[0] - c.r) < 24 && std::abs(at[1] - c.g) < 24 && std::abs(at[2] - c.b) < 24 && at[3] == 255)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << int(at[0]) << "," << int(at[1]) << ","
                                       << int(at[2]) << "," << int(at[3]);
}

TEST(PictureDecoder, ALargePictureShrinksWhileDecodingAndKeepsEachPartInPlace) {
  TempDir folder;
  const std::string plainPng = folder.path() + "plain.png", interlacedPng = folder.path() + "adam7.png";
  const std::string smallInterlaced = folder.path() + "small7.png";
  ASSERT_TRUE(writeTwoColourPng(plainPng, 2000, 1000, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourPng(interlacedPng, 2000, 1000, kRed, kBlue, true));
  ASSERT_TRUE(writeTwoColourPng(smallInterlaced, 30, 21, kRed, kBlue, true));
  const struct {
    std::string path;
    int boxW, boxH, width, height;
  } cases[] = {
      {plainPng, 200, 200, 200, 100},       {interlacedPng, 200, 200, 200, 100},
      {interlacedPng, 1800, 900, 1800, 900}, {smallInterlaced, 200, 200, 30, 21},
      {writeJpeg(folder, 2000, 1000), 200, 300, 200, 100}, {writeJpeg(folder, 2000, 1000), 1999, 1000, 1999, 1000},
      {writeWebp(folder, 1000, 500), 100, 100, 100, 50},   {plainPng, 4096, 4096, 2000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " in " + std::to_string(c.boxW) + "x" + std::to_string(c.boxH));
    DecodedPicture picture;
    std::string why;
    ASSERT_TRUE(tolvik::desktop::decodePictureToFit(c.path, c.boxW, c.boxH, 16384, &picture, &why)) << why;
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    ASSERT_EQ(picture.rgba.size(), size_t(picture.width) * picture.height * 4);
    for (int x : {0, picture.width / 2, picture.width - 1}) {
      EXPECT_TRUE(near(picture, x, 0, kRed));
      EXPECT_TRUE(near(picture, x, picture.height / 2 - 2, kRed));
      EXPECT_TRUE(near(picture, x, picture.height / 2 + 1, kBlue));
      EXPECT_TRUE(near(picture, x, picture.height - 1, kBlue));
    }
  }
}

size_t peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

// 8192 x 8192 is 256 MB at full size; fitted to 800 x 600 it never lives so.
TEST(PictureDecoder, ALargePictureIsNeverHeldAtFullSize) {
  TempDir folder;
  const std::string path = folder.path() + "large.png";
  ASSERT_TRUE(writeTwoColourPng(path, 8192, 8192, kRed, kBlue));
  DecodedPicture picture;
  std::string why;
  // The peak of the resident memory starts again from now.
  std::ofstream("/proc/self/clear_refs") << "5";
  const size_t before = peakKiB();
  ASSERT_TRUE(tolvik::desktop::decodePictureToFit(path, 800, 600, 16384, &picture, &why)) << why;
  const size_t grown = peakKiB() - before;
  EXPECT_EQ(picture.width, 600);
  EXPECT_EQ(picture.height, 600);
  EXPECT_LT(grown, 64u * 1024) << grown << " KiB";
}

TEST(PictureDecoder, WhatIsNoPictureIsRefusedAtOnce) {
  TempDir folder;
  const std::string png = folder.path() + "cut.png";
  ASSERT_TRUE(writeTwoColourPng(png, 64, 64, kRed, kBlue));
  std::ifstream in(png, std::ios::binary);
  const std::string cut((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string truncated = folder.write("truncated.png", cut.substr(0, cut.size() / 2));
  const std::string garbage = folder.write("garbage.png", "not a picture at all");
  std::string tooWide = folder.path() + "wide.png";
  ASSERT_TRUE(writeTwoColourPng(tooWide, 300, 2, kRed, kBlue));
  std::vector<std::pair<std::string, int>> cases = {{truncated, 16384}, {garbage, 16384}, {tooWide, 256}};
  for (const PlantedCase& c : plantedCases()) {
    if (c.planted == Planted::kFifo || c.planted == Planted::kFolder) {
      const std::string planted = folder.path() + "planted-" + std::to_string(int(c.planted));
      ASSERT_TRUE(plant(planted, c.planted, PlantedFormat::kText));
      cases.push_back({planted, 16384});
    }
  }
  for (const auto& [path, side] : cases) {
    SCOPED_TRACE(path);
    DecodedPicture picture;
    std::string why;
    bool decoded = true;
    returnsWithin(10, "decoding what is no picture",
                  [&] { decoded = tolvik::desktop::decodePictureToFit(path, 100, 100, side, &picture, &why); });
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(picture.rgba.empty());
  }
}

}  // namespace
}  // namespace gx::test
