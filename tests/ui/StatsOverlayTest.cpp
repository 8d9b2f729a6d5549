// The statistics overlay: the built-in character grid, the six labels the
// director builds (scale, places, texture), what a director reset leaves of them,
// and what a frame draws with the flag on and off.
#include <cstring>
#include <vector>

#include "LabelPixelFixture.h"
#include "base/Color.h"
#include "renderer/Image.h"
#include "renderer/RenderQueue.h"
#include "renderer/TextureCache.h"
#include "ui/FPSImage.h"
#include "ui/LabelAtlas.h"

namespace gx::test {
namespace {

constexpr StatsDisplay::Line kEveryStatsLine[] = {StatsDisplay::VERTICES,       StatsDisplay::DRAW_CALLS,
                                                  StatsDisplay::FPS,            StatsDisplay::TEXTURE_MEMORY,
                                                  StatsDisplay::SCRIPT_MEMORY, StatsDisplay::TOTAL_MEMORY};

// Adds up the commands waiting in every group of render queue 0. They stay there until the
// renderer is cleaned, so a test calls clean() between counts that should not add up.
size_t queuedCommands(Renderer* renderer) {
  size_t count = 0;
  const RenderQueue& queue = renderer->getRenderQueue(0);
  for (int group = 0; group < RenderQueue::QUEUE_COUNT; ++group) {
    count += queue.getSubQueue(static_cast<RenderQueue::QUEUE_GROUP>(group)).size();
  }
  return count;
}

TEST(StatsGlyphImage, TheEmbeddedPictureIsTheWholeGrid) {
  const unsigned char* data = getFPSImageData();
  const unsigned int length = getFPSImageDataLength();
  // Must stop the test on failure, since the comparisons below read the first 4 bytes and the last
  // 8.
  ASSERT_GT(length, 64u);
  EXPECT_EQ(std::memcmp(data, "\x89PNG", 4), 0);
  // A PNG closes with the IEND chunk, whose type name is followed only by a 4-byte checksum, so
  // the name starts 8 bytes from the end. A length that is off by even one byte fails here.
  EXPECT_EQ(std::memcmp(data + length - 8, "IEND", 4), 0) << "the length ends with the last chunk";

  Image* image = new Image();
  ASSERT_TRUE(image->initWithImageData(data, static_cast<ssize_t>(length)));
  EXPECT_EQ(image->getWidth(), 999);
  EXPECT_EQ(image->getHeight(), 54);
  EXPECT_EQ(image->getRenderFormat(), PixelFormat::RGBA8888);
  const unsigned char* pixels = image->getData();
  // Reads the fourth byte of a 4-byte pixel in rows of 999, so it holds only for the width and
  // format checked above.
  auto alphaAt = [pixels](int x, int y) { return pixels[(static_cast<size_t>(y) * 999 + static_cast<size_t>(x)) * 4 + 3]; };
  // Counts the pixels with any alpha in one cell, 12 wide and 32 high. Cells follow character
  // order starting at '.', so '0' is cell 2 (x 24 to 35) and '~' is cell 80 (x 960 to 971).
  auto cellInk = [&](int cell) {
    int inked = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = cell * 12; x < cell * 12 + 12; ++x) inked += alphaAt(x, y) > 0;
    }
    return inked;
  };
  EXPECT_GT(cellInk('0' - '.'), 20);
  EXPECT_GT(cellInk('G' - '.'), 20);
  EXPECT_GT(cellInk('~' - '.'), 5) << "the last printable glyph";
  // Alpha is never negative, so the sum is 0 only if every pixel in these 22 rows is fully
  // transparent.
  int under = 0;
  for (int y = 32; y < 54; ++y) {
    for (int x = 0; x < 999; ++x) under += alphaAt(x, y);
  }
  EXPECT_EQ(under, 0) << "the rows under the glyphs are transparent";
  image->release();
}

class StatsOverlayTest : public FontTest {
 protected:
  // The shown values outlive a test's labels and are reset for the next test. Commands left by
  // showStats are dropped before the base class tears down, and peekInstance is checked because
  // there may be no director by then.
  void TearDown() override {
    StatsDisplay::resetShownValues();
    if (Director* d = Director::peekInstance()) d->getRenderer()->clean();
    FontTest::TearDown();
  }
};

TEST_F(StatsOverlayTest, LabelsUnderContentScaleTwo) {
  // Kept to show at the end that building the labels leaves this global setting as it was.
  const PixelFormat defaultFormat = Texture2D::getDefaultAlphaPixelFormat();
  director->setContentScaleFactor(2);
  director->createStatsLabel();
  const std::vector<std::string> texts = {"00000", "000", "00.0", "000.00", "000.00", "000.00"};
  for (StatsDisplay::Line line : kEveryStatsLine) {
    SCOPED_TRACE(line);
    LabelAtlas* label = director->getStatsLabel(line);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), texts[line]);
    EXPECT_FLOAT_EQ(label->getScale(), 0.375f);
    EXPECT_EQ(label->getPosition(), Vec2(0, 11.0f * static_cast<float>(5 - line))) << "11 points apart";
    EXPECT_EQ(label->getItemWidth(), 12);
    // 999 / 12 gives 83 whole cells. Counted in points, the texture would be 499.5 wide and give
    // only 41, and characters would be looked up in the wrong cells.
    EXPECT_EQ(label->getItemsPerRow(), 83) << "cells counted in texture pixels";
  }
  Texture2D* glyphs = director->getTextureCache()->getTextureForKey("/gx_fps_images");
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->getPixelsWide(), 999);
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::FPS)->getTexture(), glyphs);
  EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), defaultFormat) << "restored";

  director->createStatsLabel();  // a rebuild replaces the grid texture
  EXPECT_NE(director->getTextureCache()->getTextureForKey("/gx_fps_images"), nullptr);
  // The cache is asked again because `glyphs` belongs to the grid that was replaced.
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::FPS)->getTexture(),
            director->getTextureCache()->getTextureForKey("/gx_fps_images"));
}

TEST_F(StatsOverlayTest, AfterAResetNothingIsDrawnUntilARebuildIsFlagged) {
  Renderer* renderer = director->getRenderer();
  director->setDisplayStats(true);
  director->showStats(false);  // builds without drawing
  EXPECT_EQ(queuedCommands(renderer), 0u);
  // One command per label. They are cleaned away below so that the later counts start from zero.
  director->showStats(true);
  EXPECT_EQ(queuedCommands(renderer), 6u);
  renderer->clean();
  LabelAtlas* memory = director->getStatsLabel(StatsDisplay::TOTAL_MEMORY);

  director->restart();
  director->mainLoop(0.016f);  // resets and restarts
  // Fetched again, since the pointer from before the reset may no longer be the director's
  // renderer.
  renderer = director->getRenderer();
  for (StatsDisplay::Line line : {StatsDisplay::FPS, StatsDisplay::DRAW_CALLS, StatsDisplay::VERTICES}) {
    EXPECT_EQ(director->getStatsLabel(line), nullptr) << line;
  }
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::TOTAL_MEMORY), memory) << "the memory labels stay";
  // The memory labels still exist, yet the count must be 0 and not 3: an incomplete set is neither
  // drawn nor completed by showStats alone.
  director->showStats(true);
  EXPECT_EQ(queuedCommands(renderer), 0u);
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::FPS), nullptr);

  director->setContentScaleFactor(2);  // flags the rebuild
  // A single call both rebuilds the missing labels and draws all six.
  director->showStats(true);
  EXPECT_EQ(queuedCommands(renderer), 6u);
  for (StatsDisplay::Line line : kEveryStatsLine) EXPECT_NE(director->getStatsLabel(line), nullptr) << line;
  renderer->clean();

  director->setDisplayStats(false);
  director->showStats(true);
  EXPECT_EQ(queuedCommands(renderer), 0u) << "the flag is off";
}

// The window resized in a still scene: the labels are built again and show the
// figures at once, though none has changed since they were last shown (the
// texture memory keeps its value).
TEST_F(StatsOverlayTest, AfterAResizeTheLabelsShowTheCurrentFiguresAtOnce) {
  director->setDisplayStats(true);
  director->mainLoop(1.0f / 60);
  director->mainLoop(1.0f / 60);
  const std::string before = director->getStatsLabel(StatsDisplay::TEXTURE_MEMORY)->getString();
  // Guards the comparison further down. A new label starts as "000.00"; if `before` held that too,
  // the rebuilt label would match without showing any figure.
  ASSERT_EQ(before.rfind("Text mem:", 0), 0u) << before;

  // What a resize does: a new frame, the design laid out on it again.
  view->setFrameSize(640, 400);
  view->setDesignResolutionSize(640, 400, ResolutionPolicy::CONTAIN);
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::TEXTURE_MEMORY)->getString(), before);
  // Total memory may change between frames, so only the caption is checked, which a label still at
  // its starting text lacks.
  EXPECT_EQ(director->getStatsLabel(StatsDisplay::TOTAL_MEMORY)->getString().rfind("Total mem:", 0), 0u);
}

class StatsPixelTest : public LabelPixelTest {};

TEST_F(StatsPixelTest, AFrameInksEachLineSlotOnlyWithTheFlagOn) {
  director->setClearColor(Color4F(0, 0, 0, 1));
  director->setDisplayStats(false);
  director->mainLoop(1.0f / 60);
  EXPECT_TRUE(inkedPixels().empty());

  director->setDisplayStats(true);
  director->mainLoop(1.0f / 60);
  const std::vector<Vec2> ink = inkedPixels();
  for (StatsDisplay::Line line : kEveryStatsLine) {
    // A slot is 24 points high (32 x 0.75) and starts 22 points above the one below.
    const float bottom = 22.0f * static_cast<float>(5 - line);
    size_t inSlot = 0;
    for (const Vec2& p : ink) inSlot += p.y >= bottom + 2 && p.y < bottom + 21;
    EXPECT_GT(inSlot, 20u) << "line " << line;
  }
  for (const Vec2& p : ink) {
    ASSERT_LT(p.y, 22.0f * 5 + 24) << "nothing above the top line";
  }
}

}  // namespace
}  // namespace gx::test
