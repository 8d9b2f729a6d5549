/*
 * Checks the small UI helpers against fixed tables: colours from hex, log text, text lengths,
 * pictures and their insets, button layout, frames, gradients, nibs, timers and device allowances.
 * Pure functions are tested without a host, while helpers that need files, the nib registry, the
 * clock or a device profile run on a fixture built over the kit's own. Time moves only when a test
 * advances the clock, so the timer checks do not depend on real time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/ButtonLayout.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/LogDescription.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx::test {
namespace {

using kit::Color;
using kit::EdgeInsets;
using kit::Rect;

// Divides in float and widens afterwards, matching how the helpers compute a channel. Dividing in
// double would differ in the low digits and fail the exact comparisons.
double helpersSingle(int v, int max) { return static_cast<double>(static_cast<float>(v) / static_cast<float>(max)); }

TEST(UiHelpersColour, HexTextReadsSixDigitsOnly) {
  const Color orange{1, helpersSingle(0x80, 255), 0, 1};
  struct Row {
    const char* text;
    Color want;
  } rows[] = {
      {"#FF8000", orange},
      {" 0xff8000\n", orange},
      {"ff8000", orange},
      {"#6137E7", {helpersSingle(0x61, 255), helpersSingle(0x37, 255), helpersSingle(0xE7, 255), 1}},
      {"FFF", Color::clear()},
      {"#FF800080", Color::clear()},
      {"", Color::clear()},
      {"0x#FF8000", orange},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(colorWithHexString(row.text), row.want);
  }
}

TEST(UiHelpersColour, HexValuesTakeAlphaFromTheTopByteUnlessZero) {
  // The top byte 0x80 gives an alpha of 128/255, here in double. A top byte of zero means that no
  // alpha was given, so the colour is opaque unless the second argument sets one.
  EXPECT_EQ(fromHexValue(0x80FF0000u), (Color{1, 0, 0, 128 / 255.0}));
  EXPECT_EQ(fromHexValue(0x00FF0000u), (Color{1, 0, 0, 1}));
  EXPECT_EQ(fromHexValue(0x00336699u, 0.5),
            (Color{helpersSingle(0x33, 255), helpersSingle(0x66, 255), helpersSingle(0x99, 255), 0.5}));
  // In the short form each digit is a channel out of 15: F gives 1, 8 gives 8/15 and 0 gives 0.
  EXPECT_EQ(fromShortHexValue(0xF80u), (Color{1, helpersSingle(8, 15), 0, 1}));
}

TEST(UiHelpersLog, CollectionsPrintOneEntryPerLineWithoutTheLastComma) {
  JsonValue one = JsonValue::object();
  one.set("a", 1);
  EXPECT_EQ(logDescription(one), "{\n\ta : 1\n}");
  EXPECT_EQ(logDescription(JsonValue::array()), "[\n]");
  JsonValue list = JsonValue::array();
  list.push("x");
  list.push(JsonValue());
  list.push(1.5);
  EXPECT_EQ(logDescription(list), "[\n\tx,\n\t<null>,\n\t1.5\n]");
  // Nested collections keep their own commas; only the very last one goes.
  JsonValue nested = JsonValue::object();
  JsonValue inner = JsonValue::array();
  inner.push(1);
  inner.push(2);
  nested.set("k", inner);
  // The inner list's text goes in as it is, so its entries stand at one tab, not two.
  EXPECT_EQ(logDescription(nested), "{\n\tk : [\n\t1,\n\t2\n]\n}");
}

// Counts UTF-16 units, not bytes or characters. 注销 is six bytes but two units; U+1F600 lies above
// U+FFFF and takes two, so with the "a" the result is 3.
TEST(UiHelpersText, Utf16LengthCountsSurrogatePairsTwice) {
  EXPECT_EQ(kit::utf16Length(""), 0u);
  EXPECT_EQ(kit::utf16Length("ab"), 2u);
  EXPECT_EQ(kit::utf16Length("注销"), 2u);
  EXPECT_EQ(kit::utf16Length("a\xF0\x9F\x98\x80"), 3u);  // a + U+1F600
}

class UiHelpersTest : public KitTest {
 protected:
  // The placeholder is a file of one letter, which is enough because the tests look at a picture's
  // path and not at its pixels.
  void SetUp() override {
    KitTest::SetUp();
    std::filesystem::create_directories(resourceRoot + "/VXSDK.bundle");
    std::ofstream(resourceRoot + "/VXSDK.bundle/vx_noPic.png") << "x";
  }
};

TEST_F(UiHelpersTest, GameIconTakesAUrlOrShowsThePlaceholder) {
  kit::ImageView view;
  setGameIconWithUrlStr(view, "https://img.example/icon.png", "vx_noPic.png");
  EXPECT_EQ(view.remoteUrl(), "https://img.example/icon.png");
  ASSERT_TRUE(view.placeholder());
  EXPECT_NE(view.placeholder()->path.find("VXSDK.bundle/vx_noPic.png"), std::string::npos);

  // Without an address the placeholder becomes the image itself and no remote load is recorded.
  // With neither, the view keeps the image it had.
  kit::ImageView local;
  setGameIconWithUrlStr(local, "", "vx_noPic.png");
  ASSERT_TRUE(local.image());
  EXPECT_NE(local.image()->path.find("vx_noPic.png"), std::string::npos);
  EXPECT_TRUE(local.remoteUrl().empty());

  kit::ImageView untouched;
  auto before = kit::imageWithColor(Color::white());
  untouched.setImage(before);
  setGameIconWithUrlStr(untouched, "", "");
  EXPECT_EQ(untouched.image(), before);
  EXPECT_TRUE(untouched.remoteUrl().empty());
}

TEST(UiHelpersImages, CapInsetsAlwaysLeaveAMiddleToStretch) {
  auto ticket = std::make_shared<kit::Image>();
  ticket->name = "ticket";
  ticket->size = {120, 40};
  struct Case {
    kit::EdgeInsets asked, kept;
  };
  const Case cases[] = {
      {{0, 36, 0, 60}, {0, 36, 0, 60}},
      {{-4, 36, 50, 179}, {0, 19.93, 39, 99.07}},  // more than the picture: shrunk in proportion, a point left
      {{10, 0, 10, 0}, {10, 0, 10, 0}},
  };
  for (const Case& c : cases) {
    kit::ImageRef stretched = kit::resizableImageWithCapInsets(ticket, c.asked);
    ASSERT_TRUE(stretched);
    EXPECT_NEAR(stretched->capInsets.top, c.kept.top, 0.01);
    EXPECT_NEAR(stretched->capInsets.left, c.kept.left, 0.01);
    EXPECT_NEAR(stretched->capInsets.bottom, c.kept.bottom, 0.01);
    EXPECT_NEAR(stretched->capInsets.right, c.kept.right, 0.01);
    EXPECT_EQ(stretched->name, "ticket");
  }
  EXPECT_FALSE(ticket->resizable()) << "the picture asked for is left as it was";
  EXPECT_EQ(kit::resizableImageWithCapInsets(nullptr, {1, 1, 1, 1}), nullptr);
}

TEST_F(UiHelpersTest, ImageTitleInsetsFollowTheStyleTable) {
  kit::Button button(Rect(0, 0, 120, 80));
  auto icon = std::make_shared<kit::Image>();
  icon->size = {20, 24};
  button.setImage(icon);
  button.setTitle("设置");
  const double iw = 20, ih = 24;
  const kit::Size title = button.titleLabel().intrinsicContentSize();
  // `s` is half of the spacing of 10 passed below, since picture and title each move by half the
  // gap.
  const double tw = title.width, th = title.height, s = 5;
  ASSERT_GT(tw, 0);
  struct Row {
    unsigned style;
    EdgeInsets image;
    // A negative inset pushes an edge outwards. Style 0 lifts the picture and lowers the title,
    // and style 2 does the reverse; style 1 only widens the gap, and style 3 swaps their sides.
    // The unknown style 7 follows style 3 on the same button, so its zeros show that old insets
    // are cleared.
    EdgeInsets label;
  } rows[] = {
      {0, {-th - s, 0, 0, -tw}, {0, -iw, -ih - s, 0}},
      {1, {0, -s, 0, s}, {0, s, 0, -s}},
      {2, {0, 0, -th - s, -tw}, {-ih - s, -iw, 0, 0}},
      {3, {0, tw + s, 0, -tw - s}, {0, -iw - s, 0, iw + s}},
      {7, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.style);
    layoutButtonWithEdgeInsetsStyle(button, row.style, 10);
    EXPECT_EQ(button.imageEdgeInsets(), row.image);
    EXPECT_EQ(button.titleEdgeInsets(), row.label);
  }

  ZQTImageTitleBtn nibButton(Rect(0, 0, 60, 60));
  nibButton.setImage(icon);
  nibButton.setTitle("设置");
  // Picture and title are set first because the insets are worked out from their sizes. The result
  // equals style 0 with a spacing of 10.
  nibButton.awakeFromNib();
  EXPECT_EQ(nibButton.titleEdgeInsets(), (EdgeInsets{0, -iw, -ih - 5, 0}));
  EXPECT_EQ(nibButton.imageEdgeInsets(), (EdgeInsets{-th - 5, 0, 0, -tw}));
}

TEST_F(UiHelpersTest, FrameAccessorsKeepTheRestOfTheFrame) {
  kit::View view(Rect(10, 20, 40, 30));
  // Moving the right edge keeps the size: x becomes 100 - 40 = 60. The centre setters work alike,
  // with 50 - 20 = 30 and 15 - 15 = 0.
  view.setRight(100);
  EXPECT_EQ(view.frame(), Rect(60, 20, 40, 30));
  setCenterX(view, 50);
  setCenterY(view, 15);
  EXPECT_EQ(view.frame(), Rect(30, 0, 40, 30));
  setCornerRadius(view, 6, kit::kCornerTopLeft | kit::kCornerTopRight);
  ASSERT_TRUE(view.layer().mask.has_value());
  EXPECT_EQ(view.layer().mask->rect, view.bounds());
  // Sets the corner radius as well, and leaves clipping off, since clipping to the bounds would
  // cut the shadow away.
  setShadowWithRadius(view, 4);
  EXPECT_EQ(view.layer().cornerRadius, 4);
  EXPECT_EQ(view.layer().shadowOpacity, 0.9);
  EXPECT_FALSE(view.clipsToBounds());
}

TEST_F(UiHelpersTest, LabelHeightWrapsAtTheWidth) {
  const kit::Font font = kit::Font::system(10);  // ASCII: 5 points a letter, lines of 12
  // Ten letters of 5 points fill the width of 50 exactly and stay on one line; the eleventh starts
  // a second.
  EXPECT_EQ(getLabelHeightByWidth(50, "abcdefghij", font), 12);
  EXPECT_EQ(getLabelHeightByWidth(50, "abcdefghijk", font), 24);
}

TEST_F(UiHelpersTest, GradientImagesRecordTheirEnds) {
  const std::vector<Color> colors{Color::white(), Color::black()};
  struct Row {
    // The type picks the direction: down, across, or along either diagonal. An unknown type such
    // as 9 falls back to down.
    unsigned type;
    kit::Point start, end;
  } rows[] = {{0, {0, 0}, {0, 40}}, {1, {0, 0}, {100, 0}}, {2, {0, 0}, {100, 40}}, {3, {100, 0}, {0, 40}}, {9, {0, 0}, {0, 40}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    auto image = gradientColorImageFromColors(colors, row.type, {100, 40});
    ASSERT_TRUE(image->gradient.has_value());
    EXPECT_EQ(image->gradient->start, row.start);
    EXPECT_EQ(image->gradient->end, row.end);
    EXPECT_EQ(image->gradient->colors, colors);
  }
}

TEST_F(UiHelpersTest, NibsComeFromTheRegistryAndAMissingOneIsLogged) {
  ui().builders().registerNib("VXPayNoticeView", [] { return std::make_shared<kit::Label>(); });
  EXPECT_TRUE(std::dynamic_pointer_cast<kit::Label>(ViewFromXib("VXPayNoticeView")));
  log.clear();
  EXPECT_EQ(ViewFromXib("VXNoSuchView"), nullptr);
  EXPECT_NE(log.joined().find("VXNoSuchView"), std::string::npos);
}

TEST_F(UiHelpersTest, PausedTimersResumeAfterTheGivenTimeAndInvalidOnesNever) {
  int fired = 0;
  auto timer = wy_scheduledTimerWithTimeInterval(1, true, [&](Timer&) { ++fired; });
  timer->pause();
  clock->advance(5);
  EXPECT_EQ(fired, 0);
  // The time spent paused is not made up. The next firing counts from the resume at 5 seconds, so
  // it comes at 7 and not a moment before.
  timer->resumeWithTimeInterval(2);
  clock->advance(1.99);
  EXPECT_EQ(fired, 0);
  clock->advance(0.01);
  EXPECT_EQ(fired, 1);

  int other = 0;
  auto dead = wy_scheduledTimerWithTimeInterval(1, false, [&](Timer&) { ++other; });
  dead->invalidate();
  dead->resume();
  dead->resumeWithTimeInterval(2);
  clock->advance(5);
  EXPECT_EQ(other, 0);
  // The timer repeats and its block refers to the local `fired`, so it must be stopped before the
  // test returns.
  timer->invalidate();
}

TEST_F(UiHelpersTest, HomeIndicatorAllowancesFollowTheDevice) {
  EXPECT_FALSE(isHomeIndicatorDevice());
  EXPECT_EQ(navigationBarAllowance(), 64);
  // The allowances follow the profile in force at the time of the call, so changing it is enough
  // to move them.
  ui().setProfile(kit::DeviceProfile::withHomeIndicator());
  EXPECT_TRUE(isHomeIndicatorDevice());
  EXPECT_EQ(navigationBarAllowance(), 88);
  EXPECT_EQ(tabBarAllowance(), 83);
}

}  // namespace
}  // namespace vx::test
