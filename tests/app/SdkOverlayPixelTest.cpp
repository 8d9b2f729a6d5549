/*
 * Draws small trees of kit views through the overlay into a headless GL target and reads single
 * pixels back to check colour, clipping, text, animation and texture reuse. A test hangs views
 * under window(), calls draw() and samples with at(), which takes kit points from the top left, so
 * expected positions are in the same units as the frames. A change to a view or to the clock shows
 * in the pixels only after the next draw(). The default target is 64 × 64 pixels at 2 pixels a
 * point, so its screen is 32 × 32 points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx::test {
namespace {

using kit::Rect;


TEST_F(SdkOverlayPixelTest, CornersBordersAndHiddenViews) {
  const kit::Color accent = colorWithHexString("#6137E7");
  auto card = overlayBox(*window(), Rect(8, 8, 20, 20), accent);
  // The card spans 8..28, so the arc of its top-left corner is centred on (16, 16). The sample at
  // (8.5, 8.5) is 7.5 points away on each axis, about 10.6 in all, which is outside the radius of
  // 8. The top edge is straight between x 16 and 20, where (18, 8.5) lies.
  card->layer().cornerRadius = 8;
  auto framed = overlayBox(*window(), Rect(0, 0, 8, 8), kit::Color::clear());
  // The border is drawn inward from the frame: (0.5, 4) lies in the 2 point band, while (4, 4) is
  // past it and shows the black background through the clear fill.
  framed->layer().borderWidth = 2;
  framed->layer().borderColor = {0, 1, 0, 1};
  auto shadowed = overlayBox(*window(), Rect(24, 0, 4, 4), accent);
  shadowed->layer().shadowColor = kit::Color::white();
  shadowed->layer().shadowOpacity = 0.5;
  // The shadow covers y 3..7 and the view y 0..4, so (26, 5.5) sees the shadow alone: white at 0.5
  // over black is 128. At (26, 2) only the view can be seen.
  shadowed->layer().shadowOffset = {0, 3};
  auto hidden = overlayBox(*window(), Rect(28, 28, 4, 4), kit::Color::white());
  hidden->setHidden(true);
  draw();
  EXPECT_TRUE(sdkNear(at(18, 18), 0x61, 0x37, 0xE7)) << "the colour at the centre";
  EXPECT_TRUE(sdkNear(at(8.5, 8.5), 0, 0, 0)) << "the background at the rounded corner";
  EXPECT_TRUE(sdkNear(at(18, 8.5), 0x61, 0x37, 0xE7)) << "the straight edge is filled";
  EXPECT_TRUE(sdkNear(at(0.5, 4), 0, 255, 0)) << "the border at the edge";
  EXPECT_TRUE(sdkNear(at(4, 4), 0, 0, 0)) << "inside the border nothing";
  EXPECT_TRUE(sdkNear(at(26, 5.5), 128, 128, 128)) << "the shadow below the view at its opacity";
  EXPECT_TRUE(sdkNear(at(26, 2), 0x61, 0x37, 0xE7)) << "the view over its shadow";
  EXPECT_TRUE(sdkNear(at(30, 30), 0, 0, 0)) << "a hidden view draws nothing";
  // Showing the view again checks that skipping it in the first draw did not drop it for good.
  hidden->setHidden(false);
  draw();
  EXPECT_TRUE(sdkNear(at(30, 30), 255, 255, 255));
}

TEST_F(SdkOverlayPixelTest, ClipsAndHalfAlpha) {
  auto clip = overlayBox(*window(), Rect(0, 0, 16, 16), kit::Color::clear());
  clip->setClipsToBounds(true);
  // The child spans 8..24 in a clip of 0..16, so (12, 12) is in both and (20, 12) is in the child
  // only.
  overlayBox(*clip, Rect(8, 8, 16, 16), {0, 0, 1, 1});
  auto rounded = overlayBox(*window(), Rect(16, 16, 16, 16), kit::Color::clear());
  rounded->setClipsToBounds(true);
  rounded->layer().cornerRadius = 8;
  // The child fills the whole square, so only the parent's rounded shape can cut (16.5, 16.5),
  // which is about 10.6 points from the arc's centre at (24, 24).
  overlayBox(*rounded, Rect(0, 0, 16, 16), {0, 0, 1, 1});
  auto faded = overlayBox(*window(), Rect(0, 24, 8, 8), kit::Color::black());
  faded->setAlpha(0.5);
  // A scroll view shows its content inside its bounds only.
  auto scroll = std::make_shared<kit::ScrollView>(Rect(24, 0, 8, 8));
  window()->addSubview(scroll);
  // The content reaches y 16 while the scroll view ends at y 8, so (28, 12) is covered by content
  // but outside the bounds. The test never asks for clipping here; the scroll view has to do it by
  // itself.
  overlayBox(*scroll, Rect(0, 0, 8, 16), {0, 0, 1, 1});
  // A white background lets cut areas read 255 and the black box at half alpha read 128; over the
  // default black neither would stand out.
  draw(gx::Color4F(1, 1, 1, 1));
  EXPECT_TRUE(sdkNear(at(28, 4), 0, 0, 255)) << "the scroll view's content";
  EXPECT_TRUE(sdkNear(at(28, 12), 255, 255, 255)) << "cut off below it";
  EXPECT_TRUE(sdkNear(at(12, 12), 0, 0, 255)) << "inside the clip";
  EXPECT_TRUE(sdkNear(at(20, 12), 255, 255, 255)) << "the child's overflow is hidden";
  EXPECT_TRUE(sdkNear(at(24, 24), 0, 0, 255)) << "inside the rounded clip";
  EXPECT_TRUE(sdkNear(at(16.5, 16.5), 255, 255, 255)) << "its corner is cut";
  EXPECT_TRUE(sdkNear(at(4, 28), 128, 128, 128)) << "alpha 0.5 over white";
}

// A clip inside a clip shows what lies inside both; what draws after the inner
// one (its sibling, a rounded clip, the outer view's later subviews) is still
// cut by the outer one; a turned clip cuts to what its box covers.
TEST_F(SdkOverlayPixelTest, NestedClipsMeetAndTheOuterClipHoldsAfterAnInnerOne) {
  auto outer = overlayBox(*window(), Rect(0, 0, 16, 16), kit::Color::clear());
  outer->setClipsToBounds(true);
  // The inner box spans x 4..28 and y 4..12, and with the outer one it leaves x 4..16. Its blue
  // child covers (20, 8), so blue there would mean that the inner clip had replaced the outer one
  // instead of meeting it.
  auto inner = overlayBox(*outer, Rect(4, 4, 24, 8), kit::Color::clear());
  inner->setClipsToBounds(true);
  overlayBox(*inner, Rect(0, 0, 24, 24), {0, 0, 1, 1});
  // Added after the inner view and so drawn after its clip ends. It covers x 8..32 and y 12..24:
  // red at (8, 13) shows that the inner clip is gone, and white at (20, 14) that the outer clip is
  // back in force.
  overlayBox(*outer, Rect(8, 12, 24, 12), {1, 0, 0, 1});
  auto rounded = overlayBox(*outer, Rect(12, 0, 16, 4), kit::Color::clear());
  rounded->setClipsToBounds(true);
  // Even a small radius makes this a rounded clip instead of a plain box. It spans x 12..28, so
  // its content at (20, 2) can be cut by nothing but the outer clip at x 16.
  rounded->layer().cornerRadius = 1;
  overlayBox(*rounded, Rect(0, 0, 16, 4), {0, 1, 0, 1});
  // A second clipping view beside the first, after it.
  auto beside = overlayBox(*window(), Rect(20, 20, 8, 8), kit::Color::clear());
  beside->setClipsToBounds(true);
  // The child covers 16..32 both ways and the box 20..28. Yellow at (24, 24) shows that the first
  // view's clip, which ends at 16, no longer applies, and white at x 18 and 29 shows the box
  // cutting both sides.
  overlayBox(*beside, Rect(-4, -4, 16, 16), {1, 1, 0, 1});
  draw(gx::Color4F(1, 1, 1, 1));
  EXPECT_TRUE(sdkNear(at(8, 8), 0, 0, 255)) << "inside both clips";
  EXPECT_TRUE(sdkNear(at(8, 13), 255, 0, 0)) << "below the inner clip, the outer's later subview";
  EXPECT_TRUE(sdkNear(at(20, 8), 255, 255, 255)) << "the inner clip's content past the outer clip";
  EXPECT_TRUE(sdkNear(at(20, 14), 255, 255, 255)) << "the later subview past the outer clip";
  EXPECT_TRUE(sdkNear(at(14, 2), 0, 255, 0)) << "inside the rounded clip and the outer one";
  EXPECT_TRUE(sdkNear(at(20, 2), 255, 255, 255)) << "the rounded clip's content past the outer clip";
  EXPECT_TRUE(sdkNear(at(24, 24), 255, 255, 0)) << "the clip beside";
  EXPECT_TRUE(sdkNear(at(18, 24), 255, 255, 255)) << "cut by its own box only";
  EXPECT_TRUE(sdkNear(at(29, 24), 255, 255, 255));
}

TEST_F(SdkOverlayPixelTest, ImagesAndLabelsStayInTheirBoxes) {
  auto image = std::make_shared<kit::Image>();
  image->path = writePng("red.png", 4, 4, {255, 0, 0, 255});
  image->size = {4, 4};
  auto fitted = std::make_shared<kit::ImageView>(Rect(0, 0, 32, 12));
  fitted->setImage(image);
  // The 4 × 4 image grows by the smaller of 32 / 4 and 12 / 4, which is 3. It becomes 12 × 12,
  // centred over x 10..22, and leaves the bands sampled at x 4 and 28 empty.
  fitted->setContentMode(kit::ContentMode::kScaleAspectFit);
  window()->addSubview(fitted);

  auto gradient = std::make_shared<kit::ImageView>(Rect(0, 28, 32, 4));
  // The blend runs from left to right over 32 points. At x 0.5 it is about 1.6 % along, which
  // gives roughly 251 red and 4 blue, and the tolerance of 8 absorbs rounding and sampling.
  gradient->setImage(gradientColorImageFromColors({{1, 0, 0, 1}, {0, 0, 1, 1}}, 1, {32, 4}));
  window()->addSubview(gradient);

  auto label = std::make_shared<kit::Label>(Rect(4, 16, 24, 12));
  label->setText("登录 Li");
  label->setFont(kit::Font::system(7));
  label->setTextColor(kit::Color::white());
  window()->addSubview(label);
  draw();
  EXPECT_TRUE(sdkNear(at(16, 6), 255, 0, 0)) << "the fitted image";
  EXPECT_TRUE(sdkNear(at(4, 6), 0, 0, 0)) << "left band clear";
  EXPECT_TRUE(sdkNear(at(28, 6), 0, 0, 0)) << "right band clear";
  EXPECT_TRUE(sdkNear(at(0.5, 30), 250, 0, 5, 8)) << "the gradient starts red";
  EXPECT_TRUE(sdkNear(at(16, 30), 128, 0, 128, 8)) << "half way";
  EXPECT_TRUE(sdkNear(at(31.5, 30), 5, 0, 250, 8)) << "and ends blue";

  // Ink only inside the label's frame (GL rows 8..32, columns 8..56), and some.
  int inside = 0, outside = 0;
  auto all = context.readAll();
  // Rows run bottom-up here, unlike the points given to at(): the image's points 0..12 are GL rows
  // 40..63, and these are skipped because the image is not text.
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const uint8_t* p = &all[(static_cast<std::size_t>(y) * kPixels + x) * 4];
      if (y >= 40) continue;  // the image's rows
      // Both red and green must be lit. The gradient below the label, in GL rows 0..7, has no
      // green at any point, so it does not count as ink outside the frame.
      const bool ink = p[0] > 40 && p[1] > 40;
      const bool inFrame = x >= 8 && x < 56 && y >= 8 && y < 32;
      (inFrame ? inside : outside) += ink;
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(SdkOverlayPixelTest, AStretchedImageKeepsItsCapsAtEveryWidth) {
  // A 12 × 4 point ticket at scale 2: a red stub, a green middle and a blue end,
  // each end 3 points wide and marked with a white dot in its top corner.
  auto ticket = std::make_shared<kit::Image>();
  // Written in pixels, two to a point: the stub's 6 columns are 3 points and each 2 × 2 dot is 1
  // point square. The dots are tested first because they lie on top of the end colours.
  ticket->path = writePngOf("ticket@2x.png", 24, 8, [](int x, int y) -> gx::test::Rgba {
    if (y < 2 && (x < 2 || x >= 22)) return {255, 255, 255, 255};
    if (x < 6) return {255, 0, 0, 255};
    if (x >= 18) return {0, 0, 255, 255};
    return {0, 255, 0, 255};
  });
  ticket->size = {12, 4};
  ticket->scale = 2;
  // The left and right caps of 3 points match the coloured ends, which leaves the 6 green points
  // in between to stretch. At a width of 30 they fill x 3..27, four times their own width.
  kit::ImageRef stretched = kit::resizableImageWithCapInsets(ticket, kit::EdgeInsets{0, 3, 0, 3});
  // The first width is the image's own, where nothing stretches; the second is 2.5 times as wide.
  const double widths[] = {12, 30};
  for (int i = 0; i < 2; ++i) {
    auto view = std::make_shared<kit::ImageView>(Rect(0, 8.0 * i, widths[i], 4));
    view->setImage(stretched);
    window()->addSubview(view);
  }
  draw();
  for (int i = 0; i < 2; ++i) {
    const double y = 8.0 * i, w = widths[i];
    SCOPED_TRACE(w);
    EXPECT_TRUE(sdkNear(at(0.25, y + 0.25), 255, 255, 255)) << "the stub's corner mark";
    EXPECT_TRUE(sdkNear(at(w - 0.25, y + 0.25), 255, 255, 255)) << "the end's corner mark";
    // Scaled as a whole to 30 points, the dot would be 2.5 points wide and would still cover x
    // 1.25. Red here means that the cap was drawn at its own size.
    EXPECT_TRUE(sdkNear(at(1.25, y + 0.25), 255, 0, 0)) << "the mark keeps its size";
    EXPECT_TRUE(sdkNear(at(w - 1.25, y + 0.25), 0, 0, 255));
    EXPECT_TRUE(sdkNear(at(2.75, y + 3), 255, 0, 0)) << "the stub runs 3 points";
    // An evenly scaled stub would reach x 7.5 at the larger width, so green at 4.5 rules that out.
    EXPECT_TRUE(sdkNear(at(4.5, y + 3), 0, 255, 0)) << "and no further";
    EXPECT_TRUE(sdkNear(at(w - 2.75, y + 3), 0, 0, 255)) << "the end runs 3 points";
    EXPECT_TRUE(sdkNear(at(w - 4.5, y + 3), 0, 255, 0));
  }
  EXPECT_TRUE(sdkNear(at(15, 10), 0, 255, 0)) << "the middle stretches";
}

TEST_F(SdkOverlayPixelTest, AToastHalfwayThroughItsFadeIsHalfDrawn) {
  // The toast measures with the fonts the overlay draws with.
  kit::UiHost::get().setMeasurer(std::make_unique<kit::FreeTypeMeasurer>(kit::FontFaces::open("", "")));
  auto toast = ZQTMessage::showMessage(std::string("好"), window().get());
  // Stops the test on null, since the next steps read the toast's frame.
  ASSERT_TRUE(toast);
  // In the box, clear of the text.
  const kit::Point centre{toast->frame().origin.x + 3, toast->frame().midY()};
  draw(gx::Color4F(1, 1, 1, 1));
  EXPECT_TRUE(sdkNear(at(centre.x, centre.y), 0, 0, 0)) << "fully drawn before the fade";
  // At 1.3 seconds the fade is about half done, so the black box over white reads near 128. A
  // tolerance of 8 accepts an alpha from about 0.47 to 0.53.
  clock->advance(1.3);
  draw(gx::Color4F(1, 1, 1, 1));
  const auto half = at(centre.x, centre.y);
  EXPECT_TRUE(sdkNear(half, 128, 128, 128, 8)) << int(half.r) << " " << centre.x << "," << centre.y;
  // Now 2.4 seconds after the toast was shown, past the end of its fade.
  clock->advance(1.1);
  draw(gx::Color4F(1, 1, 1, 1));
  EXPECT_TRUE(sdkNear(at(centre.x, centre.y), 255, 255, 255)) << "gone after the fade";
}

// A screen of 128 points at scale 1: room for a toast.
class SdkOverlayToastTest : public SdkOverlayPixelTest {
 protected:
  SdkOverlayToastTest() : SdkOverlayPixelTest(128, 128, {128, 128}, 1) {}
};

// A toast whose view is resized while it shows is placed again at once: what
// the fade does not move is drawn where the layout puts it.
TEST_F(SdkOverlayToastTest, AToastFollowsItsViewResizedWhileItFades) {
  // SetUp installs a new UiHost for each test, so the measurer is set again, and before the toast
  // is made, since its layout depends on text sizes.
  kit::UiHost::get().setMeasurer(std::make_unique<kit::FreeTypeMeasurer>(kit::FontFaces::open("", "")));
  auto page = overlayBox(*window(), Rect(0, 0, 128, 64), kit::Color::clear());
  auto toast = ZQTMessage::showMessage(std::string("好"), page.get());
  ASSERT_TRUE(toast);
  // A copy taken before the resize, because the frame of the toast itself changes with the page.
  const kit::Rect before = toast->frame();
  draw(gx::Color4F(1, 1, 1, 1));
  // The clock moves a little so that the resize comes while the toast's animation is under way,
  // not before its first step.
  clock->advance(0.1);
  page->setFrame(Rect(0, 0, 128, 128));
  const kit::Rect now = toast->frame();
  // The new top has to be below the old bottom. If the two boxes overlapped, the sample at the old
  // place could be black even though the toast had moved.
  ASSERT_GT(now.origin.y, before.maxY()) << "laid out again, lower";
  // The clock has not moved since the resize, so this frame must already show the new place.
  draw(gx::Color4F(1, 1, 1, 1));
  // In the box, clear of its text and its rounded corners.
  EXPECT_TRUE(sdkNear(at(now.origin.x + 3, now.midY()), 0, 0, 0, 40)) << "drawn at its new place";
  EXPECT_TRUE(sdkNear(at(before.origin.x + 3, before.midY()), 255, 255, 255)) << "not at the old one";
}

TEST_F(SdkOverlayPixelTest, ButtonsDrawTheImageOfTheirStateWhereTheyPlaceIt) {
  auto picture = [this](const char* name, gx::test::Rgba colour) {
    auto image = std::make_shared<kit::Image>();
    image->path = writePng(name, 8, 8, colour);
    image->size = {8, 8};
    return image;
  };
  const auto off = picture("off.png", {255, 0, 0, 255});
  const auto on = picture("on.png", {0, 255, 0, 255});
  // A switch: one picture per state, nothing else to show.
  auto toggle = std::make_shared<kit::Button>(Rect(0, 0, 16, 16));
  // The image keeps its 8 × 8 points and sits centred in the 16 point button, over 4..12. So (8,
  // 8) is inside it, and (2, 2) would be red only if it were stretched.
  toggle->setImage(off);
  toggle->setImage(on, kit::kStateSelected);
  window()->addSubview(toggle);
  // An image pushed up by its insets.
  auto raised = std::make_shared<kit::Button>(Rect(16, 0, 16, 32));
  raised->setImage(on);
  // A top inset of -16 extends the area for the image to y -16..32, whose middle is 8 instead of
  // 16. The image moves from y 12..20 to 4..12, so (24, 8) is green and (24, 16) is empty.
  raised->setImageEdgeInsets({-16, 0, 0, 0});
  window()->addSubview(raised);
  draw();
  EXPECT_TRUE(sdkNear(at(8, 8), 255, 0, 0)) << "the image in the middle";
  EXPECT_TRUE(sdkNear(at(2, 2), 0, 0, 0)) << "at its own size";
  EXPECT_TRUE(sdkNear(at(24, 8), 0, 255, 0)) << "moved up by half its insets";
  EXPECT_TRUE(sdkNear(at(24, 16), 0, 0, 0)) << "not where it would sit without them";
  toggle->setSelected(true);
  draw();
  EXPECT_TRUE(sdkNear(at(8, 8), 0, 255, 0)) << "the selected state's picture";

  // Once an image view shows the picture, the button draws it no more: at
  // half alpha it shows at half strength, not over a full one.
  toggle->imageView().setAlpha(0.5);
  draw();
  EXPECT_TRUE(sdkNear(at(8, 8), 0, 128, 0, 3));
}

TEST_F(SdkOverlayPixelTest, RoundedClipsRoundTheColourFillAndClearViewsCastNoShadow) {
  auto button = std::make_shared<kit::Button>(Rect(0, 0, 16, 16));
  button->setBackgroundColorForState({1, 0, 0, 1}, kit::kStateNormal);
  // The radius is half the side, so the button becomes a circle about (8, 8). The sample at (0.5,
  // 0.5) is about 10.6 points from that centre, so a square fill would show there.
  setLayerCornerRadius(*button, 8);
  window()->addSubview(button);
  auto clear = overlayBox(*window(), Rect(16, 16, 16, 16), kit::Color::clear());
  clear->layer().shadowColor = kit::Color::white();
  // A full white shadow would show through the clear fill at (24, 24), so black there means that
  // none was drawn.
  clear->layer().shadowOpacity = 1;
  draw();
  EXPECT_TRUE(sdkNear(at(8, 8), 255, 0, 0)) << "the fill";
  EXPECT_TRUE(sdkNear(at(0.5, 0.5), 0, 0, 0)) << "its corner cut like the button's";
  EXPECT_TRUE(sdkNear(at(24, 24), 0, 0, 0)) << "no shadow box for a clear view";
}

// A web page's copies: each a new image in memory, the last one freed as the
// next is set, so a third may be made where the first was. Two copies between
// frames still show the last one.
TEST_F(SdkOverlayPixelTest, APictureReplacedTwiceBetweenFramesShowsTheLastOne) {
  auto picture = std::make_shared<kit::ImageView>(Rect(0, 0, 32, 32));
  window()->addSubview(picture);
  auto copy = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto pixels = std::make_shared<kit::ImagePixels>();
    pixels->width = pixels->height = 4;
    // Sixteen pixels of four bytes fill the 4 × 4 picture.
    for (int i = 0; i < 16; ++i) pixels->rgba.insert(pixels->rgba.end(), {r, g, b, 255});
    auto image = std::make_shared<kit::Image>();
    image->size = {4, 4};
    image->pixels = std::move(pixels);
    // Both pointers are moved on, so the lambda keeps no reference and an earlier picture can be
    // freed as soon as it is replaced.
    picture->setImage(std::move(image));
  };
  // Each colour differs from the one before by a full channel, so a picture left over from the
  // previous frame fails the check.
  const std::uint8_t colours[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
  // Drawn once before the loop, so that even the first round replaces a picture the overlay has
  // already shown.
  copy(255, 255, 255);
  draw();
  for (const auto& c : colours) {
    // This black copy is never drawn. It only comes between the picture on screen and the final
    // one, so that the final one may get the address of the picture on screen.
    copy(0, 0, 0);
    copy(c[0], c[1], c[2]);
    draw();
    EXPECT_TRUE(sdkNear(at(16, 16), c[0], c[1], c[2])) << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
  }
}

TEST_F(SdkOverlayPixelTest, AnUnchangedTreeMakesNoTexturesAndAChangedLabelOne) {
  for (int i = 0; i < 4; ++i) {
    auto label = std::make_shared<kit::Label>(Rect(0, i * 8, 32, 8));
    // Four different texts, so no label could share a texture with another and the count is
    // exactly 4.
    label->setText("行 " + std::to_string(i));
    window()->addSubview(label);
  }
  draw();
  const auto made = overlay->texturesMade();
  EXPECT_EQ(made, 4u);
  draw();
  EXPECT_EQ(overlay->texturesMade(), made);
  // The cast holds because only labels were added to this window. One new text costs one texture;
  // the other three labels keep theirs.
  static_cast<kit::Label&>(*window()->subviews()[2]).setText("改");
  draw();
  EXPECT_EQ(overlay->texturesMade(), made + 1);
  // Removal comes after the text change because it shifts the later indexes. The mirror count is
  // read after another draw, which syncs the overlay with the smaller tree.
  window()->subviews()[1]->removeFromSuperview();
  draw();
  EXPECT_EQ(overlay->mirrorCount(), 5u) << "the game's window, the SDK's and three labels";
}

TEST_F(SdkOverlayPixelTest, MaskedCornersAndLayerScale) {
  const kit::Color accent = colorWithHexString("#6137E7");
  auto card = overlayBox(*window(), Rect(0, 0, 16, 16), accent);
  card->layer().cornerRadius = 8;
  // Only the corners named here are rounded, so the same card gives both cases: (0.5, 0.5) and
  // (15.5, 15.5) are cut, and the two others stay filled.
  card->layer().maskedCorners = kit::kCornerTopLeft | kit::kCornerBottomRight;
  // Half as wide about its centre (24, 24): x 20..28, full height.
  auto narrowed = overlayBox(*window(), Rect(16, 16, 16, 16), accent);
  narrowed->setLayerScale(0.5, 1);
  draw();
  EXPECT_TRUE(sdkNear(at(0.5, 0.5), 0, 0, 0)) << "a masked corner is rounded";
  EXPECT_TRUE(sdkNear(at(15.5, 15.5), 0, 0, 0)) << "so is the other";
  EXPECT_TRUE(sdkNear(at(15.5, 0.5), 0x61, 0x37, 0xE7)) << "an unmasked corner stays square";
  EXPECT_TRUE(sdkNear(at(0.5, 15.5), 0x61, 0x37, 0xE7));
  EXPECT_TRUE(sdkNear(at(24, 24), 0x61, 0x37, 0xE7)) << "the scaled view's centre";
  EXPECT_TRUE(sdkNear(at(24, 16.5), 0x61, 0x37, 0xE7)) << "its height is kept";
  // The samples at x 18 and 30 are inside the unscaled frame of 16..32 but outside the drawn
  // 20..28.
  EXPECT_TRUE(sdkNear(at(18, 24), 0, 0, 0)) << "its width is halved";
  EXPECT_TRUE(sdkNear(at(30, 24), 0, 0, 0));
}

TEST_F(SdkOverlayPixelTest, ARotatedViewTurnsAboutItsCentre) {
  // A bar through the centre (16, 16), 24 long.
  auto bar = overlayBox(*window(), Rect(4, 14, 24, 4), {1, 0, 0, 1});
  draw();
  EXPECT_TRUE(sdkNear(at(26, 16), 255, 0, 0)) << "square before the turn";
  // With y pointing down, a negative angle turns anticlockwise. The sample (22, 10) is 6 right of
  // and 6 above the centre, about 8.5 points along the turned bar and within its half length of
  // 12. The sample (26, 16) is now about 7 points off its axis, past the half thickness of 2.
  bar->setLayerRotation(-M_PI / 4);
  draw();
  EXPECT_TRUE(sdkNear(at(16, 16), 255, 0, 0)) << "the centre stays";
  EXPECT_TRUE(sdkNear(at(22, 10), 255, 0, 0)) << "anticlockwise: the right end rises";
  EXPECT_TRUE(sdkNear(at(10, 22), 255, 0, 0));
  EXPECT_TRUE(sdkNear(at(22, 22), 0, 0, 0)) << "not clockwise";
  EXPECT_TRUE(sdkNear(at(26, 16), 0, 0, 0)) << "the square bar is gone";
  EXPECT_EQ(bar->frame(), Rect(4, 14, 24, 4)) << "the frame is not moved";

  // Halfway through a turn back across to +45° the bar is drawn square again.
  kit::animate(1.0, [&] { bar->setLayerRotation(M_PI / 4); });
  // Half of the one-second animation has passed: midway between -45° and +45° is 0°, so (26, 16)
  // is lit again and both diagonals are empty.
  clock->advance(0.5);
  draw();
  EXPECT_TRUE(sdkNear(at(26, 16), 255, 0, 0)) << "the presented turn, not the final one";
  EXPECT_TRUE(sdkNear(at(22, 10), 0, 0, 0));
  EXPECT_TRUE(sdkNear(at(22, 22), 0, 0, 0));
}

TEST_F(SdkOverlayPixelTest, AButtonHiddenForOneDrawDrawsItsTitleWhenShownAgain) {
  auto button = std::make_shared<kit::Button>(Rect(0, 8, 32, 16));
  button->setTitle("攻略");
  button->setTitleColor(kit::Color::white());
  button->titleLabel().setFont(kit::Font::system(10));
  window()->addSubview(button);
  // Visits each pixel of the button once: steps of half a point, starting a quarter in, fall
  // within successive pixels at scale 2. The threshold of 60 leaves out the faintest edges of the
  // glyphs.
  auto ink = [this] {
    int lit = 0;
    for (double y = 8.25; y < 24; y += 0.5)
      for (double x = 0.25; x < 32; x += 0.5) lit += at(x, y).r > 60;
    return lit;
  };
  draw();
  const int shown = ink();
  // Without a real baseline, the final comparison could pass with 0 on both sides.
  ASSERT_GT(shown, 10);
  // A drawing without the title redraws everything, then the next one with
  // the title while the button is hidden, as the screen audit draws.
  overlay->setTextOmitted({&button->titleLabel()});
  draw();
  EXPECT_EQ(ink(), 0);
  // The title is allowed again in the same frame that hides the button, so the overlay has no
  // chance to draw it until the button is shown.
  overlay->setTextOmitted({});
  button->setHidden(true);
  draw();
  EXPECT_EQ(ink(), 0);
  button->setHidden(false);
  draw();
  // An exact match with the first count, since a title drawn only in part would still pass a check
  // for some ink.
  EXPECT_EQ(ink(), shown) << "the title is drawn again";
}

// The rows and columns (in points) of the lit pixels inside a kit rectangle:
// left, top, right, bottom of the ink; all -1 where there is none.
struct OverlayInk {
  double left = -1, top = -1, right = -1, bottom = -1;
};

TEST_F(SdkOverlayPixelTest, TextInputsKeepTheirTextInsideTheirInsetsAndMasksShapeTheFill) {
  auto field = std::make_shared<kit::TextField>(Rect(0, 0, 32, 12));
  field->setPlaceholder("名称");
  field->setPlaceholderColor(kit::Color::white());
  field->setFont(kit::Font::system(7));
  // The field starts at x 0, so a left inset of 6 puts the first possible ink at x 6.
  field->setTextInsets(kit::EdgeInsets{0, 6, 0, 6});
  window()->addSubview(field);
  auto text = std::make_shared<kit::TextView>(Rect(0, 12, 32, 14));
  text->setPlaceholder("评论");
  text->setPlaceholderColor(kit::Color::white());
  text->setFont(kit::Font::system(7));
  text->setTextContainerInset(kit::EdgeInsets{});
  window()->addSubview(text);
  // A badge with its top-right and bottom-left corners rounded.
  auto badge = overlayBox(*window(), Rect(0, 26, 16, 6), colorWithHexString("#6137E7"));
  setCornerRadius(*badge, 3, kit::kCornerTopRight | kit::kCornerBottomLeft);
  draw();
  // Rows are scanned from the top, so the first lit sample sets top and the last one sets bottom,
  // while left and right need comparing in every row. The text view's area must stop at y 26,
  // where the badge begins: the badge's red of 97 is over the threshold and would count as ink.
  auto inkIn = [this](Rect area) {
    OverlayInk ink;
    for (double y = area.minY() + 0.25; y < area.maxY(); y += 0.5)
      for (double x = area.minX() + 0.25; x < area.maxX(); x += 0.5) {
        if (at(x, y).r <= 60) continue;
        if (ink.left < 0 || x < ink.left) ink.left = x;
        if (ink.right < 0 || x > ink.right) ink.right = x;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
      }
    return ink;
  };
  const OverlayInk placeholder = inkIn(Rect(0, 0, 32, 12));
  ASSERT_GE(placeholder.left, 0) << "the field's placeholder shows";
  EXPECT_GE(placeholder.left, 6) << "the text starts after the field's padding";
  const OverlayInk comment = inkIn(Rect(0, 12, 32, 14));
  // Checked first because -1, the value for no ink, would pass both upper limits below.
  ASSERT_GE(comment.top, 0) << "the text view's placeholder shows";
  EXPECT_LT(comment.top, 14) << "with no inset the text starts at the view's top";
  EXPECT_LT(comment.bottom, 22) << "and ends well inside it";
  // The side padding is separate from the container inset and still applies when that is zero.
  EXPECT_GE(comment.left, kit::TextView::kLineFragmentPadding) << "the text keeps its side padding";

  // With a radius of 3, a sample 0.25 points in from both edges is about 3.9 points from the arc's
  // centre, so a rounded corner leaves it black and a square one fills it.
  EXPECT_TRUE(sdkNear(at(0.25, 26.25), 0x61, 0x37, 0xE7)) << "a square corner";
  EXPECT_TRUE(sdkNear(at(15.75, 26.25), 0, 0, 0)) << "the rounded top-right corner";
  EXPECT_TRUE(sdkNear(at(0.25, 31.75), 0, 0, 0)) << "the rounded bottom-left corner";
  EXPECT_TRUE(sdkNear(at(15.75, 31.75), 0x61, 0x37, 0xE7));

  // The system's default inset puts the text 8 points down.
  text->setTextContainerInset(kit::EdgeInsets{8, 0, 8, 0});
  draw();
  // The view starts at y 12, so an inset of 8 allows no ink above 20.
  EXPECT_GE(inkIn(Rect(0, 12, 32, 14)).top, 20);
}

}  // namespace
}  // namespace vx::test
