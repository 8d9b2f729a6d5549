/*
 * Checks named image lookup, scroll view dragging and the device profile read from settings. The
 * image tests write small PNG headers under resourceRoot, then compare what kit::imageNamed
 * returns with the path, size or reference they expect. The scroll test sends drags through ui()
 * and records the delegate calls as strings, so their order can be compared too; its animation
 * ends when the test moves the clock. The profile test swaps the host's settings and counts the
 * lines that bad values leave in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::test {
namespace {

using kit::Point;
using kit::Rect;

// A PNG signature and header of the given pixel size (enough for the kit).
void writePngHead(const std::filesystem::path& path, std::uint32_t w, std::uint32_t h) {
  // Opening an output stream creates no folders, so VXSDK.bundle has to exist before a file is
  // written into it.
  std::filesystem::create_directories(path.parent_path());
  // The eight bytes without an initialiser start as zero and take the width and height in the loop
  // below.
  unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores both sizes with the high byte first: a width of 300 becomes 0, 0, 1, 44.
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // a lookup reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(KitTest, NamedImagesComeFromTheSdkBundleFirst) {
  std::filesystem::path root(resourceRoot);
  // The two vx_close files differ in size, so the result shows which one was read: 40 pixels at
  // @2x are 20 points, while the copy in the root would give 40.
  writePngHead(root / "VXSDK.bundle" / "vx_close@2x.png", 40, 40);
  writePngHead(root / "vx_close@2x.png", 80, 80);
  writePngHead(root / "vx_logo.png", 30, 10);
  struct Case {
    std::string name;
    std::string foundIn;  // "" when missing
    kit::Size size;
  };
  const std::vector<Case> cases = {
      {"vx_close", "VXSDK.bundle/vx_close@2x.png", {20, 20}},
      {"vx_logo", "vx_logo.png", {30, 10}},
      {"vx_logo.png", "vx_logo.png", {30, 10}},
      {"vx_missing", "", {}},
      {"../vx_logo.png", "", {}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    kit::ImageRef image = kit::imageNamed(c.name);
    if (c.foundIn.empty()) {
      // A missing image ends the case here, because the checks below dereference the result.
      EXPECT_EQ(image, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->path, (root / c.foundIn).string()) << c.name;
    EXPECT_EQ(image->size, c.size) << c.name;
  }

  kit::ImageView icon(Rect(0, 0, 50, 50));
  // The named image stands in as soon as the address is set, and sizeToFit then shrinks the 50 x
  // 50 frame to that image's 30 x 10.
  icon.setRemoteImage("https://cdn.example/icon.png", kit::imageNamed("vx_logo"));
  EXPECT_EQ(icon.remoteUrl(), "https://cdn.example/icon.png");
  ASSERT_NE(icon.image(), nullptr);
  EXPECT_EQ(icon.image()->name, "vx_logo");
  icon.sizeToFit();
  EXPECT_EQ(icon.frame().size, (kit::Size{30, 10}));
}

class KitImageLookupTest : public SdkHostTest {};

TEST_F(KitImageLookupTest, EachNameIsLookedUpOncePerHost) {
  std::filesystem::path root(resourceRoot);
  writePngHead(root / "vx_logo.png", 30, 10);
  const kit::ImageRef logo = kit::imageNamed("vx_logo");
  ASSERT_NE(logo, nullptr);
  // This miss has to be asked for before the file is written below, since it is the remembered
  // answer that is tested.
  EXPECT_EQ(kit::imageNamed("vx_missing"), nullptr);
  // Files changing under a host's resources change none of its answers.
  writePngHead(root / "vx_missing.png", 8, 8);
  std::filesystem::remove(root / "vx_logo.png");
  EXPECT_EQ(kit::imageNamed("vx_missing"), nullptr);
  // Compares the reference itself, so an equal image read anew would not pass.
  EXPECT_EQ(kit::imageNamed("vx_logo"), logo);
  // The next host looks again.
  installHost();
  // The folder keeps its changes across installHost, so the two answers swap: the file written
  // late is found and the removed one is not.
  ASSERT_NE(kit::imageNamed("vx_missing"), nullptr);
  EXPECT_EQ(kit::imageNamed("vx_missing")->size, (kit::Size{8, 8}));
  EXPECT_EQ(kit::imageNamed("vx_logo"), nullptr);
}

TEST_F(KitTest, ScrollViewDragsPagesAndReportsAnimatedScrolls) {
  // A content width of 600 in a 200 point view makes three pages, at offsets 0, 200 and 400.
  auto pages = add<kit::ScrollView>(game(), Rect(0, 0, 200, 100));
  pages->setContentSize({600, 100});
  pages->setPagingEnabled(true);
  std::vector<std::string> events;
  pages->delegate.willBeginDragging = [&](kit::ScrollView&) { events.push_back("begin"); };
  pages->delegate.didEndDragging = [&](kit::ScrollView&, bool decel) {
    events.push_back(decel ? "end+decel" : "end");
  };
  pages->delegate.didEndDecelerating = [&](kit::ScrollView& s) {
    events.push_back("settled " + std::to_string(int(s.contentOffset().x)));
  };
  pages->delegate.didEndScrollingAnimation = [&](kit::ScrollView&) { events.push_back("animated"); };

  // The offset reaches 130, and 130 / 200 = 0.65 of a page, so it settles on the page at 200.
  ui().drag({{150, 50}, {100, 50}, {20, 50}});  // 130 points left: past half a page
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end+decel", "settled 200"}));
  events.clear();
  // The finger moves 199 - 20 = 179 points right, which takes the offset from 200 towards 21,
  // nearest to page 0.
  ui().drag({{20, 50}, {190, 50}, {199, 50}});  // far past the start: back to page 0, not beyond
  EXPECT_EQ(pages->contentOffset(), (Point{0, 0}));

  pages->setContentOffset({400, 0}, true);
  // The offset reads as the target at once, while the delegate hears of it after the clock has
  // moved. Until then the newest event is still the second drag's.
  EXPECT_EQ(pages->contentOffset(), (Point{400, 0}));
  EXPECT_EQ(events.back(), "settled 0");
  clock->advance(kit::ScrollView::kScrollAnimationSeconds);
  EXPECT_EQ(events.back(), "animated");

  // Without bounces a drag stops at the content's end.
  pages->setPagingEnabled(false);
  pages->setBounces(false);
  // The drag asks for 400 points more than the current 400, but the largest offset is 600 - 200 =
  // 400.
  ui().drag({{100, 50}, {0, 50}, {-300, 50}});
  EXPECT_EQ(pages->contentOffset(), (Point{400, 0}));
}

TEST_F(KitTest, DeviceProfileReadsTheSdkSettings) {
  useSettings(R"({"screenPoints": "812x375", "screenScale": "3", "systemVersion": "13.4",
                  "bottomSafeAreaInset": "21", "keyboardHeight": "209"})");
  kit::DeviceProfile p = kit::DeviceProfile::fromSettings(Host::get().settings());
  EXPECT_EQ(p.screenPoints, (kit::Size{812, 375}));
  EXPECT_EQ(p.scale, 3);
  EXPECT_EQ(p.keyboardHeight, 209);
  EXPECT_EQ(p.navigationBarAllowance(), 88);

  useSettings(R"({"screenPoints": "wide", "screenScale": "-2", "systemVersion": "x", "bottomSafeAreaInset": "0"})");
  // Cleared after the settings are in place, so the count below covers what fromSettings logs.
  log.clear();
  kit::DeviceProfile fallback = kit::DeviceProfile::fromSettings(Host::get().settings());
  kit::DeviceProfile defaults;
  EXPECT_EQ(fallback.screenPoints, defaults.screenPoints);
  EXPECT_EQ(fallback.scale, defaults.scale);
  EXPECT_EQ(fallback.systemVersion, defaults.systemVersion);
  // Zero is a valid inset and is kept, unlike the three values around it that fall back to the
  // defaults.
  EXPECT_EQ(fallback.bottomSafeAreaInset, 0);
  // The three lines match the three unreadable values; the absent keyboardHeight adds none.
  EXPECT_EQ(log.lines().size(), 3u) << log.joined();
}

}  // namespace
}  // namespace vx::test
