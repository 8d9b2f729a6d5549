// The publisher SDK's copy buttons as the application starts the SDK, in a window
// on a virtual display: the account line of the mine page and a claimed gift's
// code reach the desktop's clipboard exactly, as another program (xclip) reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host/NativeGLView.h"
#include "platform/host/UserFolders.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"
#include "sdk/SdkStartup.h"
#include "support/EnvironmentMissing.h"
#include "support/FreshProcess.h"
#include "support/RunCommand.h"
#include "support/ScopedEnv.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace tolvik {
namespace {

// What xclip reads from the clipboard while the window takes its events.
std::string desktopClipboard(gx::NativeGLView& window) {
  gx::test::SpawnedCommand reader;
  if (!reader.start({"xclip", "-o", "-selection", "clipboard"})) return "(no xclip)";
  if (!reader.waitWhile([&] { window.pollEvents(); }, 10)) return "(xclip did not finish)";
  return reader.output();
}

// The SDK first, then the game's window, as the application starts them.
std::string copyInAWindow() {
  gx::test::TempDir dir;
  gx::host::setUserFolders(dir.path() + "config/", dir.path() + "cache/");
  if (!startPublisherSdk(dir.write("sdk.json", R"({"VELMAR_GAMEID":"g7","screenPoints":"480x320"})"))) {
    return "the SDK did not start";
  }
  gx::NativeGLView::Options options;
  options.flavour = gx::NativeGLView::Flavour::Window;
  options.width = 160;
  options.height = 120;
  std::unique_ptr<gx::NativeGLView> window = gx::NativeGLView::create(options);
  if (!window) return "no window";
  std::string transcript;

  vx::JsonValue gift = vx::JsonValue::object();
  gift.set("name", "至尊礼包");
  gift.set("status", true);
  gift.set("code", "CODE-S3CRET-42");
  auto cell = vx::VXGiftCell::fromNib();
  cell->setDic(gift);
  cell->doBtnClick();
  transcript += "gift [" + desktopClipboard(*window) + "]";

  vx::ShareVale::sharedInstance().xiaohao_nickName = "小明";
  auto page = std::make_shared<vx::VXSuUserVC>();
  vx::JsonValue user = vx::JsonValue::object();
  user.set("user_login", "player1");
  page->dic.set("uinfo", user);
  page->doCopy();
  transcript += ";account [" + desktopClipboard(*window) + "]";

  page.reset();
  cell.reset();
  stopPublisherSdk();
  gx::host::setUserFolders("", "");
  return transcript;
}

TEST(SdkClipboardWindow, ChildCopies) {
  if (!gx::test::freshProcessFolder()) GTEST_SKIP() << "run by TheCopyButtonsPutExactlyTheirTextOnTheDesktopsClipboard";
  gx::test::writeFreshTranscript(copyInAWindow());
}

// In a fresh process: the window's GL driver and the web engine the SDK starts.
TEST(SdkClipboardWindow, TheCopyButtonsPutExactlyTheirTextOnTheDesktopsClipboard) {
  gx::test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  if (gx::test::runCommand("xclip -version") != 0) return gx::test::environmentMissing("xclip is not installed");
  gx::test::FreshRun child;
  {
#ifdef TOLVIK_PROGRAM_TSAN_OPTIONS
    // The child runs WebKit whole: under ThreadSanitizer it gets the program's lines.
    const gx::test::ScopedEnv options("TSAN_OPTIONS", TOLVIK_PROGRAM_TSAN_OPTIONS);
#endif
    child = gx::test::runTestInFreshProcess("SdkClipboardWindow.ChildCopies");
  }
  EXPECT_EQ(child.status, 0) << child.log;
  EXPECT_EQ(child.transcript, "gift [CODE-S3CRET-42];account [账号：player1\n小明]") << child.log;
}

}  // namespace
}  // namespace tolvik
