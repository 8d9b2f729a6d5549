// A picked picture decoded to fit the box the game needs: never held at full
// size when it is larger, each part in its place, within the decode budget or
// refused from its header, what is no picture refused at once, and one decode
// at a time, stopped by the next.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/PictureDecoder.h"
#include "renderer/Image.h"
#include "support/BigPicture.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"
#include "support/ToolkitPump.h"

namespace gx::test {
namespace {

using tolvik::desktop::DecodedPicture;

// The two colours differ by 200 in red and in blue, far more than the tolerance used when
// comparing, so a pixel from the wrong half cannot pass.
constexpr Rgb kRed{220, 20, 20};
constexpr Rgb kBlue{20, 20, 220};

// The upper h / 2 rows are red and the rest blue. With an odd height the blue half gets the extra
// row: 21 rows are 10 red and 11 blue.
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

// Repeats the shared pixels as RGBA, because the engine's image takes four channels here. Each
// call writes the same name in the folder, so two pictures of different sizes from one folder
// would replace each other. An empty path means failure.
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
  // Lossless, so the file itself adds no colour error. The result is 0 when encoding fails, which
  // becomes an empty path, and the buffer is libwebp's and goes back through WebPFree.
  const size_t size = WebPEncodeLosslessRGB(rgb.data(), w, h, w * 3, &encoded);
  const std::string path = folder.write("two.webp", std::string(reinterpret_cast<char*>(encoded), size));
  WebPFree(encoded);
  return size ? path : "";
}

::testing::AssertionResult near(const DecodedPicture& p, int x, int y, Rgb c) {
  // The point must lie inside the picture, and the buffer must hold four bytes for each pixel;
  // neither is checked here.
  const unsigned char* at = &p.rgba[(size_t(y) * p.width + x) * 4];
  // Scaling and JPEG may shift a colour a little, but the alpha has to be exactly 255, since the
  // sources are opaque.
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
  // The expected sizes follow one rule: keep the shape, fit the box and never enlarge. 2000 x 1000
  // in 200 x 300 scales by 0.1 to 200 x 100, while 30 x 21 in 200 x 200 stays as it is. The 1999 x
  // 1000 box asks for almost no shrinking: 999.5 rows round to 1000.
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
      // Rows right at the colour change may be a blend of both, so the checks keep a little away
      // from it: in a picture 100 high they read rows 48 and 51, with the change between 49 and
      // 50.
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
    // VmHWM is the peak resident size, which Linux gives in kB. The number is parsed after the six
    // characters of the tag, past the leading blanks and up to the unit. Without such a line the
    // result is 0.
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

// 16384 x 16384 pictures of every kind, whole and cut short: each decodes within
// the budget or is refused from its header, and the process's peak memory grows
// by less than the budget either way.
TEST(PictureDecoder, EveryPictureDecodesWithinTheBudgetOrIsRefusedFromItsHeader) {
  TempDir folder;
  const std::string baseline = folder.path() + "baseline.jpg", progressive = folder.path() + "progressive.jpg";
  const std::string smallProgressive = folder.path() + "small-progressive.jpg", png = folder.path() + "adam7.png";
  ASSERT_TRUE(writeTwoColourJpeg(baseline, 16384, 16384, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourJpeg(progressive, 2000, 1000, kRed, kBlue, true));
  ASSERT_TRUE(writeTwoColourJpeg(smallProgressive, 64, 64, kRed, kBlue, true));
  ASSERT_TRUE(writeTwoColourPng(png, 4096, 4096, kRed, kBlue, true));
  // A 64 x 64 file whose header is changed to claim 16384 x 16384. The file stays tiny, so what
  // gets it refused can only be the size it states.
  const std::string huge = claimJpegSize(readWholeFile(smallProgressive), 16384, 16384);
  ASSERT_FALSE(huge.empty());
  const std::string baselineBytes = readWholeFile(baseline);
  const std::string progressiveBytes = readWholeFile(progressive);
  const struct {
    const char* name;
    std::string path;
    bool decoded;
    int width, height;
    bool budget;  // refused for the budget, from the header
  } cases[] = {
      {"baseline JPEG", baseline, true, 600, 600, false},
      {"baseline JPEG cut in half", folder.write("cut.jpg", baselineBytes.substr(0, baselineBytes.size() / 2)), true,
       600, 600, false},
      {"progressive JPEG", folder.write("huge-progressive.jpg", huge), false, 0, 0, true},
      {"progressive JPEG cut in half", folder.write("cut-progressive.jpg", huge.substr(0, huge.size() / 2)), false, 0,
       0, true},
      {"progressive JPEG that fits", progressive, true, 800, 400, false},
      {"progressive JPEG that fits, cut in half",
       folder.write("cut-small-progressive.jpg", progressiveBytes.substr(0, progressiveBytes.size() / 2)), true, 800,
       400, false},
      {"interlaced PNG", png, true, 600, 600, false},
      {"lossless WebP", folder.write("huge-lossless.webp", webpClaiming(true, 16383, 16383)), false, 0, 0, true},
      {"lossy WebP", folder.write("huge-lossy.webp", webpClaiming(false, 16383, 16383)), false, 0, 0, false},
  };
  // The fitted sizes show the scaling: 16384 x 16384 in 800 x 600 is held by the height and
  // becomes 600 x 600, and 2000 x 1000 is held by the width and becomes 800 x 400. A JPEG cut in
  // half still has to give a picture of the full fitted size.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedPicture picture;
    std::string why;
    // Writing 5 here makes Linux reset the peak to the present resident size, so each case is
    // measured alone. The temporary stream closes at the end of the statement, which puts the
    // write before the next reading.
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    EXPECT_EQ(tolvik::desktop::decodePictureToFit(c.path, 800, 600, 16384, &picture, &why), c.decoded) << why;
    // Both readings are in KiB, hence the division of the budget. The peak cannot fall after the
    // reset, so the unsigned difference does not wrap.
    EXPECT_LT(peakKiB() - before, tolvik::desktop::kPictureDecodeBudget / 1024);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    if (c.decoded) {
      // Only the top row is checked, because the lower part of a cut file may never have been
      // decoded.
      EXPECT_TRUE(near(picture, picture.width / 2, 0, kRed));
    } else {
      // Checks the reason in both directions: a refusal for the budget must say so, and a refusal
      // for another cause, like that of the lossy WebP, must not.
      EXPECT_EQ(why.find("MiB to decode") != std::string::npos, c.budget) << why;
    }
  }
}

// A DDS header claiming an 8192 x 8192 DXT1 picture, without its blocks.
std::string ddsClaiming8192() {
  std::string file = "DDS ";
  appendLittle(&file, 124, 4);
  appendLittle(&file, 0x1007, 4);
  appendLittle(&file, 8192, 4);
  appendLittle(&file, 8192, 4);
  // Fills the header with zeros up to offset 84, where the format keeps its four-character code.
  // The header ends at 128, and the 4096 bytes after it are far fewer than the 32 MiB of blocks
  // such a picture needs.
  file.resize(84, '\0');
  file += "DXT1";
  file.resize(128 + 4096, '\0');
  return file;
}

// Pictures in a wrapping (gzip, the game's containers) and pictures the engine
// decodes whole, each fitted to 800 x 600: each decodes within the budget or is
// refused before its pixels are allocated, and the process's peak memory grows
// by less than the budget either way.
TEST(PictureDecoder, EveryWrappedOrWholePictureStaysWithinTheBudget) {
  TempDir folder;
  const std::string big = folder.path() + "big.png", small = folder.path() + "small.png";
  const std::string progressive = folder.path() + "progressive.jpg";
  ASSERT_TRUE(writeTwoColourPng(big, 8192, 8192, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourPng(small, 2000, 1000, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourJpeg(progressive, 64, 64, kRed, kBlue, true));
  const std::string hugeJpeg = claimJpegSize(readWholeFile(progressive), 16384, 16384);
  const std::string hugeTga = runLengthTga(16384, 16384, kRed);
  std::string fz = "FZ!";
  // The zero byte is appended on its own, because a C string literal would end at it. The next
  // line gives the length 4 for the same reason.
  fz += '\0';
  // The bytes read as 0x0C800000 = 209715200, which is 200 * 1048576. Just 4096 bytes are really
  // packed, so the refusal has to come from the stated size.
  fz += std::string("\x0C\x80\x00\x00", 4);  // 200 MiB stated
  fz += gzipped(std::string(4096, 'a'));
  const size_t budget = tolvik::desktop::kPictureDecodeBudget;
  const struct {
    const char* name;
    std::string bytes;
    int width, height;  // 0: refused
    // Text that a refusal must contain; it is not looked at when the picture decodes.
    const char* why;
  } cases[] = {
      {"gzip of an 8192 x 8192 PNG, named .png", gzipped(readWholeFile(big)), 600, 600, ""},
      {"gzip of a 2000 x 1000 PNG", gzipped(readWholeFile(small)), 800, 400, ""},
      {"gzip of a progressive JPEG claiming 16384 x 16384", gzipped(hugeJpeg), 0, 0, "MiB to decode"},
      {"run-length TGA of 16384 x 16384", hugeTga, 0, 0, "MiB to decode"},
      {"gzip of that TGA", gzipped(hugeTga), 0, 0, "MiB to decode"},
      {"run-length TGA of 300 x 200", runLengthTga(300, 200, kRed), 300, 200, ""},
      {"raw TGA of 4000 x 3000 (46 MiB)", rawTga(4000, 3000, kRed), 800, 600, ""},
      // Its bytes and its pixels together pass the budget.
      {"raw TGA of 6000 x 6000 (137 MiB)", rawTga(6000, 6000, kRed), 0, 0, "MiB to decode"},
      {"TIFF claiming 16384 x 16384", tiffClaiming(16384), 0, 0, "MiB to decode"},
      {"gzip of that TIFF", gzipped(tiffClaiming(16384)), 0, 0, "MiB to decode"},
      {"DDS claiming 8192 x 8192", ddsClaiming8192(), 0, 0, "MiB to decode"},
      {"gzip of 80 MiB", gzipped(std::string(80u << 20, '\0')), 0, 0, "unwrapped it would be larger than 64 MiB"},
      {"FZ container stating 200 MiB", fz, 0, 0, "unwrapped it would be larger than 64 MiB"},
      {"gzip of a gzip of a PNG", gzipped(gzipped(readWholeFile(small))), 0, 0, "no picture the game reads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string would mean that a builder above had failed, and a refusal of an empty file
    // would prove nothing about the case.
    ASSERT_FALSE(c.bytes.empty());
    // Every case is stored under the same .png name, whatever it holds, so the format must be told
    // from the bytes and not from the ending.
    const std::string path = folder.write("picked.png", c.bytes);
    DecodedPicture picture;
    std::string why;
    std::ofstream("/proc/self/clear_refs") << "5";
    // The bytes of all the cases are already in memory at this point and belong to the starting
    // value, so the growth measured is that of the decode.
    const size_t before = peakKiB();
    const bool decoded = tolvik::desktop::decodePictureToFit(path, 800, 600, 16384, &picture, &why);
    EXPECT_LT(peakKiB() - before, budget / 1024);
    EXPECT_EQ(decoded, c.width > 0) << why;
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    if (decoded) {
      EXPECT_TRUE(near(picture, picture.width / 2, 0, kRed));
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
}

// A stop is seen at once in every format: the decode ends unfinished.
TEST(PictureDecoder, AStoppedDecodeEndsUnfinished) {
  TempDir folder;
  const std::string png = folder.path() + "a.png", jpeg = folder.path() + "a.jpg";
  const std::string progressive = folder.path() + "p.jpg";
  ASSERT_TRUE(writeTwoColourPng(png, 640, 480, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourPng(folder.path() + "i.png", 640, 480, kRed, kBlue, true));
  ASSERT_TRUE(writeTwoColourJpeg(jpeg, 640, 480, kRed, kBlue));
  ASSERT_TRUE(writeTwoColourJpeg(progressive, 640, 480, kRed, kBlue, true));
  // The flag is set before the decode begins, so each decoder has to look at it itself. One that
  // never did would finish and return true.
  const std::atomic<bool> stop{true};
  for (const std::string& path : {png, folder.path() + "i.png", jpeg, progressive, writeWebp(folder, 640, 480)}) {
    SCOPED_TRACE(path);
    DecodedPicture picture;
    std::string why;
    EXPECT_FALSE(tolvik::desktop::decodePictureToFit(path, 64, 64, 16384, &picture, &why, &stop));
    EXPECT_EQ(why, tolvik::desktop::kPictureDecodeStopped);
    // No half-filled picture may be left behind for a caller to show.
    EXPECT_TRUE(picture.rgba.empty());
  }
}

size_t threadCount() {
  std::error_code ignored;
  size_t count = 0;
  // Linux lists one entry here for each thread of the process. With the error code given, a folder
  // that cannot be opened yields an empty walk and a count of 0 instead of an exception.
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ignored);
       it != std::filesystem::directory_iterator(); ++it) {
    ++count;
  }
  return count;
}

// Twenty picks in a row: one decode thread, each earlier pick stopped or
// replaced and answered so, the last one decoded; the thread ends after it.
TEST(PictureDecoder, PicksInARowShareOneThreadAndOnlyTheLastIsDecoded) {
  TempDir folder;
  // Large enough that a decode is normally still running when the next pick arrives.
  const std::string path = folder.path() + "large.png";
  ASSERT_TRUE(writeTwoColourPng(path, 4096, 4096, kRed, kBlue));
  host::pumpToolkit();  // whatever the pump starts, before counting
  // ThreadSanitizer's runtime starts a thread of its own with the process's
  // second thread: let it start here, not in the count.
  std::thread([] {}).join();
  const size_t before = threadCount();
  constexpr int kPicks = 20;
  std::vector<std::string> answers(kPicks);
  int answered = 0;
  for (int i = 0; i < kPicks; ++i) {
    // The callback writes to locals by reference, so the test must wait for the answers before it
    // returns. The index is captured by value, as the loop has moved on by the time an answer
    // comes.
    tolvik::desktop::decodePictureLater(path, 100, 100, 16384,
                                        [&answers, &answered, i](bool decoded, DecodedPicture& picture,
                                                                 const std::string& why) {
                                          answers[size_t(i)] = decoded ? std::to_string(picture.width) : why;
                                          ++answered;
                                        });
    // Checked after each pick and without pumping in between, so a thread started for each pick
    // would show up by the second one.
    EXPECT_LE(threadCount(), before + 1);
  }
  ASSERT_TRUE(pumpToolkitUntil([&] { return answered == kPicks; }, 120));
  for (int i = 0; i + 1 < kPicks; ++i) {
    // An earlier pick may have finished before the next one could stop it, so "100", the width of
    // 4096 x 4096 fitted to 100 x 100, is accepted beside the stop text. Which of the two comes
    // depends on timing.
    EXPECT_TRUE(answers[size_t(i)] == tolvik::desktop::kPictureDecodeStopped || answers[size_t(i)] == "100")
        << i << ": " << answers[size_t(i)];
  }
  EXPECT_EQ(answers.back(), "100");
  // The last answer can arrive shortly before its thread is gone, so the count is polled and not
  // read once.
  EXPECT_TRUE(pumpToolkitUntil([&] { return threadCount() <= before; }, 10)) << "the picture thread ends";

  // A stop ends the running decode; its answer says so.
  std::string why;
  tolvik::desktop::decodePictureLater(path, 100, 100, 16384,
                                      [&why](bool, DecodedPicture&, const std::string& reason) { why = reason; });
  tolvik::desktop::stopDecodingPictures();
  // An empty reason stands for no answer yet, which works because a stopped decode always has to
  // give one.
  ASSERT_TRUE(pumpToolkitUntil([&] { return !why.empty(); }, 60));
  EXPECT_EQ(why, tolvik::desktop::kPictureDecodeStopped);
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
  // The limit of 64 MiB is a quarter of the 256 MiB that 8192 * 8192 * 4 bytes take, so a decoder
  // that held the whole picture even briefly would fail.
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
  // The number is the longest side allowed. The 300 x 2 picture is intact and is refused only
  // because its limit is 256.
  std::vector<std::pair<std::string, int>> cases = {{truncated, 16384}, {garbage, 16384}, {tooWide, 256}};
  for (const PlantedCase& c : plantedCases()) {
    // A folder has no bytes to read, and opening a FIFO with no writer normally blocks, so these
    // two show that the decoder looks at the kind of file before it reads.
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
    // Starts as true, so that a decode which never assigned its result would fail the check below.
    bool decoded = true;
    // The time limit turns a decoder that hangs on a file into a failure of this case.
    returnsWithin(10, "decoding what is no picture",
                  [&] { decoded = tolvik::desktop::decodePictureToFit(path, 100, 100, side, &picture, &why); });
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(picture.rgba.empty());
  }
}

}  // namespace
}  // namespace gx::test
