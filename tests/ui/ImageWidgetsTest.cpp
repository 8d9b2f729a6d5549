// The image view and the loading bar on the real GL: loading, cap insets,
// scale-nine and ignore size, percent clamping, direction and cropped pixels.
#include "../scene/PixelTestSupport.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Scale9Sprite.h"

namespace gx::test {
namespace {

using ui::ImageView;
using ui::LoadingBar;

class ImageWidgetsTest : public PixelTest {};

TEST_F(ImageWidgetsTest, ImageViewLoadsAndRestrictsInsets) {
  writePNG("tall.png", 40, 80, kPixRed);
  writePNG("small.png", 4, 4, kPixRed);
  ImageView* view = ImageView::create("tall.png");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getDescription(), "ImageView");
  EXPECT_EQ(view->getVirtualRendererSize(), Size(40, 80));
  EXPECT_EQ(view->getContentSize(), Size(40, 80));
  view->loadTexture("");
  EXPECT_EQ(view->getRenderFile().file, "tall.png");
  EXPECT_EQ(view->getVirtualRendererSize(), Size(40, 80)) << "an empty name keeps the image";

  view->setCapInsets(Rect(10, 10, 50, 50));
  EXPECT_EQ(view->getCapInsets(), Rect(20, 10, 1, 50));

  // Scale-nine forces ignore size off and gives back the earlier value,
  // even after a refused request to ignore.
  EXPECT_TRUE(view->isIgnoreContentAdaptWithSize());
  view->setScale9Enabled(true);
  EXPECT_FALSE(view->isIgnoreContentAdaptWithSize());
  view->ignoreContentAdaptWithSize(true);
  EXPECT_FALSE(view->isIgnoreContentAdaptWithSize()) << "refused while sliced";
  auto* renderer = static_cast<ui::Scale9Sprite*>(view->getVirtualRenderer());
  const Rect before = renderer->getTextureRect();
  view->setTextureRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(renderer->getTextureRect(), before) << "ignored while sliced";
  view->setScale9Enabled(false);
  EXPECT_TRUE(view->isIgnoreContentAdaptWithSize());
  view->setTextureRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(renderer->getTextureRect(), Rect(0, 0, 5, 5));

  // The custom size sticks when the widget does not follow the image.
  view->ignoreContentAdaptWithSize(false);
  view->setContentSize(Size(10, 10));
  view->loadTexture("small.png");
  EXPECT_EQ(view->getContentSize(), Size(10, 10));
  EXPECT_EQ(view->getVirtualRendererSize(), Size(4, 4));
}

TEST_F(ImageWidgetsTest, LoadingBarPercentDirectionAndScaleNine) {
  writePNG("bar.png", 16, 4, kPixRed);
  LoadingBar* bar = LoadingBar::create();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getDescription(), "LoadingBar");
  bar->setPercent(150);
  EXPECT_EQ(bar->getPercent(), 100);
  bar->setPercent(-5);
  EXPECT_EQ(bar->getPercent(), 0);

  // A percent set before any size crops nothing until the first rescale.
  bar->setPercent(50);
  bar->loadTexture("bar.png");
  auto* renderer = static_cast<ui::Scale9Sprite*>(bar->getVirtualRenderer());
  EXPECT_FLOAT_EQ(renderer->getTextureRect().size.width, 8.0f);
  LoadingBar* early = LoadingBar::create();
  early->setPercent(25);
  EXPECT_EQ(early->getPercent(), 25);
  auto* earlyRenderer = static_cast<ui::Scale9Sprite*>(early->getVirtualRenderer());
  EXPECT_EQ(earlyRenderer->getTextureRect().size.width, 0.0f) << "nothing to crop yet";
  early->loadTexture("bar.png");
  EXPECT_FLOAT_EQ(earlyRenderer->getTextureRect().size.width, 4.0f) << "the kept percent, once there is a length";

  // Direction right: flipped and anchored at the right end.
  bar->setDirection(LoadingBar::Direction::RIGHT);
  EXPECT_TRUE(renderer->isFlippedX());
  EXPECT_EQ(renderer->getAnchorPoint(), Vec2(1.0f, 0.5f));
  EXPECT_EQ(renderer->getPosition(), Vec2(16, 2));
  bar->setDirection(LoadingBar::Direction::LEFT);
  EXPECT_FALSE(renderer->isFlippedX());

  // Scale-nine at zero percent: no width.
  bar->setScale9Enabled(true);
  bar->setContentSize(Size(16, 4));
  bar->setPercent(0);
  EXPECT_FLOAT_EQ(renderer->getContentSize().width, 0.0f);
  bar->setPercent(100);
  EXPECT_FLOAT_EQ(renderer->getContentSize().width, 16.0f);
}

TEST_F(ImageWidgetsTest, HalfBarShowsHalfTheImage) {
  writePNG("full.png", 16, 16, kPixRed);
  LoadingBar* bar = LoadingBar::create("full.png", 50);
  ASSERT_NE(bar, nullptr);
  bar->setAnchorPoint(Vec2::ZERO);
  clearTarget();
  render(bar);
  EXPECT_EQ(context.pixel(1, 8), kPixRed);
  EXPECT_EQ(context.pixel(7, 8), kPixRed);
  EXPECT_EQ(context.pixel(9, 8), kPixBlack);
  EXPECT_EQ(context.pixel(15, 8), kPixBlack);
}

}  // namespace
}  // namespace gx::test
