// The button: defaults, image loads and resets, press zoom with and without a
// pressed image, the grey disabled look, title fonts and sizes, scale-nine with
// ignore size and insets, replacing the title label and cloning.
#include <functional>
#include <string>

#include "PressableFixture.h"
#include "platform/TextBitmapSource.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"

namespace gx::test {
namespace {

using ui::Button;
using ui::Scale9Sprite;

// Drives a button through its public calls and simulated touches, then reads back what its
// sprites, title label and sizes report. A text renderer is installed for each test and taken out
// again afterwards, so that system-font titles can be measured. Tests that need touches or a
// laid-out button get one from staged, which writes the image files, adds the button to the scene
// and runs a frame. The title and label tests use a button that is not on the scene.
class ButtonTest : public PressableTest {
 protected:
  void SetUp() override {
    PressableTest::SetUp();
    installHostTextRenderer();
  }
  void TearDown() override {
    // Cleared before the base tears down, so the renderer set for this test does not carry over
    // into the next one.
    setTextBitmapRenderer(nullptr);
    PressableTest::TearDown();
  }
  // A button on the scene centred at (240, 160); images are 40 x 20.
  Button* staged(const std::string& pressed, const std::string& disabled = "") {
    writePNG("normal.png", 40, 20);
    // An empty name writes no file and is still handed to create below, which is how a test asks
    // for a button without that image.
    if (!pressed.empty()) writePNG(pressed, 40, 20);
    if (!disabled.empty()) writePNG(disabled, 40, 20);
    Button* button = Button::create("normal.png", pressed, disabled);
    button->setPosition(240, 160);
    scene->addChild(button);
    frame();
    return button;
  }
};

TEST_F(ButtonTest, CreateHasNoImagesAndAnEmptyNameResets) {
  Button* button = Button::create();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getDescription(), "Button");
  EXPECT_TRUE(button->getNormalFile().file.empty());
  EXPECT_FLOAT_EQ(button->getTitleFontSize(), 10.0f);
  EXPECT_EQ(button->getTitleFontKind(), Button::FontKind::SYSTEM);
  // The zoom is added to the normal scale: 1 + 0.1 gives the 1.1 that the press test expects.
  EXPECT_FLOAT_EQ(button->getZoomScale(), 0.1f);
  EXPECT_TRUE(button->isIgnoreContentAdaptWithSize());
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_EQ(button->getVirtualRendererSize(), Size::ZERO);
  EXPECT_EQ(button->getTitleLabel(), nullptr);
  EXPECT_EQ(button->getTitleText(), "");
  EXPECT_EQ(button->getTitleColor(), Color3B(255, 255, 255));

  writePNG("normal.png", 40, 20);
  button->loadTextureNormal("normal.png");
  EXPECT_EQ(button->getContentSize(), Size(40, 20));
  EXPECT_EQ(button->getNormalFile().file, "normal.png");
  // Loading an empty name is the reset path: the sprite, the stored texture size and the button's
  // own size must all drop to zero together.
  button->loadTextureNormal("");
  EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size::ZERO) << "the renderer is emptied";
  EXPECT_EQ(button->getNormalTextureSize(), Size::ZERO);
  EXPECT_EQ(button->getContentSize(), Size::ZERO) << "the zero size is still applied";

  // An image loaded under an existing title sizes the button, not the title.
  button->setTitleText("Go");
  // Guards the check below: the title must have sized the imageless button first, so that 40 x 20
  // afterwards shows the image taking over.
  ASSERT_NE(button->getContentSize(), Size::ZERO);
  button->loadTextureNormal("normal.png");
  EXPECT_EQ(button->getContentSize(), Size(40, 20));
}

TEST_F(ButtonTest, PressZoomFollowsThePressedImageAndTheActionFlag) {
  struct Case {
    const char* name;
    bool pressedImage;
    bool action;
  };
  // The four combinations of the two flags. The action flag makes a difference just where there is
  // a pressed image; without one the button zooms either way.
  for (const Case& c : {Case{"swap only", true, false}, Case{"zoom action", true, true},
                        Case{"no pressed image, flag off", false, false},
                        Case{"no pressed image, flag on", false, true}}) {
    SCOPED_TRACE(c.name);
    Button* button = staged(c.pressedImage ? "pressed.png" : "");
    button->setTitleText("Go");
    button->setPressedActionEnabled(c.action);
    Scale9Sprite* normal = button->getRendererNormal();
    Scale9Sprite* pressed = button->getRendererClicked();
    Label* title = button->getTitleLabel();

    press(240, 160);
    // With no pressed image to swap in, the normal sprite stays visible and jumps to 1.1 along
    // with the title, before any further frame is run here.
    if (!c.pressedImage) {
      EXPECT_TRUE(normal->isVisible());
      EXPECT_FLOAT_EQ(normal->getScaleX(), 1.1f) << "zoomed at once";
      EXPECT_FLOAT_EQ(title->getScaleY(), 1.1f);
    } else {
      EXPECT_FALSE(normal->isVisible());
      EXPECT_TRUE(pressed->isVisible());
      EXPECT_FLOAT_EQ(pressed->getScaleX(), 1.0f) << "the zoom, if any, is still to run";
    }
    // Six frames of 0.02 s make 0.12 s, enough for a running zoom to reach its end value.
    for (int i = 0; i < 6; ++i) frame(0.02f);
    // The swap with the flag off is the one case left at 1.0; the other three end at 1.1.
    const float expected = c.pressedImage && !c.action ? 1.0f : 1.1f;
    EXPECT_FLOAT_EQ(title->getScaleX(), expected);
    if (c.pressedImage) {
      EXPECT_FLOAT_EQ(pressed->getScaleY(), expected);
    }

    release(240, 160);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_FLOAT_EQ(normal->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    // Every case stages its button at the same point, so this one has to go before the next press
    // is aimed there.
    button->removeFromParent();
  }
}

TEST_F(ButtonTest, DisablingGreysTheNormalImageOrSwapsToTheDisabledOne) {
  Button* plain = staged("");
  plain->setEnabled(false);
  EXPECT_EQ(plain->getRendererNormal()->getState(), Scale9Sprite::State::GRAY);
  EXPECT_TRUE(plain->getRendererNormal()->isVisible());
  // The disabled sprite is reported as the current one although the greyed normal sprite is what
  // shows, so the virtual renderer does not tell which image is visible.
  EXPECT_EQ(plain->getVirtualRenderer(), plain->getRendererDisabled());
  plain->setEnabled(true);
  EXPECT_EQ(plain->getRendererNormal()->getState(), Scale9Sprite::State::NORMAL);

  Button* empty = Button::create();
  empty->setEnabled(false);
  EXPECT_EQ(empty->getRendererNormal()->getState(), Scale9Sprite::State::NORMAL) << "nothing loaded to grey";

  Button* withImage = staged("", "disabled.png");
  withImage->setEnabled(false);
  EXPECT_FALSE(withImage->getRendererNormal()->isVisible());
  EXPECT_TRUE(withImage->getRendererDisabled()->isVisible());
  // Greying is the fallback for a missing disabled image; when there is one, the hidden normal
  // sprite keeps its plain state.
  EXPECT_EQ(withImage->getRendererNormal()->getState(), Scale9Sprite::State::NORMAL);
}

TEST_F(ButtonTest, TitleFontSizeKindAndRepeatedText) {
  Button* button = Button::create();
  // The fraction is cut off, not rounded: 12.7 becomes 12, not 13. Setting a size also creates the
  // title label, which the check on the label relies on since no text has been set yet.
  button->setTitleFontSize(12.7f);
  EXPECT_FLOAT_EQ(button->getTitleFontSize(), 12.0f);
  EXPECT_FLOAT_EQ(button->getTitleLabel()->getSystemFontSize(), 12.0f);

  // A bitmap font found by a lower-cased look at the name.
  writePNG("sheet.png", 64, 64);
  bundle.write("Title.FNT",
               "info face=\"Test\" size=32\ncommon lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1\n"
               "page id=0 file=\"sheet.png\"\n"
               "char id=65 x=1 y=2 width=10 height=12 xoffset=0 yoffset=3 xadvance=11 page=0\n");
  // The upper-case extension is the point here: the name must still be recognised as a bitmap font
  // and be kept as it was given.
  button->setTitleFontName("Title.FNT");
  EXPECT_EQ(button->getTitleFontKind(), Button::FontKind::BMFONT);
  EXPECT_EQ(button->getTitleFontName(), "Title.FNT");
  button->setTitleFontName(kDejaVuSans);
  EXPECT_EQ(button->getTitleFontKind(), Button::FontKind::TTF);
  EXPECT_EQ(button->getTitleFontName(), kDejaVuSans);
  // The size set before the font changes carries over into the TTF configuration.
  EXPECT_FLOAT_EQ(button->getTitleLabel()->getTTFConfig().fontSize, 12.0f);
  // A name that matches no font file falls back to the system font kind, yet is still returned as
  // given.
  button->setTitleFontName("No Such Font");
  EXPECT_EQ(button->getTitleFontKind(), Button::FontKind::SYSTEM);
  EXPECT_EQ(button->getTitleFontName(), "No Such Font");

  // A title sizes an imageless button, and the same text again changes nothing.
  button->setTitleText("Play");
  const Size sized = button->getContentSize();
  EXPECT_GT(sized.width, 0.0f);
  EXPECT_EQ(sized, button->getTitleLabel()->getContentSize());
  // Changes the label behind the button's back. If the repeated text were processed again, the
  // button would be resized to the larger 30-point title and the size check below would fail.
  button->getTitleLabel()->setSystemFontSize(30);
  button->setTitleText("Play");
  EXPECT_FLOAT_EQ(button->getTitleLabel()->getSystemFontSize(), 30.0f);
  EXPECT_EQ(button->getContentSize(), sized);

  button->setTitleColor(Color3B(10, 20, 30));
  EXPECT_EQ(button->getTitleColor(), Color3B(10, 20, 30));
}

TEST_F(ButtonTest, ScaleNineSwapsIgnoreSizeAndAppliesRestrictedInsets) {
  Button* button = staged("pressed.png");
  EXPECT_TRUE(button->isIgnoreContentAdaptWithSize());

  // Wider than the 40 x 20 image: a 1-wide strip at its centre, kept until sliced.
  button->setCapInsetsNormalRenderer(Rect(2, 2, 50, 50));
  // An inset of 50 x 50 does not fit the 40 x 20 image, so it shrinks to one unit at the middle:
  // 40 / 2 = 20 and 20 / 2 = 10.
  EXPECT_EQ(button->getCapInsetsNormalRenderer(), Rect(20, 10, 1, 1));
  EXPECT_NE(button->getRendererNormal()->getCapInsets(), Rect(20, 10, 1, 1)) << "not applied while plain";

  // Switching slicing on does two more things: it turns ignore size off and hands the stored
  // insets to the sprite.
  button->setScale9Enabled(true);
  EXPECT_TRUE(button->getRendererNormal()->isScale9Enabled());
  EXPECT_FALSE(button->isIgnoreContentAdaptWithSize());
  EXPECT_EQ(button->getRendererNormal()->getCapInsets(), Rect(20, 10, 1, 1));
  button->ignoreContentAdaptWithSize(true);
  EXPECT_FALSE(button->isIgnoreContentAdaptWithSize()) << "a sliced button keeps its size";

  button->setContentSize(Size(100, 50));
  frame();
  EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size(100, 50)) << "sliced to the content size";

  // Switching slicing off brings ignore size back, so the 100 x 50 set above gives way to the
  // image's own 40 x 20.
  button->setScale9Enabled(false);
  EXPECT_FALSE(button->getRendererNormal()->isScale9Enabled());
  EXPECT_TRUE(button->isIgnoreContentAdaptWithSize()) << "the earlier setting is back";
  EXPECT_EQ(button->getContentSize(), Size(40, 20));
}

TEST_F(ButtonTest, ReplacingTheTitleLabelBalancesReferences) {
  Button* button = Button::create();
  button->setTitleText("own");
  // The normal, pressed and disabled sprites are protected children even when no image is loaded;
  // a title label is the fourth.
  const size_t renderers = 3;
  ASSERT_EQ(button->getProtectedChildren().size(), renderers + 1);

  // Two rounds cover both kinds of predecessor: the first replaces the label the button made
  // itself, the second one that was passed in.
  for (int i = 0; i < 2; ++i) {
    Label* label = Label::create();
    button->setTitleLabel(label);
    EXPECT_EQ(button->getTitleLabel(), label);
    EXPECT_EQ(button->getTitleRenderer(), label);
    EXPECT_EQ(button->getProtectedChildren().size(), renderers + 1) << "the previous title left";
    EXPECT_EQ(label->getParent(), button);
  }
  // Setting the current label again must neither drop it nor add it twice.
  button->setTitleLabel(button->getTitleLabel());
  EXPECT_EQ(button->getProtectedChildren().size(), renderers + 1);
  button->setTitleLabel(nullptr);
  EXPECT_EQ(button->getTitleLabel(), nullptr);
  EXPECT_EQ(button->getProtectedChildren().size(), renderers);
  EXPECT_EQ(button->getTitleText(), "");
  // The labels are freed with the pool; ASan reports any over-release here.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(ButtonTest, CloneCopiesImagesSlicingTitleAndZoom) {
  Button* model = staged("pressed.png", "disabled.png");
  model->setScale9Enabled(true);
  // This inset fits inside 40 x 20, so it is stored unchanged, and the one call reaches the normal
  // and the disabled sprite alike.
  model->setCapInsets(Rect(5, 5, 10, 5));
  // Set after slicing is on, because a plain button that ignores size goes by its image. 80 x 30
  // also differs from the image, so the clone cannot match it by merely loading the file.
  model->setContentSize(Size(80, 30));
  model->setTitleText("Go");
  model->setTitleFontSize(14);
  model->setTitleColor(Color3B(1, 2, 3));
  model->setPressedActionEnabled(true);
  model->setZoomScale(0.3f);

  auto* copy = dynamic_cast<Button*>(model->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isScale9Enabled());
  EXPECT_EQ(copy->getNormalFile().file, "normal.png");
  EXPECT_EQ(copy->getPressedFile().file, "pressed.png");
  EXPECT_EQ(copy->getDisabledFile().file, "disabled.png");
  EXPECT_EQ(copy->getNormalTextureSize(), Size(40, 20));
  EXPECT_EQ(copy->getCapInsetsNormalRenderer(), Rect(5, 5, 10, 5));
  EXPECT_EQ(copy->getCapInsetsDisabledRenderer(), Rect(5, 5, 10, 5));
  EXPECT_EQ(copy->getContentSize(), Size(80, 30));
  EXPECT_EQ(copy->getTitleText(), "Go");
  EXPECT_FLOAT_EQ(copy->getTitleFontSize(), 14.0f);
  EXPECT_EQ(copy->getTitleColor(), Color3B(1, 2, 3));
  EXPECT_TRUE(copy->isPressedActionEnabled());
  EXPECT_FLOAT_EQ(copy->getZoomScale(), 0.3f);

  // An imageless model clones into an imageless button.
  Button* bare = dynamic_cast<Button*>(Button::create()->clone());
  ASSERT_NE(bare, nullptr);
  // Cloning must not create a title label that the model does not have.
  EXPECT_EQ(bare->getTitleLabel(), nullptr);
  EXPECT_EQ(bare->getNormalTextureSize(), Size::ZERO);
}

}  // namespace
}  // namespace gx::test
