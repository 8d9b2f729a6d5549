#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SdkOverlayTestSupport.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/IMEDispatcher.h"
#include "platform/GLView.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "sdk/SdkFieldText.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextView.h"

namespace vx::test {
namespace {

using kit::Rect;

class SdkOverlayInputTest : public SdkOverlayPixelTest {
 protected:
  void SetUp() override {
    SdkOverlayPixelTest::SetUp();
    game = gx::EventListenerTouchOneByOne::create();
    game->onTouchBegan = [this](gx::Touch*, gx::Event*) {
      ++gameTouches;
      return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(game, 1);
  }
  void TearDown() override {
    director->getEventDispatcher()->removeEventListener(game);
    SdkOverlayPixelTest::TearDown();
  }
  // A tap on the GL view at a kit point, as the window delivers it (frame
  // pixels from the top left).
  void tapAt(double x, double y) {
    intptr_t ids[1] = {7};
    float xs[1] = {static_cast<float>(x * 2)};
    float ys[1] = {static_cast<float>(y * 2)};
    view->gx::GLView::handleTouchesBegin(1, ids, xs, ys);
    view->gx::GLView::handleTouchesEnd(1, ids, xs, ys);
  }

  gx::EventListenerTouchOneByOne* game = nullptr;
  int gameTouches = 0;
};

TEST_F(SdkOverlayInputTest, TouchesOnSdkViewsAreSwallowedAndTheRestReachTheGame) {
  auto button = std::make_shared<kit::Button>(Rect(8, 8, 16, 8));
  int fired = 0;
  button->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++fired; });
  window()->addSubview(button);
  // The window itself is all-screen but only its views count here: make it
  // a panel of its own size.
  window()->setFrame(Rect(4, 4, 24, 24));
  button->setFrame(Rect(4, 4, 16, 8));
  draw();
  tapAt(16, 12);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(gameTouches, 0) << "swallowed";
  tapAt(1, 30);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(gameTouches, 1) << "no SDK window there";
  window()->hide();
  draw();
  tapAt(16, 12);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(gameTouches, 2) << "a hidden window takes nothing";
}

TEST_F(SdkOverlayInputTest, TypingAndCompositionReachTheFirstResponder) {
  auto field = std::make_shared<kit::TextField>(Rect(2, 2, 28, 10));
  field->setFont(kit::Font::system(8));
  field->setTextColor(kit::Color::white());
  int returns = 0;
  field->delegate.shouldReturn = [&](kit::TextField&) {
    ++returns;
    return true;
  };
  window()->addSubview(field);
  draw();
  EXPECT_TRUE(view->keyboardStates.empty());
  tapAt(10, 6);
  ASSERT_TRUE(field->isFirstResponder());
  draw();
  ASSERT_FALSE(view->keyboardStates.empty());
  EXPECT_TRUE(view->keyboardStates.back()) << "the window's text input is on";

  overlay->insertText("ab");
  overlay->setMarkedText("zhong");
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(field->markedText(), "zhong");
  overlay->insertText("中");
  EXPECT_EQ(field->text(), "ab中");
  overlay->deleteBackward();
  EXPECT_EQ(field->text(), "ab");
  overlay->insertReturn();
  EXPECT_EQ(returns, 1);
  // Without a native text responder the engine's input-method dispatcher brings the typing.
  gx::IMEDispatcher::sharedDispatcher()->dispatchInsertText("cd", 2);
  gx::IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  EXPECT_EQ(field->text(), "abc");
  gx::IMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
  EXPECT_EQ(returns, 2);
  // The typed text is drawn (caret included) inside the field.
  draw();
  int ink = 0;
  for (double x = 2.5; x < 30; x += 0.5)
    for (double y = 2.5; y < 12; y += 0.5) ink += at(x, y).r > 60;
  EXPECT_GT(ink, 0);

  field->resignFirstResponder();
  draw();
  EXPECT_FALSE(view->keyboardStates.back()) << "off again";
  gx::IMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
  EXPECT_EQ(field->text(), "abc") << "nothing reaches a field that resigned";
}

// Tapping from one field to the next moves the caret: the field that lost the
// focus is drawn again without it, whatever else changed on the screen.
// A field typed past its width scrolls: its caret stays at its right edge
// with the last characters before it, each key shows at once, and back at a
// short text it shows from its start again. A text view's caret is at the end
// of the line it is on, and a text past its height scrolls to that line.
TEST_F(SdkOverlayInputTest, FieldsFollowTheirCaret) {
  auto field = std::make_shared<kit::TextField>(Rect(2, 2, 28, 10));
  field->setFont(kit::Font::system(8));
  field->setTextColor(kit::Color::white());
  window()->addSubview(field);
  // The caret's pixels in the area: the box they span (none: width < 0).
  auto caretIn = [&](Rect area) {
    double x0 = 1e9, y0 = 1e9, x1 = -1, y1 = -1;
    for (double x = area.minX() + 0.25; x < area.maxX(); x += 0.5)
      for (double y = area.minY() + 0.25; y < area.maxY(); y += 0.5)
        if (sdkNear(at(x, y), 0, 122, 255, 40)) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return Rect(x0, y0, x1 - x0, y1 - y0);
  };
  auto inkColumns = [&](Rect area) {
    std::vector<bool> ink;
    for (double x = area.minX() + 0.25; x < area.maxX(); x += 0.5) {
      bool any = false;
      for (double y = area.minY() + 0.25; y < area.maxY(); y += 0.5) any = any || at(x, y).r > 100;
      ink.push_back(any);
    }
    return ink;
  };
  const Rect box(2, 2, 28, 10);
  draw();
  tapAt(10, 6);
  ASSERT_TRUE(field->isFirstResponder());
  for (int i = 0; i < 20; ++i) overlay->insertText(i % 2 ? "1" : "W");
  draw();
  Rect caret = caretIn(box);
  ASSERT_GE(caret.size.width, 0) << "a caret";
  EXPECT_GT(caret.minX(), 27) << "at the right edge";
  const std::vector<bool> longInk = inkColumns(Rect(20, 2, 7, 10));
  EXPECT_GT(std::count(longInk.begin(), longInk.end(), true), 2) << "the last characters before it";
  overlay->deleteBackward();
  draw();
  EXPECT_NE(inkColumns(Rect(20, 2, 7, 10)), longInk) << "a Backspace shows at once";
  for (int i = 0; i < 17; ++i) overlay->deleteBackward();
  draw();
  caret = caretIn(box);
  ASSERT_GE(caret.size.width, 0);
  EXPECT_LT(caret.minX(), 20) << "a short text again: the caret right after it";
  field->resignFirstResponder();

  // Lines laid out in the fonts they are drawn with, as in the program.
  kit::UiHost::get().setMeasurer(std::make_unique<kit::FreeTypeMeasurer>(kit::FontFaces::open("", "")));
  auto text = std::make_shared<kit::TextView>(Rect(2, 14, 28, 12));
  text->setFont(kit::Font::system(8));
  text->setTextContainerInset(kit::EdgeInsets{});
  window()->addSubview(text);
  ASSERT_TRUE(text->becomeFirstResponder());
  overlay->insertText("WWW");  // two on the first line, one on the second
  draw();
  caret = caretIn(Rect(2, 14, 28, 12));
  ASSERT_GE(caret.size.width, 0);
  EXPECT_GT(caret.minY(), 15) << "on the second line, scrolled to";
  EXPECT_LT(caret.minX(), 18) << "after its one letter";
  overlay->insertText("\n1\n2\n3");
  draw();
  caret = caretIn(Rect(2, 14, 28, 12));
  ASSERT_GE(caret.size.width, 0) << "scrolled to the caret's line";
  EXPECT_LT(caret.minX(), 13) << "after the 3 at the start of the last line";
}

// A comment of nearly 100,000 characters draws the lines at its caret, its end
// after the paste, and the keys move the caret over it; neither it nor a
// field of one line that long makes a picture larger than itself.
TEST_F(SdkOverlayInputTest, ALongTextDrawsWhereItsCaretIsAndNoLargerThanItsView) {
  kit::UiHost::get().setMeasurer(std::make_unique<kit::FreeTypeMeasurer>(kit::FontFaces::open("", "")));
  auto text = std::make_shared<kit::TextView>(Rect(2, 2, 28, 28));
  text->setFont(kit::Font::system(8));
  text->setTextColor(kit::Color::white());
  text->setTextContainerInset(kit::EdgeInsets{});
  window()->addSubview(text);
  draw();
  tapAt(10, 10);
  ASSERT_TRUE(text->isFirstResponder());
  std::string words;
  while (words.size() < 99990) words += "WW ";
  overlay->paste(words);
  overlay->insertText("WW");
  draw();
  // Ink in the view's bottom line, left of the caret that ends it.
  auto caretLeft = [&] {
    for (double x = 2.25; x < 30; x += 0.5)
      for (double y = 2.25; y < 30; y += 0.5)
        if (sdkNear(at(x, y), 0, 122, 255, 40)) return x;
    return -1.0;
  };
  auto inkIn = [&](Rect area) {
    int n = 0;
    for (double x = area.minX() + 0.25; x < area.maxX(); x += 0.5)
      for (double y = area.minY() + 0.25; y < area.maxY(); y += 0.5) n += at(x, y).r > 100 && at(x, y).b > 100;
    return n;
  };
  const kit::Rect caret = text->caretRect();
  const double lineTop = 2 + caret.minY() - text->contentOffset().y;
  EXPECT_GT(caretLeft(), 9) << "after the two letters";
  EXPECT_GT(inkIn(Rect(2, lineTop, caretLeft() - 2, caret.size.height)), 4) << "the end's letters";
  const auto lines = tolvik::sdk::fieldText(*text, *rasteriser);
  ASSERT_TRUE(lines.has_value());
  const kit::TextBitmap picture = tolvik::sdk::fieldBitmap(*lines, *rasteriser, 2);
  EXPECT_LE(picture.width, 56);
  EXPECT_LE(picture.height, 56);
  // Home, then up a line: the caret at the start of the line before.
  overlay->controlKey(gx::EventKeyboard::KeyCode::KEY_HOME);
  overlay->controlKey(gx::EventKeyboard::KeyCode::KEY_UP_ARROW);
  const kit::TextLayout& layout = text->textLayout();
  const std::size_t count = layout.lines().size();
  ASSERT_GT(count, 1000u);
  EXPECT_EQ(text->selectedRange().location, layout.lines()[count - 2].start);
  draw();
  EXPECT_LT(caretLeft(), 2 + kit::TextView::kLineFragmentPadding + 1);

  auto field = std::make_shared<kit::TextField>(Rect(2, 2, 28, 10));
  field->setFont(kit::Font::system(8));
  window()->addSubview(field);
  field->setText(words);
  const auto shown = tolvik::sdk::fieldText(*field, *rasteriser);
  ASSERT_TRUE(shown.has_value());
  EXPECT_LE(tolvik::sdk::fieldBitmap(*shown, *rasteriser, 2).width, 56);
}

TEST_F(SdkOverlayInputTest, OnlyTheFocusedFieldShowsACaret) {
  std::shared_ptr<kit::TextField> fields[2];
  for (int i = 0; i < 2; ++i) {
    fields[i] = std::make_shared<kit::TextField>(Rect(2, 2 + 14.0 * i, 28, 10));
    fields[i]->setFont(kit::Font::system(8));
    window()->addSubview(fields[i]);
  }
  auto caretPixels = [&](int i) {
    int n = 0;
    for (double x = 2.5; x < 30; x += 0.5)
      for (double y = 2.5 + 14.0 * i; y < 12 + 14.0 * i; y += 0.5) n += sdkNear(at(x, y), 0, 122, 255, 40);
    return n;
  };
  draw();
  tapAt(10, 6);
  overlay->insertText("a");
  draw();
  ASSERT_TRUE(fields[0]->isFirstResponder());
  EXPECT_GT(caretPixels(0), 0);
  EXPECT_EQ(caretPixels(1), 0);
  for (int to : {1, 0, 1}) {
    tapAt(10, 6 + 14.0 * to);
    draw();
    ASSERT_TRUE(fields[to]->isFirstResponder());
    EXPECT_GT(caretPixels(to), 0) << to;
    EXPECT_EQ(caretPixels(1 - to), 0) << "the field left keeps no caret, after a tap to " << to;
  }
  fields[1]->resignFirstResponder();
  draw();
  EXPECT_EQ(caretPixels(0) + caretPixels(1), 0) << "no field is focused";
}

// The program's own view: the overlay takes the native view's text responder
// and keeps it while its field is focused, so the window's typing, the input
// method's composition and backspace reach the field. An engine field that
// opens the keyboard later takes the typing over, and the overlay letting go
// does not close that field's keyboard.
TEST_F(SdkOverlayInputTest, TheWindowsTypingReachesTheFocusedFieldThroughTheNativeView) {
  gx::NativeGLView::Options options;
  options.width = options.height = kPixels;
  gx::GLViewImpl* glView = gx::GLViewImpl::createWithEAGLView(gx::NativeGLView::create(options));
  ASSERT_NE(glView, nullptr);
  gx::NativeGLView* native = glView->getNativeView();
  context.makeCurrent();
  director->setOpenGLView(glView);
  struct Restore {
    gx::Director* director;
    gx::GLView* view;
    ~Restore() { director->setOpenGLView(view); }
  } restore{director, view};

  auto field = std::make_shared<kit::TextField>(Rect(2, 2, 28, 10));
  window()->addSubview(field);
  draw();
  tapAt(10, 6);
  ASSERT_TRUE(field->isFirstResponder());
  draw();
  EXPECT_EQ(native->getTextResponder(), static_cast<gx::HostTextResponder*>(overlay));
  EXPECT_TRUE(native->isKeyboardOpen());
  ASSERT_TRUE(field->isFirstResponder()) << "opening the keyboard must not take the field's focus";

  native->textInput("138");
  native->deleteBackward();
  native->textEditing("zhong");
  EXPECT_EQ(field->markedText(), "zhong");
  native->textInput("中");
  EXPECT_EQ(field->text(), "13中");
  // The keys that move the caret, and Delete, reach it too.
  const auto key = [&](gx::EventKeyboard::KeyCode code) { native->controlKey(static_cast<int>(code)); };
  key(gx::EventKeyboard::KeyCode::KEY_LEFT_ARROW);
  native->textInput("4");
  key(gx::EventKeyboard::KeyCode::KEY_DELETE);
  key(gx::EventKeyboard::KeyCode::KEY_HOME);
  native->textInput("+");
  key(gx::EventKeyboard::KeyCode::KEY_END);
  native->textInput("5");
  EXPECT_EQ(field->text(), "+1345");
  // The keypad's arrows, Home and End with num lock off do the same.
  key(gx::EventKeyboard::KeyCode::KEY_KP_LEFT);
  native->textInput("6");
  key(gx::EventKeyboard::KeyCode::KEY_KP_HOME);
  native->textInput("7");
  key(gx::EventKeyboard::KeyCode::KEY_KP_END);
  native->textInput("8");
  EXPECT_EQ(field->text(), "7+134658");

  glView->setIMEKeyboardState(true);  // an engine field attaches
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(native->getTextResponder(), nullptr);
  draw();
  EXPECT_TRUE(native->isKeyboardOpen()) << "the engine field's keyboard stays";
  glView->setIMEKeyboardState(false);
  EXPECT_FALSE(native->isKeyboardOpen());
}

}  // namespace
}  // namespace vx::test
