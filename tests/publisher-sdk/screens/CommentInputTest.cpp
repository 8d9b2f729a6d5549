#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/StickerKeyboard.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/usercentre/VXInputView.h"

namespace vx::test {
namespace {

// A screen (full height, or stopping above a tab bar) with the bar idle at its bottom.
class CommentInputTest : public KitTest {
 protected:
  void place(double screenHeight) {
    std::filesystem::create_directories(resourceRoot + "/VXSDK.bundle");
    for (const char* name : {"vx_tab_emoji0.png", "vx_tab_emoji1.png"})
      std::ofstream(resourceRoot + "/VXSDK.bundle/" + name) << "x";
    screen = add(game(), kit::Rect(0, 0, 568, screenHeight));
    bar = std::make_shared<VXInputView>();
    screen->addSubview(bar);
    bar->placeFrame(kit::Rect(0, screenHeight - 44, 568, 44));
    bar->delegate.didClickSendButton = [this](VXInputView& v) { sent.push_back(v.plainText()); };
  }
  void settle() { clock->advance(1); }
  std::string emojiImageName() {
    auto image = bar->emojiBtn().imageForState(kit::kStateNormal);
    return image ? std::filesystem::path(image->path).filename().string() : std::string();
  }

  std::shared_ptr<kit::View> screen;
  std::shared_ptr<VXInputView> bar;
  std::vector<std::string> sent;
};

TEST_F(CommentInputTest, ReturnSendsWithoutLineBreakAndHeightsGrowToFourLines) {
  place(320);
  // One device pixel of "#D2D2D2" across the top, under the field.
  EXPECT_EQ(bar->subviews().front().get(), &bar->hairline());
  EXPECT_EQ(bar->hairline().frame(), kit::Rect(0, 0, 568, 1 / ui().profile().scale));
  EXPECT_EQ(bar->hairline().backgroundColor(), colorWithHexString("#D2D2D2"));
  ASSERT_TRUE(bar->textView().becomeFirstResponder());
  EXPECT_FALSE(bar->keepsPreModeTextViewWillEdited());
  bar->textView().insertText("hello");
  bar->textView().returnKey();
  EXPECT_EQ(bar->textView().text(), "hello");
  EXPECT_EQ(sent, std::vector<std::string>{"hello"});
  EXPECT_DOUBLE_EQ(bar->heightThatFits(), bar->heightWithLine(1) + 25);
  EXPECT_DOUBLE_EQ(bar->heightWithLine(3), 3 * bar->heightWithLine(1) + 10);
  bar->textView().setText("1\n2\n3\n4\n5\n6");
  EXPECT_DOUBLE_EQ(bar->heightThatFits(), bar->heightWithLine(4) + 25);
  bar->doSendBtnClick();  // an empty or full text is passed on alike
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(CommentInputTest, EmojiButtonSwitchesKeyboardsAndTouchOutsideKeepsText) {
  place(320 - 49);
  EXPECT_EQ(bar->keyboardType(), VXInputView::kSystemKeyboard);
  std::vector<double> heights;
  Host::get().notifications().addObserver(notification::kKeyboardWillShow, [&](const Notification& n) {
    heights.push_back(std::stod(n.payload.at("height")));
  });
  bar->toggleKeyboardDidClick();
  EXPECT_TRUE(bar->isEditingText());
  EXPECT_EQ(bar->keyboardType(), VXInputView::kEmojiKeyboard);
  EXPECT_EQ(emojiImageName(), "vx_tab_emoji1.png");
  EXPECT_EQ(bar->textView().inputView().get(), &bar->stickerKeyboard());
  ASSERT_FALSE(heights.empty());
  EXPECT_DOUBLE_EQ(heights.back(), bar->stickerKeyboard().fittingHeight());
  settle();
  // Above a tab bar of 49 the bar sits right on the keyboard.
  const double k = bar->stickerKeyboard().fittingHeight();
  EXPECT_DOUBLE_EQ(bar->frame().minY(), (320 - 49) - k - bar->heightThatFits() + 49);
  EXPECT_TRUE(bar->bottomBGView().superview() == screen.get());

  // The board is on screen in the keyboard's place, and its keys take taps.
  const auto keyboard = ui().keyboardWindow();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(bar->stickerKeyboard().window(), keyboard.get());
  EXPECT_EQ(keyboard->frame(), kit::Rect(0, 320 - k, 568, k));
  const std::function<kit::View*(kit::View&)> firstFace = [&](kit::View& v) -> kit::View* {
    if (v.accessibilityIdentifier() == "sticker 0") return &v;
    for (const auto& sub : v.subviews())
      if (kit::View* found = firstFace(*sub)) return found;
    return nullptr;
  };
  kit::View* face = firstFace(bar->stickerKeyboard());
  ASSERT_NE(face, nullptr);
  const kit::Point faceAt = face->convertToScreen({face->width() / 2, face->height() / 2});
  EXPECT_EQ(ui().hitTest(faceAt), face);
  ui().tap(faceAt);
  EXPECT_EQ(bar->plainText(), kit::StickerKeyboard::faces()[0]);
  EXPECT_TRUE(bar->isEditingText());

  bar->toggleKeyboardDidClick();
  EXPECT_EQ(bar->keyboardType(), VXInputView::kSystemKeyboard);
  EXPECT_EQ(emojiImageName(), "vx_tab_emoji0.png");
  EXPECT_EQ(bar->textView().inputView(), nullptr);
  EXPECT_EQ(ui().keyboardWindow(), nullptr) << "the system keyboard is back";
  EXPECT_DOUBLE_EQ(heights.back(), ui().profile().keyboardHeight);

  ui().tap({300, 20});  // outside the bar, inside its screen
  settle();
  EXPECT_FALSE(bar->isEditingText());
  EXPECT_TRUE(bar->keepsPreModeTextViewWillEdited());
  EXPECT_EQ(bar->keyboardType(), VXInputView::kNoKeyboard);
  EXPECT_EQ(bar->plainText(), kit::StickerKeyboard::faces()[0]);
  EXPECT_DOUBLE_EQ(bar->frame().size.height, 44);
  EXPECT_DOUBLE_EQ(bar->frame().maxY(), 320 - 49);
  EXPECT_EQ(bar->bottomBGView().superview(), nullptr);
}

// The sticker keyboard takes the system keyboard's height, and never more
// than the bar at its smallest leaves below the top of the bar's page; typed
// to four lines, the bar stays above the board, its emoji and send buttons
// whole and taking taps, its caret's line in sight (the text scrolls within
// it where four lines do not fit).
TEST_F(CommentInputTest, TheStickerKeyboardAndAFourLineCommentShareThePage) {
  const struct {
    double keyboard, screen, pageTop, pageHeight;
  } cases[] = {
      {162, 320, 0, 320},               // a thread filling the screen
      {162, 320, 142, 320 - 142 - 49},  // the comment list, under the guides' switch and over the tab bar
      {162, 811, 142, 811 - 142 - 49},  // the same in a window twice as tall
      {80, 320, 0, 320},                // a keyboard lower than the room keeps its own height
      {162, 320, 200, 120 - 49},        // room for a bar of one line over a low board
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyboard) + " " + std::to_string(c.screen) + " " + std::to_string(c.pageTop));
    kit::DeviceProfile profile;
    profile.keyboardHeight = c.keyboard;
    profile.screenPoints = {568, c.screen};
    ui().setProfile(profile);
    game().setFrame(profile.screenBounds());
    place(c.pageHeight);
    screen->setY(c.pageTop);
    // Four lines typed on the system keyboard, then the stickers, and more typed.
    ASSERT_TRUE(bar->textView().becomeFirstResponder());
    while (bar->textView().textLayout().lines().size() < 4) bar->textView().insertText("word ");
    settle();
    bar->toggleKeyboardDidClick();
    settle();
    bar->textView().insertText("end");
    settle();

    const double board = bar->stickerKeyboard().height();
    EXPECT_DOUBLE_EQ(board, std::clamp(c.screen - c.pageTop - bar->smallestHeight(), 0.0, c.keyboard));
    const double boardTop = c.screen - board;
    const kit::Rect barOnScreen(0, bar->convertToScreen({0, 0}).y, bar->width(), bar->height());
    EXPECT_GE(barOnScreen.minY(), c.pageTop - 1e-6) << "under the page's top";
    EXPECT_LE(barOnScreen.maxY(), boardTop + 1e-6) << "over the board";
    EXPECT_GE(bar->height(), bar->smallestHeight() - 1e-6);
    if (boardTop - c.pageTop >= bar->heightWithLine(4) + 25) {
      EXPECT_DOUBLE_EQ(bar->height(), bar->heightWithLine(4) + 25);
    }
    for (kit::View* button : {static_cast<kit::View*>(&bar->sendBtn()), static_cast<kit::View*>(&bar->emojiBtn())}) {
      const kit::Point middle = button->convertToScreen({button->width() / 2, button->height() / 2});
      EXPECT_TRUE(bar->bounds().contains(button->frame())) << "whole inside the bar";
      EXPECT_EQ(ui().hitTest(middle), button) << "takes a tap";
    }
    const kit::TextView& text = bar->textView();
    const kit::Rect caret = text.caretRect();
    EXPECT_GE(caret.minY(), text.contentOffset().y - 1e-6) << "the caret's line whole in sight";
    EXPECT_LE(caret.maxY(), text.contentOffset().y + text.height() + 1e-6);
    bar->resignFirstResponder();
    settle();
    screen->removeFromSuperview();
  }
}

TEST_F(CommentInputTest, FullScreenThreadUsesNoTabBarAllowance) {
  place(320);
  bar->textView().becomeFirstResponder();
  settle();
  // e = 0 when the screen fills the display.
  EXPECT_DOUBLE_EQ(bar->frame().minY(), 320 - ui().profile().keyboardHeight - bar->heightThatFits());
}

TEST_F(CommentInputTest, APageShorterThanTheKeyboardKeepsTheBarInsideIt) {
  // The landscape user centre's comment page: the keyboard reaches above it.
  place(120);
  bar->textView().becomeFirstResponder();
  settle();
  EXPECT_DOUBLE_EQ(bar->frame().minY(), 0);
  EXPECT_EQ(bar->sendBtn().frame(), bar->frameSendBtn());
  // Growing text grows the bar downwards, still inside.
  bar->textView().insertText(std::string(400, 'x'));
  settle();
  EXPECT_DOUBLE_EQ(bar->frame().size.height, bar->heightWithLine(4) + 25);
  EXPECT_DOUBLE_EQ(bar->frame().minY(), 0);
  EXPECT_EQ(bar->textView().frame(), bar->frameTextView());
}

TEST_F(CommentInputTest, DeleteKeyTakesWholeEmojiOrTheSelection) {
  place(320);
  bar->textView().becomeFirstResponder();
  struct Case {
    std::string text;
    std::size_t removedUtf16;
  };
  const std::vector<Case> cases = {{"x\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3", 4},
                                   {"x\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4},
                                   {"x\xE2\x9D\xA4\xEF\xB8\x8F", 2},
                                   {"xy", 1}};
  for (const auto& c : cases) {
    bar->textView().setText(c.text);
    bar->emojiDidDelete();
    EXPECT_EQ(kit::utf16Length(c.text) - kit::utf16Length(bar->plainText()), c.removedUtf16) << c.text;
    EXPECT_EQ(bar->textView().selectedRange().location, kit::utf8Length(bar->plainText()));
  }
  bar->textView().setText("abcdef");
  bar->textView().setSelectedRange({1, 3});
  bar->emojiDidDelete();
  EXPECT_EQ(bar->plainText(), "aef");
  EXPECT_EQ(bar->textView().selectedRange(), (kit::TextRange{1, 0}));
}

// A face from the sticker keyboard goes in as typing does: up to the
// length limit, whole or not at all.
TEST_F(CommentInputTest, AFaceTappedAtTheLengthLimitGoesNowhere) {
  place(320);
  bar->textView().becomeFirstResponder();
  const std::string face = kit::StickerKeyboard::faces()[0];
  bar->textView().setText(std::string(kit::kMaxTextLength - 1, 'x'));
  bar->emojiDidSelect(face);
  EXPECT_EQ(kit::utf8Length(bar->plainText()), kit::kMaxTextLength);
  bar->emojiDidSelect(face);
  EXPECT_EQ(kit::utf8Length(bar->plainText()), kit::kMaxTextLength);
  EXPECT_EQ(bar->textView().selectedRange().location, kit::kMaxTextLength);
}

TEST_F(CommentInputTest, MarkedTextIsNotRestyledUntilCommitted) {
  place(320);
  bar->textView().becomeFirstResponder();
  bar->textView().insertText("a");
  const std::size_t before = bar->restyleCount();
  bar->textView().setMarkedText("ni");
  bar->textView().setMarkedText("nih");
  EXPECT_EQ(bar->restyleCount(), before);
  bar->textView().insertText("\xE4\xBD\xA0");
  EXPECT_EQ(bar->restyleCount(), before + 1);
  EXPECT_EQ(bar->plainText(), "a\xE4\xBD\xA0");
  ASSERT_FALSE(bar->textView().attributedText().runs().empty());
  EXPECT_TRUE(bar->textView().attributedText().runs()[0].hasColor);
}

}  // namespace
}  // namespace vx::test
