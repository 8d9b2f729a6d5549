// The user centre's web pages drawn through the overlay from real pages on
// loopback: the page's pixels inside the screen, taps on its links, the back
// button and the link filter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../renderer/ImageFixtures.h"
#include "../SdkOverlayStage.h"
#include "UserCentreTabTestSupport.h"
#include "WebTestDisplay.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "support/EnvironmentMissing.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;

// The tasks page: orange under a pink band along its top, with three link
// blocks a tap reaches: blue to the next page, green to the box link, purple to a
// site off the SDK's hosts.
const char kTasksPage[] =
    "<html><body style='margin:0;background:rgb(255,128,0);height:2000px'>"
    "<div style='position:absolute;left:0;top:0;width:100%;height:20px;background:rgb(255,0,160)'></div>"
    "<a href='rw2' style='position:absolute;left:0;top:100px;width:100px;height:60px;background:rgb(0,160,255)'></a>"
    "<a href='velmar://rw/box' style='position:absolute;left:120px;top:100px;width:100px;height:60px;"
    "background:rgb(0,200,0)'></a>"
    "<a href='http://outside.example/page' style='position:absolute;left:240px;top:100px;width:100px;height:60px;"
    "background:rgb(120,0,200)'></a>"
    "<p style='position:absolute;left:20px;top:180px;font-size:18px'>每日任务 Daily tasks</p></body></html>";
const char kNextPage[] = "<html><body style='margin:0;background:rgb(250,250,210)'><h3>第二页</h3></body></html>";
const char kAgreementPage[] =
    "<html><head><meta charset='utf-8'></head><body style='margin:12px;background:#fff;font-size:15px'>"
    "<h3>用户协议</h3><p>欢迎使用本游戏的账号服务。请在注册前仔细阅读本协议的全部条款。</p>"
    "<p>1. 账号仅限本人使用，不得转让或出借。</p><p>2. 请妥善保管密码。</p></body></html>";

class SdkWebTabTest : public UserCentreTabTest {
 protected:
  SdkWebTabTest() : stage(1136, 640) {}
  void SetUp() override {
    UserCentreTabTest::SetUp();
    if (!webTestDisplayReady()) return gx::test::environmentMissing("no virtual display for the web engine");
    ASSERT_TRUE(stage.context.ok()) << stage.context.error();
    static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
    stage.start(faces);
    SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return SdkWebPolicy::makeEmbeddedWebView(frame); });
    ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/home");
    serve("Agreement/rw", kTasksPage);
    serve("Agreement/rw2", kNextPage);
    serve("Agreement/yhxy", kAgreementPage);
  }
  void TearDown() override {
    stage.stop();
    UserCentreTabTest::TearDown();
    pumpWebUntil([] { return false; }, 100ms);
  }

  void serve(const std::string& path, std::string html) {
    fake->route(path, [html](const FakeRequest&) { return FakeReply::bytes(html, "text/html; charset=utf-8"); });
  }
  static kit::EmbeddedWebView* embedded(VXSuWebVC& page) {
    return dynamic_cast<kit::EmbeddedWebView*>(page.webView.get());
  }
  // Until the page at an address ending so has finished and its pixels show.
  bool shows(kit::EmbeddedWebView& web, const std::string& ending, kit::Point at, std::vector<int> rgb) {
    return pumpWebUntil([&] {
      const std::string url = web.currentUrl();
      if (web.isLoading() || url.size() < ending.size() || url.compare(url.size() - ending.size(), ending.size(), ending))
        return false;
      const kit::ImageRef& image = web.picture()->image();
      if (!image || !image->pixels) return false;
      // The picture's pixels at the point.
      const auto px = static_cast<std::size_t>(at.x * image->scale), py = static_cast<std::size_t>(at.y * image->scale);
      if (px >= static_cast<std::size_t>(image->pixels->width) || py >= static_cast<std::size_t>(image->pixels->height))
        return false;
      const std::uint8_t* p = image->pixels->rgba.data() + (py * image->pixels->width + px) * 4;
      return p[0] == rgb[0] && p[1] == rgb[1] && p[2] == rgb[2];
    });
  }
  // The overlay's pixel under a point of the web view.
  gx::test::Rgba drawn(kit::EmbeddedWebView& web, kit::Point at) {
    const kit::Point screen = web.convertToScreen(at);
    return stage.context.pixel(static_cast<int>(screen.x * 2), static_cast<int>(640 - screen.y * 2));
  }
  void tapAt(kit::EmbeddedWebView& web, kit::Point at) {
    const kit::Point screen = web.convertToScreen(at);
    const std::uint64_t id = kit::UiHost::get().touchDown(screen);
    ASSERT_NE(id, 0u);
    kit::UiHost::get().touchUp(id, screen);
  }
  void draw() {
    // Transitions end and the overlay mirrors what the kit shows now.
    advance(1);
    // The first frame builds the mirror; the second shows it whole.
    stage.draw(gx::Color4F(0, 0, 0, 1));
    stage.draw(gx::Color4F(0, 0, 0, 1));
  }
  // Shots for looking at, where $SDK_SHOTS names a folder.
  void shot(const std::string& name) {
    const char* folder = std::getenv("SDK_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    auto pixels = stage.context.readAll();
    gx::test::Bytes rows;
    for (int y = stage.height() - 1; y >= 0; --y) {
      const std::uint8_t* row = pixels.get() + static_cast<std::size_t>(y) * stage.width() * 4;
      rows.insert(rows.end(), row, row + static_cast<std::size_t>(stage.width()) * 4);
    }
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    const gx::test::Bytes png = gx::test::encodePNG(stage.width(), stage.height(), 6, 8, rows);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  SdkOverlayStage stage;
};

TEST_F(SdkWebTabTest, TheTasksTabShowsItsPageWhoseLinksTheBackButtonAndTheFilterWork) {
  openCentre();
  tabs->tapTab(2);
  auto tasks = tabRoot<VXSuWebVC>(2);
  ASSERT_NE(tasks, nullptr);
  kit::EmbeddedWebView* web = embedded(*tasks);
  ASSERT_NE(web, nullptr);
  const kit::Point blue{50, 130}, green{170, 130}, purple{290, 130}, plain{450, 200};
  ASSERT_TRUE(shows(*web, "", blue, {0, 160, 255})) << web->currentUrl();
  EXPECT_EQ(web->currentUrl().find(apiUrl() + "Agreement/rw?"), 0u) << web->currentUrl();
  draw();
  shot("web-tasks-tab");
  // The page's top shows below the navigation bar, not under it.
  EXPECT_GE(web->convertToScreen({0, 0}).y, 64);
  const gx::test::Rgba band = drawn(*web, {300, 8});
  EXPECT_TRUE(band.r > 250 && band.g < 5 && std::abs(band.b - 160) <= 3)
      << int(band.r) << " " << int(band.g) << " " << int(band.b);
  for (const auto& [point, r, g, b] : {std::tuple{blue, 0, 160, 255}, std::tuple{green, 0, 200, 0},
                                       std::tuple{purple, 120, 0, 200}, std::tuple{plain, 255, 128, 0}}) {
    const gx::test::Rgba p = drawn(*web, point);
    EXPECT_TRUE(std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3)
        << point.x << "," << point.y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
  }

  // A tap on the blue link, through the kit as the overlay forwards it.
  tapAt(*web, blue);
  ASSERT_TRUE(shows(*web, "Agreement/rw2", plain, {250, 250, 210})) << web->currentUrl();
  draw();
  const gx::test::Rgba next = drawn(*web, plain);
  EXPECT_EQ((std::vector<int>{next.r, next.g, next.b}), (std::vector<int>{250, 250, 210}));

  // Back walks the page's history first; the tab stays.
  ASSERT_TRUE(web->canGoBack());
  tasks->backBtn()->sendActions(kit::ControlEvent::kTouchUpInside);
  ASSERT_TRUE(shows(*web, "", plain, {255, 128, 0}));
  EXPECT_EQ(web->currentUrl().find(apiUrl() + "Agreement/rw?"), 0u) << web->currentUrl();
  EXPECT_FALSE(web->canGoBack());
  EXPECT_TRUE(centreOpen());

  // The box link opens the box page outside; a site off the hosts opens outside.
  tapAt(*web, green);
  tapAt(*web, purple);
  ASSERT_TRUE(pumpWebUntil([&] { return opener->opened().size() == 2; }))
      << ::testing::PrintToString(opener->opened());
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://box.example/home", "http://outside.example/page"}));
  pumpWebUntil([] { return false; }, 300ms);
  EXPECT_EQ(web->currentUrl().find(apiUrl() + "Agreement/rw?"), 0u) << web->currentUrl();
  EXPECT_FALSE(web->canGoBack());
}

TEST_F(SdkWebTabTest, AnAgreementPageShowsInsideItsPushedScreen) {
  openCentre();
  auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>("VXSuTabBarVC", "VXSuWebVC");
  page->name = "用户协议";
  page->url = apiUrl() + "Agreement/yhxy";
  page->isShowSuperVc = true;
  tabNav(0).push(page, false);
  kit::EmbeddedWebView* web = embedded(*page);
  ASSERT_NE(web, nullptr);
  ASSERT_TRUE(shows(*web, "Agreement/yhxy", {300, 5}, {255, 255, 255}));
  // The text may be drawn a repaint after the white page.
  ASSERT_TRUE(pumpWebUntil([&] {
    const kit::ImagePixels& pixels = *web->picture()->image()->pixels;
    int dark = 0;
    for (int y = 80; y < 140 && y < pixels.height; ++y)
      for (int x = 10; x < 400 && x < pixels.width; ++x)
        dark += pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4] < 100;
    return dark > 100;
  }));
  draw();
  shot("web-agreement");
  // Below the bar: the white page with its dark text.
  int dark = 0, white = 0;
  for (int y = 80; y < 140; y += 2) {
    for (int x = 10; x < 400; x += 2) {
      const gx::test::Rgba p = drawn(*web, {double(x), double(y)});
      dark += p.r < 100 && p.g < 100 && p.b < 100;
      white += p.r > 250 && p.g > 250 && p.b > 250;
    }
  }
  EXPECT_GT(dark, 20);
  EXPECT_GT(white, 1000);
}

}  // namespace
}  // namespace vx::test
