// `tolvik` with the publisher SDK on, in a window under Xvfb: the demo logs in,
// the SDK's login panel appears over the game (read back from the screenshot),
// and a tap on the password tab moves the tab indicator to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TransportTestSupport.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace vx::test {
namespace {

// The login panel and its tab indicator, in the SDK's points (scale 2 on the
// program's 1136 × 640 window).
constexpr int kSdkWindowScale = 2;
constexpr double kPanelCentreX = 134 + 150, kPanelCentreY = 5 + 200;
constexpr double kIndicatorY = 5 + 39, kTabY = 5 + 19;
constexpr double kPhoneTabX = 134 + 50, kPasswordTabX = 134 + 150;
// The user agreement link under the login button; the back button of a pushed page.
constexpr double kAgreementX = 234, kAgreementY = 285;
constexpr double kBackX = 28, kBackY = 42;
// The most a headless run goes on for the SDK's screens to come to rest: generous,
// as the sanitized program on a loaded two-core machine is slow.
constexpr int kSdkWindowSettleSeconds = 120;

class SdkWindowShot {
 public:
  explicit SdkWindowShot(const std::string& path) : image_(new gx::Image()) {
    gx::FileUtils::destroyInstance();
    loaded_ = image_->initWithImageFile(path) && image_->getWidth() > 0;
    gx::FileUtils::destroyInstance();
  }
  ~SdkWindowShot() { image_->release(); }
  bool loaded() const { return loaded_; }
  // The pixel under a point of the SDK's screen.
  const unsigned char* at(double x, double y) const {
    const int bytes = image_->hasAlpha() ? 4 : 3;
    const int px = static_cast<int>(x * kSdkWindowScale), py = static_cast<int>(y * kSdkWindowScale);
    return image_->getData() + (static_cast<size_t>(py) * image_->getWidth() + px) * bytes;
  }

 private:
  gx::Image* image_;
  bool loaded_ = false;
};

#ifdef TOLVIK_PROGRAM_TSAN_OPTIONS
// Under ThreadSanitizer the program also gets the lines for WebKit's threads.
constexpr const char* kSdkWindowTsanOptions = "TSAN_OPTIONS='" TOLVIK_PROGRAM_TSAN_OPTIONS "' ";
#else
constexpr const char* kSdkWindowTsanOptions = "";
#endif

bool sdkWindowAccent(const unsigned char* p) {
  return std::abs(p[0] - 0x61) < 16 && std::abs(p[1] - 0x37) < 16 && std::abs(p[2] - 0xE7) < 16;
}

class SdkWindowTest : public TransportTest {
 protected:
  std::string run(const std::string& shot, const std::string& extra, bool window = true) {
    const std::string sdk = home.write("sdk.json", transportSettings(fake->origin(), R"(,"VELMAR_GAMEID":"g7")"));
    const std::string command = "( " + std::string(kSdkWindowTsanOptions) + "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME='" + home.path() +
                                "data' XDG_CONFIG_HOME='" + home.path() + "config' XDG_CACHE_HOME='" + home.path() +
                                "cache' '" TOLVIK_PROGRAM "' " + std::string(window ? "--window " : "") + "--frames 90 --settings '" TOLVIK_SETTINGS
                                "' --publisher-sdk '" + sdk + "' --screenshot '" + home.path() + shot + "' " + extra +
                                " 2>&1 )";
    std::string output;
    status = gx::test::runCommand(command, &output);
    return output;
  }
  gx::test::TempDir home;
  int status = -1;
};

TEST_F(SdkWindowTest, TheLoginPanelShowsAndATapOnThePasswordTabSwitchesThePage) {
  gx::test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  const std::string plain = run("plain.png", "");
  const std::string tapped = run("tapped.png", "--tap " + std::to_string(int(kPasswordTabX * kSdkWindowScale)) + "," +
                                                   std::to_string(int(kTabY * kSdkWindowScale)) + "@60");
  display.stop();
  unsetenv("DISPLAY");
  ASSERT_EQ(status, 0) << tapped;
  ASSERT_NE(plain.find("demo: logging in"), std::string::npos) << plain;

  SdkWindowShot before(home.path() + "plain.png");
  ASSERT_TRUE(before.loaded()) << plain;
  const unsigned char* panel = before.at(kPanelCentreX, kPanelCentreY);
  EXPECT_TRUE(panel[0] > 230 && panel[1] > 230 && panel[2] > 230)
      << "the white login panel: " << int(panel[0]) << "," << int(panel[1]) << "," << int(panel[2]) << "\n"
      << plain;
  EXPECT_TRUE(sdkWindowAccent(before.at(kPhoneTabX, kIndicatorY))) << "the indicator under the phone tab";

  SdkWindowShot after(home.path() + "tapped.png");
  ASSERT_TRUE(after.loaded()) << tapped;
  EXPECT_TRUE(sdkWindowAccent(after.at(kPasswordTabX, kIndicatorY))) << "the indicator under the password tab";
  EXPECT_FALSE(sdkWindowAccent(after.at(kPhoneTabX, kIndicatorY)));
}

// The agreement page opened from the login panel in the real program run
// headless on a desktop: its surfaceless GL context is made before WebKit
// starts (on the tap), and both keep drawing: the page under its bar, then,
// back, the panel over the game.
TEST_F(SdkWindowTest, AnAgreementOpenedInAHeadlessRunDrawsThePageAndTheGameGoesOn) {
  gx::test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  fake->route("Agreement/xieyi", [](const FakeRequest&) {
    return FakeReply::bytes("<html><body style='margin:0;background:rgb(255,128,0)'>"
                            "<h3 style='color:rgb(255,255,255)'>用户协议</h3></body></html>",
                            "text/html; charset=utf-8");
  });
  auto tap = [](double x, double y, int frame) {
    return " --tap " + std::to_string(int(x * kSdkWindowScale)) + "," + std::to_string(int(y * kSdkWindowScale)) +
           "@" + std::to_string(frame);
  };
  // The SDK's transitions and the page run on the clock, and a headless run's
  // frames as fast as they can: each run goes on until the SDK's screens are at
  // rest (the page drawn, the way back done), within one bound it names.
  const std::string open = tap(kAgreementX, kAgreementY, 60);
  const std::string settle = " --settle " + std::to_string(kSdkWindowSettleSeconds);
  const std::string page = run("page.png", "--frames 70" + settle + open, false);
  const int pageStatus = status;
  const std::string back = run("back.png", "--frames 250" + settle + open + tap(kBackX, kBackY, 240), false);
  display.stop();
  unsetenv("DISPLAY");
  ASSERT_EQ(pageStatus, 0) << page;
  ASSERT_EQ(status, 0) << back;
  for (const std::string* output : {&page, &back})
    EXPECT_EQ(output->find("failed to compile"), std::string::npos) << *output;
  if (const char* folder = std::getenv("SDK_SHOTS"); folder && *folder) {
    std::filesystem::create_directories(folder);
    for (const char* shot : {"page.png", "back.png"})
      std::filesystem::copy_file(home.path() + shot, std::string(folder) + "/headless-agreement-" + shot,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  SdkWindowShot shown(home.path() + "page.png");
  ASSERT_TRUE(shown.loaded()) << page;
  const unsigned char* bar = shown.at(450, 40);
  EXPECT_TRUE(bar[0] > 240 && bar[1] > 240 && bar[2] > 240) << "the white bar over the page\n" << page;
  const unsigned char* body = shown.at(kPanelCentreX, kPanelCentreY);
  EXPECT_TRUE(std::abs(body[0] - 255) < 8 && std::abs(body[1] - 128) < 8 && body[2] < 8)
      << "the agreement page below the bar: " << int(body[0]) << "," << int(body[1]) << "," << int(body[2]) << "\n"
      << page;

  // Back: the white login panel, and beside it the game's scene: its red
  // square turning on the backdrop.
  SdkWindowShot after(home.path() + "back.png");
  ASSERT_TRUE(after.loaded()) << back;
  const unsigned char* panel = after.at(kPanelCentreX, kPanelCentreY);
  EXPECT_TRUE(panel[0] > 230 && panel[1] > 230 && panel[2] > 230) << "the login panel again\n" << back;
  int red = 0;
  for (double y = 120; y < 170; y += 2)
    for (double x = 90; x < 140; x += 2) {
      const unsigned char* p = after.at(x, y);
      red += p[0] > 100 && p[1] < 40 && p[2] < 40;
    }
  EXPECT_GT(red, 50) << "the game's red square beside the panel\n" << back;
}

}  // namespace
}  // namespace vx::test
