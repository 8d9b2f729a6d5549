// Text widgets: the system or TrueType text widget, the bitmap-font text and the
// character-map text, with their size rules, fitting and clones.
#include <string>

#include "FontFixture.h"
#include "base/Mat4.h"
#include "platform/TextBitmapSource.h"
#include "renderer/Renderer.h"
#include "ui/FontAtlas.h"
#include "ui/Label.h"
#include "ui/UIText.h"
#include "ui/UITextAtlas.h"
#include "ui/UITextBMFont.h"

namespace gx::test {
namespace {

// Every letter a..l is 10 x 20 with an advance of 10 on a 20-high line.
std::string textWidgetFnt() {
  // The three header lines are followed by one glyph line per letter, twelve in all. Glyphs stand
  // side by side on the page: 'a' is cell 0 at x=0, 'c' is cell 2 at x=20 and 'l' is cell 11 at
  // x=110, so the row ends at 120, well inside the 256 wide page. The char id is the character
  // code, 97 for 'a'.
  std::string fnt =
      "info face=\"Grid\" size=20 bold=0 padding=0,0,0,0 spacing=1,1\n"
      "common lineHeight=20 base=16 scaleW=256 scaleH=256 pages=1\n"
      "page id=0 file=\"grid.png\"\n";
  int cell = 0;
  for (char c = 'a'; c <= 'l'; ++c, ++cell) {
    fnt += "char id=" + std::to_string(static_cast<int>(c)) + " x=" + std::to_string(cell * 10) +
           " y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10 page=0\n";
  }
  return fnt;
}

// Gives each test a bitmap font, a digit strip and a host text renderer. The files have to exist
// before a test creates a widget from them, so they are written in SetUp.
class TextWidgetTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    // Name and size agree with the page line and with scaleW and scaleH in the font text. Change
    // them together.
    writePNG("grid.png", 256, 256);
    bundle.write("grid.fnt", textWidgetFnt());
    writePNG("digits.png", 160, 16);  // ten 16 x 16 cells
    installHostTextRenderer();
  }
  void TearDown() override {
    // The renderer is set through a free function, not held by the fixture, so it would outlast
    // the test if it were not taken out here.
    setTextBitmapRenderer(nullptr);
    FontTest::TearDown();
  }
  // One visit: the widget fits its renderers first.
  void frame(Node* node) {
    // The visit only queues draw commands and clean() drops them again, so nothing is rendered and
    // the queue does not grow from one call to the next.
    node->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->clean();
  }
};

TEST_F(TextWidgetTest, NewTextDefaultsAndTheSameStringTwiceChangesNothing) {
  ui::Text* text = ui::Text::create();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getFontName(), "Thonburi");
  EXPECT_EQ(text->getFontSize(), 10.0f);
  EXPECT_EQ(text->getType(), ui::Text::Type::SYSTEM);
  EXPECT_EQ(text->getString(), "");
  EXPECT_EQ(text->getDescription(), "Label");

  text->setString("Hello");
  frame(text);
  const Size size = text->getContentSize();
  EXPECT_GT(size.width, 0.0f);
  // A marker: a fit would place the label again, so finding it still at (7, 7) after the next
  // frame shows that none ran.
  text->getLabelRenderer()->setPosition(7, 7);
  text->setString("Hello");
  frame(text);
  EXPECT_EQ(text->getContentSize(), size);
  EXPECT_EQ(text->getLabelRenderer()->getPosition(), Vec2(7, 7)) << "the same string asked for a fit";
}

TEST_F(TextWidgetTest, TextAreaFitsTheLabelAndAPressGrowsIt) {
  ui::Text* text = ui::Text::create("Hello", "Thonburi", 20);
  text->ignoreContentAdaptWithSize(false);
  text->setTextAreaSize(Size(200, 60));
  frame(text);
  Label* label = text->getLabelRenderer();
  const Size labelSize = label->getContentSize();
  // Stops the test before the label size is used as a divisor.
  ASSERT_GT(labelSize.width, 0.0f);
  // Each axis gets its own factor, so the label is stretched to the area and its proportions are
  // not kept. A label measuring 50 x 20, for example, would get 4 and 3.
  const float sx = 200 / labelSize.width, sy = 60 / labelSize.height;
  EXPECT_FLOAT_EQ(label->getScaleX(), sx);
  EXPECT_FLOAT_EQ(label->getScaleY(), sy);
  EXPECT_EQ(label->getPosition(), Vec2(100, 30));

  text->setTouchScaleChangeEnabled(true);
  text->setTouchEnabled(true);
  text->setHighlighted(true);
  // The press adds 0.5 to the fitted scale and does not multiply it, so a fitted 4 becomes 4.5.
  // Letting go returns to the fitted value, not to 1.
  EXPECT_FLOAT_EQ(label->getScaleX(), sx + 0.5f);
  EXPECT_FLOAT_EQ(label->getScaleY(), sy + 0.5f);
  text->setHighlighted(false);
  EXPECT_FLOAT_EQ(label->getScaleX(), sx);

  // An empty text has no size: unscaled and left where it was.
  label->setPosition(3, 4);
  text->setString("");
  frame(text);
  EXPECT_EQ(label->getScaleX(), 1.0f);
  EXPECT_EQ(label->getScaleY(), 1.0f);
  EXPECT_EQ(label->getPosition(), Vec2(3, 4));
}

// The font name alone decides the type: a font file that can be loaded makes the text TTF, any
// other name falls back to a system font.
TEST_F(TextWidgetTest, FontKindsAndEffects) {
  ui::Text* text = ui::Text::create("Hi", "Thonburi", 18);
  text->enableGlow(Color4B(255, 0, 0, 255));
  EXPECT_EQ(text->getLabelEffectType(), LabelEffect::NORMAL) << "glow on a system font";

  text->setFontName(kDejaVuSans);
  EXPECT_EQ(text->getType(), ui::Text::Type::TTF);
  EXPECT_EQ(text->getLabelRenderer()->getTTFConfig().fontFilePath, kDejaVuSans);
  // The size given at creation with a system font carries over when the type changes.
  EXPECT_EQ(text->getLabelRenderer()->getTTFConfig().fontSize, 18.0f);
  text->setFontSize(24);
  EXPECT_EQ(text->getLabelRenderer()->getTTFConfig().fontSize, 24.0f);

  // A name that matches no file is not an error. The widget keeps it and hands it to the label as
  // a system font name.
  text->setFontName("No Such Font");
  EXPECT_EQ(text->getType(), ui::Text::Type::SYSTEM);
  EXPECT_EQ(text->getLabelRenderer()->getSystemFontName(), "No Such Font");
  EXPECT_EQ(text->getFontName(), "No Such Font");
}

TEST_F(TextWidgetTest, CloneCopiesTextOutlineAndShadow) {
  // Each property gets a value before the clone is made, so one that clone() forgets shows up
  // below. Outline and shadow use different colours, red and blue, to catch a mix-up between the
  // two.
  ui::Text* text = ui::Text::create("Hello", kDejaVuSans, 16);
  text->setTextColor(Color4B(10, 20, 30, 255));
  text->setTouchScaleChangeEnabled(true);
  text->setTextHorizontalAlignment(TextHAlignment::RIGHT);
  text->setTextVerticalAlignment(TextVAlignment::BOTTOM);
  text->enableOutline(Color4B(255, 0, 0, 255), 2);
  text->enableShadow(Color4B(0, 0, 255, 255), Size(3, -3), 1);

  auto* copy = dynamic_cast<ui::Text*>(text->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getString(), "Hello");
  EXPECT_EQ(copy->getFontName(), kDejaVuSans);
  EXPECT_EQ(copy->getFontSize(), 16.0f);
  EXPECT_EQ(copy->getType(), ui::Text::Type::TTF);
  EXPECT_EQ(copy->getTextColor(), Color4B(10, 20, 30, 255));
  EXPECT_TRUE(copy->isTouchScaleChangeEnabled());
  EXPECT_EQ(copy->getTextHorizontalAlignment(), TextHAlignment::RIGHT);
  EXPECT_EQ(copy->getTextVerticalAlignment(), TextVAlignment::BOTTOM);
  // The shadow was enabled after the outline and has not replaced it: the effect type stays
  // OUTLINE and the shadow is reported by its own flag.
  EXPECT_EQ(copy->getLabelEffectType(), LabelEffect::OUTLINE);
  EXPECT_EQ(copy->getOutlineSize(), 2);
  EXPECT_EQ(copy->getEffectColor(), Color4B(255, 0, 0, 255));
  EXPECT_TRUE(copy->isShadowEnabled());
  EXPECT_EQ(copy->getShadowColor(), Color4B(0, 0, 255, 255));
  EXPECT_EQ(copy->getShadowOffset(), Size(3, -3));
  EXPECT_EQ(copy->getContentSize(), text->getContentSize());
}

TEST_F(TextWidgetTest, BitmapFontTextFitsAndResets) {
  // The string has ten letters, since 'i' is left out. With an advance of 10 on a 20-high line it
  // measures 100 x 20.
  ui::TextBMFont* text = ui::TextBMFont::create("abcdefghjk", "grid.fnt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getDescription(), "TextBMFont");
  EXPECT_EQ(text->getRenderFile().file, "grid.fnt");
  EXPECT_EQ(text->getRenderFile().type, 0);
  EXPECT_EQ(text->getContentSize(), Size(100, 20)) << "ignore size follows the label";
  EXPECT_EQ(text->getStringLength(), 10);

  text->ignoreContentAdaptWithSize(false);
  // Twice the natural 100 x 20 on both axes, hence the scale of 2 and the label centre at (100,
  // 20).
  text->setContentSize(Size(200, 40));
  frame(text);
  Label* label = text->getLabelRenderer();
  EXPECT_FLOAT_EQ(label->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(label->getScaleY(), 2.0f);
  EXPECT_EQ(label->getPosition(), Vec2(100, 20));

  // The same text marks nothing dirty: a moved label stays where it is.
  label->setPosition(1, 1);
  text->setString("abcdefghjk");
  frame(text);
  EXPECT_EQ(label->getPosition(), Vec2(1, 1));

  auto* copy = dynamic_cast<ui::TextBMFont*>(text->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getRenderFile().file, "grid.fnt");
  EXPECT_EQ(copy->getString(), "abcdefghjk");

  text->resetRender();
  EXPECT_EQ(text->getString(), "abcdefghjk");
  // resetRender() puts a new, empty label in place of the old one while the widget keeps its
  // string. The pointer fetched earlier is no longer the widget's renderer, so later lines ask for
  // it again.
  EXPECT_NE(text->getLabelRenderer(), label);
  EXPECT_EQ(text->getLabelRenderer()->getString(), "");
  Renderer* renderer = director->getRenderer();
  // Emptied first so that the count below covers this visit alone. frame() would not do here,
  // because it cleans the queue after the visit and the count would be zero whatever was drawn.
  renderer->clean();
  text->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  EXPECT_EQ(renderer->getRenderQueue(0).size(), 0u) << "a reset text drew something";

  // An empty name leaves the current file in place, so the render file is still the one given at
  // creation.
  text->setFntFile("");  // refused
  EXPECT_EQ(text->getRenderFile().file, "grid.fnt");
}

TEST_F(TextWidgetTest, AtlasTextMapsFromItsStartCharacter) {
  // Cells are numbered on from the start character. With "." (46) in cell 0, '0' to '3' (48 to 51)
  // fall in cells 2 to 5. Four cells of 16 x 16 make the 64 x 16 content size.
  ui::TextAtlas* atlas = ui::TextAtlas::create("0123", "digits.png", 16, 16, ".");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getDescription(), "TextAtlas");
  EXPECT_EQ(atlas->getLabelRenderer()->getAnchorPoint(), Vec2(0.5f, 0.5f));
  FontAtlas* fontAtlas = atlas->getLabelRenderer()->getFontAtlas();
  ASSERT_NE(fontAtlas, nullptr);
  EXPECT_TRUE(fontAtlas->getLetterDefinitions().count(U'.')) << "the first cell holds \".\" (46)";
  EXPECT_EQ(atlas->getContentSize(), Size(64, 16));
  EXPECT_EQ(atlas->getRenderFile().file, "digits.png");

  // Goes past the widget and changes its label directly. The getter then returns the label's
  // string, not the one the widget was created with.
  atlas->getLabelRenderer()->setString("01");
  EXPECT_EQ(atlas->getString(), "01") << "the label's text wins";

  // Puts the text back through the widget, so that the clone is compared with a known string and
  // size.
  atlas->setString("0123");
  auto* copy = dynamic_cast<ui::TextAtlas*>(atlas->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getString(), "0123");
  EXPECT_EQ(copy->getRenderFile().file, "digits.png");
  EXPECT_EQ(copy->getContentSize(), Size(64, 16));
  EXPECT_TRUE(copy->getLabelRenderer()->getFontAtlas()->getLetterDefinitions().count(U'.'));
}

// A missing file does not make create() fail. The widget keeps its string, a visit gets through
// without a font, and the label's scale stays at 1.
TEST_F(TextWidgetTest, MissingFontFilesLeaveEmptyLabels) {
  ui::TextBMFont* text = ui::TextBMFont::create("abc", "missing.fnt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "abc");
  ui::TextAtlas* atlas = ui::TextAtlas::create("12", "missing.png", 16, 16, "0");
  ASSERT_NE(atlas, nullptr);
  frame(text);
  frame(atlas);
  EXPECT_EQ(text->getLabelRenderer()->getScaleX(), 1.0f);
}

}  // namespace
}  // namespace gx::test
