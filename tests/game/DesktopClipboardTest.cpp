// The clipboard scripts use is the desktop's: in a window on a virtual display,
// what the game puts there another program (xclip) reads, and what another
// program puts there the game reads. Without a window it stays in the game.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DeviceUtil.h"
#include "platform/host/Clipboard.h"
#include "platform/host/HostTextResponder.h"
#include "platform/host/NativeGLView.h"
#include "platform/host/ToolkitLoop.h"
#include "support/ChildTranscript.h"
#include "support/EnvironmentMissing.h"
#include "support/FreshProcess.h"
#include "support/RunCommand.h"
#include "support/SpawnedCommand.h"
#include "support/CpuWaits.h"
#include "support/VirtualDisplay.h"

namespace gx::test {
namespace {

// In a window of the game's kind: the text the game copies, as xclip reads it,
// then the text xclip copies, as the game reads it.
std::string copyBothWays() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = 160;
  options.height = 120;
  std::unique_ptr<NativeGLView> window = NativeGLView::create(options);
  if (!window) return "no window";
  std::string transcript;

  const std::string copied = "账号：player1\n小明";
  if (!QDDeviceUtil::setClipboardStr(copied)) return "setClipboardStr refused";
  SpawnedCommand reader;
  if (!reader.start({"xclip", "-o", "-selection", "clipboard"})) return "no xclip";
  // The window answers xclip's request as its events are taken.
  if (!reader.waitWhile([&] { window->pollEvents(); }, 10)) return "xclip did not finish";
  transcript += "xclip read [" + reader.output() + "]";

  SpawnedCommand writer;
  if (!writer.start({"xclip", "-i", "-selection", "clipboard", "-quiet"})) return "no xclip";
  writer.send("礼包码 CODE-42 from another program");
  writer.closeInput();
  std::string pasted;
  // The text comes as the frame caller pumps: the window's events and the toolkit's.
  writer.waitUntil([&] { return QDDeviceUtil::getClipboardStr(&pasted) && pasted.find("CODE-42") != std::string::npos; },
                   [&] {
                     window->pollEvents();
                     host::pumpToolkit();
                   },
                   10);
  transcript += ";game read [" + pasted + "]";
  writer.kill();
  return transcript;
}

// An owner that stopped answering (SIGSTOP) after taking the clipboard: the
// game's reads answer at once from the last text the desktop gave, frame after
// frame; once it answers again, its text comes.
std::string readAStoppedOwner() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = 160;
  options.height = 120;
  std::unique_ptr<NativeGLView> window = NativeGLView::create(options);
  if (!window) return "no window";
  const auto frame = [&] {
    window->pollEvents();
    host::pumpToolkit();
  };
  std::string pasted;
  SpawnedCommand first;
  if (!first.start({"xclip", "-i", "-selection", "clipboard", "-quiet"})) return "no xclip";
  first.send("first text");
  first.closeInput();
  if (!first.waitUntil([&] { return QDDeviceUtil::getClipboardStr(&pasted) && pasted == "first text"; }, frame, 10))
    return "the first text did not come";

  SpawnedCommand stopped;
  if (!stopped.start({"xclip", "-i", "-selection", "clipboard", "-quiet"})) return "no xclip";
  stopped.send("second text");
  stopped.closeInput();
  // It owns the clipboard once another program reads its text there; the game
  // has not asked it yet.
  bool owned = false;
  for (int tries = 0; !owned && tries < 100; ++tries) {
    SpawnedCommand reader;
    if (!reader.start({"xclip", "-o", "-selection", "clipboard"})) return "no xclip";
    owned = reader.waitWhile([] {}, 60) && reader.output() == "second text";
  }
  if (!owned) return "the second owner never took the clipboard";
  ::kill(stopped.pid(), SIGSTOP);
  double longest = 0;
  for (int i = 0; i < 300; ++i) {
    const gx::test::ThreadBusyClock pass;
    QDDeviceUtil::getClipboardStr(&pasted);
    frame();
    longest = std::max(longest, pass.seconds());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::printf("clipboard: longest frame with a stopped owner: %.2f ms\n", longest * 1000);
  std::string transcript = longest < 0.1 ? "no frame waited" : "a frame waited " + std::to_string(longest) + " s";
  ::kill(stopped.pid(), SIGCONT);
  stopped.waitUntil([&] { return QDDeviceUtil::getClipboardStr(&pasted) && pasted == "second text"; }, frame, 10);
  transcript += ";then [" + pasted + "]";
  stopped.kill();
  first.kill();
  return transcript;
}

// A text view that keeps what a paste brings it.
struct PasteTaker : HostTextResponder {
  std::string pasted;
  std::function<void()> afterPaste;
  void insertText(const std::string&) override {}
  void setMarkedText(const std::string&) override {}
  void deleteBackward() override {}
  void insertReturn() override {}
  void paste(const std::string& utf8) override {
    pasted += utf8;
    if (afterPaste) afterPaste();
  }
  bool resignFirstResponder() override { return true; }
};

// Ctrl+V asks the clipboard's owner afresh and the answer comes later: with the
// owner stopped, the answer (at the question's bound) finds the typing closed,
// handed to another view, or the view gone, and lands nowhere; no frame waits
// meanwhile. Once the owner answers again, its text reaches the view typed in,
// whose paste may close the whole window.
std::string pasteAnsweredLate() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = 160;
  options.height = 120;
  std::unique_ptr<NativeGLView> window = NativeGLView::create(options);
  if (!window) return "no window";
  const auto frame = [&] {
    if (window) window->pollEvents();
    host::pumpToolkit();
  };
  std::string known;
  SpawnedCommand owner;
  if (!owner.start({"xclip", "-i", "-selection", "clipboard", "-quiet"})) return "no xclip";
  owner.send("fresh text");
  owner.closeInput();
  if (!owner.waitUntil([&] { return QDDeviceUtil::getClipboardStr(&known) && known == "fresh text"; }, frame, 10))
    return "the owner's text did not come";
  ::kill(owner.pid(), SIGSTOP);

  std::string transcript;
  double longest = 0;
  // Pastes with the owner stopped; `leave` ends the typing before the answer.
  const auto pasteThenLeave = [&](const char* name, const std::function<void(PasteTaker&)>& leave) {
    if (!window) window = NativeGLView::create(options);
    if (!window) return;
    PasteTaker taker;
    window->setTextResponder(&taker);
    window->setKeyboardOpen(true);
    bool probed = false;
    {
      const gx::test::ThreadBusyClock pass;
      window->paste();
      // Asked after the paste: answered with it.
      host::requestClipboardText([&probed](const std::string&) { probed = true; });
      longest = std::max(longest, pass.seconds());
    }
    leave(taker);
    for (int i = 0; !probed && i < 1000; ++i) {
      const gx::test::ThreadBusyClock pass;
      frame();
      longest = std::max(longest, pass.seconds());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    transcript += std::string(name) + (probed ? "" : " unanswered") + " [" + taker.pasted + "];";
    if (window) {
      window->setKeyboardOpen(false);
      window->setTextResponder(nullptr);
    }
  };
  pasteThenLeave("closed", [&](PasteTaker&) { window->setKeyboardOpen(false); });
  PasteTaker other;
  pasteThenLeave("handed over", [&](PasteTaker&) { window->setTextResponder(&other); });
  pasteThenLeave("view gone", [&](PasteTaker&) { window.reset(); });
  transcript += "other [" + other.pasted + "];";
  transcript += longest < 0.1 ? "no frame waited;" : "a frame waited " + std::to_string(longest) + " s;";

  ::kill(owner.pid(), SIGCONT);
  window = NativeGLView::create(options);
  if (!window) return transcript + "no window again";
  PasteTaker taker;
  taker.afterPaste = [&] { window.reset(); };  // the paste closes the game's window
  window->setTextResponder(&taker);
  window->setKeyboardOpen(true);
  window->paste();
  owner.waitUntil([&] { return !taker.pasted.empty(); }, frame, 10);
  transcript += "answered [" + taker.pasted + "]" + (window ? "" : ", window closed");
  owner.kill();
  return transcript;
}

TEST(DesktopClipboard, ChildPastesAnsweredLate) {
  if (!freshProcessFolder()) GTEST_SKIP() << "run by APasteLandsOnlyInTheTypingItWasAskedFor";
  writeFreshTranscript(pasteAnsweredLate());
}

TEST(DesktopClipboard, APasteLandsOnlyInTheTypingItWasAskedFor) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  if (runCommand("xclip -version") != 0) return environmentMissing("xclip is not installed");
  const FreshRun child = runTestInFreshProcess("DesktopClipboard.ChildPastesAnsweredLate");
  EXPECT_EQ(child.status, 0) << child.log;
  EXPECT_EQ(child.transcript,
            "closed [];handed over [];view gone [];other [];no frame waited;answered [fresh text], window closed")
      << child.log;
}

TEST(DesktopClipboard, ChildCopiesBothWays) {
  if (!freshProcessFolder()) GTEST_SKIP() << "run by WhatTheGameCopiesOtherProgramsPasteAndTheOtherWayRound";
  writeFreshTranscript(copyBothWays());
}

TEST(DesktopClipboard, WhatTheGameCopiesOtherProgramsPasteAndTheOtherWayRound) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  if (runCommand("xclip -version") != 0) return environmentMissing("xclip is not installed");
  const FreshRun child = runTestInFreshProcess("DesktopClipboard.ChildCopiesBothWays");
  EXPECT_EQ(child.status, 0) << child.log;
  EXPECT_EQ(child.transcript, "xclip read [账号：player1\n小明];game read [礼包码 CODE-42 from another program]")
      << child.log;
}

TEST(DesktopClipboard, ChildReadsAStoppedOwner) {
  if (!freshProcessFolder()) GTEST_SKIP() << "run by AStoppedOwnerNeverHoldsAFrame";
  writeFreshTranscript(readAStoppedOwner());
}

TEST(DesktopClipboard, AStoppedOwnerNeverHoldsAFrame) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  if (runCommand("xclip -version") != 0) return environmentMissing("xclip is not installed");
  const FreshRun child = runTestInFreshProcess("DesktopClipboard.ChildReadsAStoppedOwner");
  EXPECT_EQ(child.status, 0) << child.log;
  EXPECT_EQ(child.transcript, "no frame waited;then [second text]") << child.log;
}

TEST(HeadlessClipboard, WithoutAWindowTheTextStaysInTheGameAndTheLogSaysSoOnce) {
  const ChildResult child = runInChild([] {
    std::string text;
    ::testing::internal::CaptureStdout();
    std::string transcript = QDDeviceUtil::getClipboardStr(&text) ? "had text" : "empty";
    QDDeviceUtil::setClipboardStr("gift-42");
    QDDeviceUtil::setClipboardStr("gift-43");
    const bool got = QDDeviceUtil::getClipboardStr(&text);
    const std::string log = ::testing::internal::GetCapturedStdout();
    transcript += std::string(";") + (got ? text : "nothing");
    const std::string line = "Clipboard: no window is open";
    const size_t first = log.find(line);
    transcript += first == std::string::npos ? ";not told" : log.find(line, first + 1) == std::string::npos
                                                                ? ";told once"
                                                                : ";told twice";
    return transcript;
  });
  EXPECT_TRUE(child.exitedCleanly);
  EXPECT_EQ(child.transcript, "empty;gift-43;told once");
}

}  // namespace
}  // namespace gx::test
