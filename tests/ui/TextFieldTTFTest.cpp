// The text input label: placeholder and colours, secure entry, the cursor and its
// control keys, the delegate's vetoes and the cursor blink.
#include <functional>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/IMEDispatcher.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/TextFieldTTF.h"

namespace gx::test {
namespace {

// Checks a label that takes text input, with edits made both by direct calls and through the
// input-method dispatcher. The tests compare two strings: the input the field holds, and what its
// label shows, which may be the placeholder, a mask or the input with a cursor in it. The colour
// tells them apart as well, grey for the placeholder and white for input. The dispatcher's
// attached delegate is shared state, so TearDown detaches whatever a test leaves attached.
const Color4B kGrey(127, 127, 127, 255);
const Color4B kWhite(255, 255, 255, 255);

// Answering true from a callback refuses the step, or for onVisit replaces the field's own
// drawing. The flags start false, so a test turns on just the refusal it is about.
struct VetoDelegate : TextFieldDelegate {
  bool attach = false, detach = false, insert = false, remove = false, visit = false;
  std::vector<std::string> inserted;
  int visits = 0;
  bool onTextFieldAttachWithIME(TextFieldTTF*) override { return attach; }
  bool onTextFieldDetachWithIME(TextFieldTTF*) override { return detach; }
  bool onTextFieldInsertText(TextFieldTTF*, const char* text, size_t len) override {
    // Recorded before the answer is given, so refused text can be checked too.
    inserted.emplace_back(text, len);
    return insert;
  }
  bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) override { return remove; }
  bool onVisit(TextFieldTTF*, Renderer*, const Mat4&, uint32_t) override {
    ++visits;
    return visit;
  }
};

class TextFieldTTFTest : public FontTest {
 protected:
  void TearDown() override {
    // The dispatcher outlives the test, and a field left attached would still receive the next
    // test's input. It is detached before the base fixture is torn down.
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    FontTest::TearDown();
  }
  TextFieldTTF* field(const std::string& font = kDejaVuSans) { return TextFieldTTF::create("name", font, 20); }
  // The qualified call is needed because the field's own getString returns the input, not the
  // placeholder, mask or cursor on display.
  static std::string shown(TextFieldTTF* f) { return f->Label::getString(); }
};

TEST_F(TextFieldTTFTest, EditingStepsShowTextPlaceholderAndMask) {
  TextFieldTTF* f = field();
  ASSERT_NE(f, nullptr);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string input, shown;
    Color4B colour;
    size_t count;
  };
  const std::string bullet = "\xe2\x80\xa2";
  // The steps share one field, so a row starts from what the row above left and their order
  // matters. Two CJK characters are 6 bytes but count 2; a delete takes 3 bytes and leaves 1
  // character; adding "bc" makes 3, shown as three bullets. Literals are split before "bc" because
  // a hex escape would swallow those letters as further digits.
  const Step steps[] = {
      {"new", [] {}, "", "name", kGrey, 0},
      {"one letter", [&] { f->insertText("a", 1); }, "a", "a", kWhite, 1},
      {"deleted", [&] { f->deleteBackward(); }, "", "name", kGrey, 0},
      {"two CJK characters", [&] { f->insertText("\xe4\xb8\xad\xe6\x96\x87", 6); }, "\xe4\xb8\xad\xe6\x96\x87",
       "\xe4\xb8\xad\xe6\x96\x87", kWhite, 2},
      {"one delete takes three bytes", [&] { f->deleteBackward(); }, "\xe4\xb8\xad", "\xe4\xb8\xad", kWhite, 1},
      {"secure entry", [&] { f->appendString("bc"); f->setPasswordEnabled(true); }, "\xe4\xb8\xad" "bc",
       bullet + bullet + bullet, kWhite, 3},
      {"password style", [&] { f->setPasswordStyleText("*"); }, "\xe4\xb8\xad" "bc", "***", kWhite, 3},
      {"empty style refused", [&] { f->setPasswordStyleText(""); }, "\xe4\xb8\xad" "bc", "***", kWhite, 3},
      {"setString", [&] { f->setPasswordEnabled(false); f->setString("xy"); }, "xy", "xy", kWhite, 2},
      {"setString empty", [&] { f->setString(""); }, "", "name", kGrey, 0},
      {"placeholder colour", [&] { f->setColorSpaceHolder(Color3B(1, 2, 3)); }, "", "name", Color4B(1, 2, 3, 255), 0},
      // Text from a script may hold continuation bytes only: one character.
      {"continuation bytes only", [&] { f->setString("\x80\x80\x80"); f->deleteBackward(); }, "", "name",
       Color4B(1, 2, 3, 255), 0},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(f->getString(), step.input) << step.what;
    EXPECT_EQ(shown(f), step.shown) << step.what;
    EXPECT_EQ(f->getTextColor(), step.colour) << step.what;
    EXPECT_EQ(f->getCharCount(), step.count) << step.what;
  }
}

TEST_F(TextFieldTTFTest, LineFeedInsertsThenDetaches) {
  TextFieldTTF* f = field();
  ASSERT_TRUE(f->attachWithIME());
  EXPECT_TRUE(f->isAttachedWithIME());
  // Of the eight bytes only "hi" goes in: the line feed ends the insertion and detaches the field,
  // and "there" is dropped.
  f->insertText("hi\nthere", 8);
  EXPECT_EQ(f->getString(), "hi");
  EXPECT_FALSE(f->isAttachedWithIME());
  EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
}

TEST_F(TextFieldTTFTest, CursorShowsAndMovesWithControlKeys) {
  TextFieldTTF* f = field();
  f->setCursorEnabled(true);
  ASSERT_TRUE(f->isCursorEnabled());
  ASSERT_TRUE(f->attachWithIME());
  // The cursor is shown as two characters, a backspace and a bar, put into the label's string but
  // never into the input. On an empty field they take the placeholder's place, hence the white
  // colour.
  EXPECT_EQ(shown(f), "\b|") << "an attached empty field shows the cursor";
  EXPECT_EQ(f->getTextColor(), kWhite);

  f->insertText("abcd", 4);
  EXPECT_EQ(f->getCursorPosition(), 4u);
  f->setCursorPosition(9);  // past the end: ignored
  EXPECT_EQ(f->getCursorPosition(), 4u);
  f->setCursorPosition(2);
  using Key = EventKeyboard::KeyCode;
  // Sent through the dispatcher, which reaches the field because it is attached. Delete takes the
  // character after the cursor: with the cursor at 2, "abcd" loses its c and the cursor stays.
  IMEDispatcher::sharedDispatcher()->dispatchControlKey(Key::KEY_DELETE);
  EXPECT_EQ(f->getString(), "abd");
  EXPECT_EQ(f->getCursorPosition(), 2u);
  EXPECT_EQ(shown(f), "ab\b|d");
  // Starts from "abd" with the cursor at 2. Left at 0 and Right at 3 stay where they are instead
  // of wrapping or running past the ends, and the last key removes the a in front of which the
  // cursor stands.
  const std::pair<Key, size_t> moves[] = {
      {Key::KEY_LEFT_ARROW, 1}, {Key::KEY_HOME, 0}, {Key::KEY_LEFT_ARROW, 0}, {Key::KEY_RIGHT_ARROW, 1},
      {Key::KEY_END, 3},        {Key::KEY_RIGHT_ARROW, 3}, {Key::KEY_KP_HOME, 0}, {Key::KEY_KP_DELETE, 0},
  };
  for (const auto& [key, position] : moves) {
    f->handleControlKey(key);
    EXPECT_EQ(f->getCursorPosition(), position) << static_cast<int>(key);
  }
  EXPECT_EQ(f->getString(), "bd") << "keypad delete at 0";
  // Typing goes in at the cursor, not at the end: at 0 it gives "xbd" and moves the cursor to 1.
  f->insertText("x", 1);
  EXPECT_EQ(f->getString(), "xbd");
  EXPECT_EQ(f->getCursorPosition(), 1u);
  f->deleteBackward();  // takes the character before the cursor
  EXPECT_EQ(f->getString(), "bd");
  EXPECT_EQ(f->getCursorPosition(), 0u);

  f->handleControlKey(Key::KEY_BACK);
  EXPECT_FALSE(f->isAttachedWithIME()) << "escape detaches";
  // Once detached, the label shows the bare input again, without the cursor's two characters.
  EXPECT_EQ(shown(f), "bd");
}

TEST_F(TextFieldTTFTest, DelegateVetoesEachStep) {
  TextFieldTTF* f = field();
  VetoDelegate veto;
  f->setDelegate(&veto);

  veto.attach = true;
  EXPECT_FALSE(f->attachWithIME());
  EXPECT_TRUE(view->keyboardStates.empty()) << "a refused attach shows no keyboard";
  veto.attach = false;
  ASSERT_TRUE(f->attachWithIME());
  veto.detach = true;
  EXPECT_FALSE(f->detachWithIME());
  EXPECT_TRUE(f->isAttachedWithIME());
  veto.detach = false;
  // The refused detach must not have reported a hidden keyboard, so the list still holds the
  // single show.
  EXPECT_EQ(view->keyboardStates, std::vector<bool>{true});

  veto.insert = true;
  // The delegate is offered the part before the line feed, "ab". Its refusal drops the rest of the
  // call too, so the line feed does not detach the field.
  f->insertText("ab\n", 3);
  EXPECT_EQ(f->getString(), "");
  EXPECT_TRUE(f->isAttachedWithIME()) << "the line feed is ignored with the text";
  EXPECT_EQ(veto.inserted, std::vector<std::string>{"ab"});
  veto.insert = false;
  f->insertText("ab", 2);
  veto.remove = true;
  f->deleteBackward();
  EXPECT_EQ(f->getString(), "ab");

  ASSERT_TRUE(f->detachWithIME());
  EXPECT_EQ(view->keyboardStates, (std::vector<bool>{true, false}));
  ASSERT_TRUE(f->attachWithIME());

  veto.visit = true;
  // Emptying the queues first means that a count of 0 after the visit shows the field added no
  // draw command.
  director->getRenderer()->clean();
  f->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  EXPECT_EQ(veto.visits, 1);
  EXPECT_EQ(director->getRenderer()->getRenderQueue(0).size(), 0u);
  // The field is still attached, and TearDown will detach it, which asks the delegate. The
  // delegate lives on this function's stack, so it has to be unhooked before the function returns.
  f->setDelegate(nullptr);
}

TEST_F(TextFieldTTFTest, CursorNeedsLettersAndFollowsTouches) {
  // A name that matches no font file falls back to a system font. For that kind, as for the bitmap
  // font below, enabling the cursor has no effect.
  TextFieldTTF* system = field("No Such Font");
  system->setCursorEnabled(true);
  EXPECT_FALSE(system->isCursorEnabled()) << "a system font shows no cursor";
  writePNG("tiny.png", 32, 32);
  bundle.write("tiny.fnt",
               "info face=\"Tiny\" size=10 padding=0,0,0,0 spacing=1,1\n"
               "common lineHeight=10 base=8 scaleW=32 scaleH=32 pages=1\n"
               "page id=0 file=\"tiny.png\"\n"
               "char id=97 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n");
  TextFieldTTF* bitmap = field();
  ASSERT_TRUE(bitmap->setBMFontFilePath("tiny.fnt"));
  bitmap->setCursorEnabled(true);
  EXPECT_FALSE(bitmap->isCursorEnabled()) << "a bitmap font shows no cursor";

  Scene* scene = Scene::create();
  director->runWithScene(scene);
  TextFieldTTF* f = field();
  f->setString("abcd");
  f->setCursorEnabled(true);
  f->setPosition(200, 150);
  scene->addChild(f);
  director->mainLoop(1.0f / 60);
  ASSERT_TRUE(f->attachWithIME());

  // Letter 2 is the c of "abcd". A touch at its centre puts the cursor in front of it, at position
  // 2.
  Sprite* third = f->getLetter(2);
  ASSERT_NE(third, nullptr);
  const Size box = third->getContentSize();
  const Vec2 point = third->convertToWorldSpace(Vec2(box.width / 2, box.height / 2));
  f->setCursorFromPoint(point, scene->getDefaultCamera());
  EXPECT_EQ(f->getCursorPosition(), 2u);
  EXPECT_TRUE(f->isAttachedWithIME());
  EXPECT_EQ(shown(f), "ab\b|cd");

  // The blink: visible a second after the move, then hidden 0.5 s and shown 0.5 s in turn.
  std::string seen;
  // Fourteen steps of 0.25 s cover 3.5 s, with one mark a step. Letter 3 is the bar, since the
  // label now reads a, b, backspace, bar, c, d; a mark is v only at full opacity.
  for (int i = 0; i < 14; ++i) {
    director->mainLoop(0.25f);
    Sprite* cursor = f->getLetter(3);
    ASSERT_NE(cursor, nullptr);
    seen += cursor->getOpacity() == 255 ? 'v' : '-';
  }
  EXPECT_EQ(seen, "vvvv--vvv--vvv");
  scene->removeChild(f);
}

}  // namespace
}  // namespace gx::test
