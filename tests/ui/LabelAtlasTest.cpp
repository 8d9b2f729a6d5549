// Character-grid labels, the menu items that show text, and label effects.
#include <limits>
#include <string>

#include "FontFixture.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "renderer/TextureAtlas.h"
#include "scene/DrawNode.h"
#include "scene/MenuItemLabel.h"
#include "ui/Label.h"
#include "support/StdoutLog.h"
#include "ui/LabelAtlas.h"

namespace gx::test {
namespace {

// Every test here starts with digits.png in place. The font size and name of the menu items are
// static, so TearDown puts them back; a test that changes them would otherwise alter the next one.
class LabelAtlasTest : public FontTest {
 protected:
  // A 10 x 26 grid of 16 x 16 cells.
  void SetUp() override {
    // The base fixture comes first because the sheet is written with its helpers.
    FontTest::SetUp();
    writePNG("digits.png", 160, 416);
  }
  // "digits.plist": the grid in 32-pixel cells from "0".
  void writeDigitsList() {
    // Read with 32-pixel cells, the same 160 x 416 sheet has 5 columns and 13 rows. Code 48 is
    // "0", so "1" is the second cell, from pixel 32 to 64.
    bundle.write("digits.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>textureFilename</key><string>digits.png</string>"
                 "<key>itemWidth</key><integer>32</integer><key>itemHeight</key><integer>32</integer>"
                 "<key>firstChar</key><integer>48</integer></dict></plist>\n");
  }
  void TearDown() override {
    // FontItemsAndAFailedCharacterMap counts on 32 and "Marker Felt" as its starting values.
    MenuItemFont::setFontSize(32);
    MenuItemFont::setFontName("Marker Felt");
    FontTest::TearDown();
  }
};

TEST_F(LabelAtlasTest, CellsAndSizes) {
  LabelAtlas* label = LabelAtlas::create("12", "digits.png", 16, 16, '0');
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize(), Size(32, 16));
  TextureAtlas* atlas = label->getTextureAtlas();
  ASSERT_EQ(atlas->getTotalQuads(), 2);
  const TexturedQuad* quads = atlas->getQuads();
  // The cell number is the character's distance from "0": "1" starts at pixel 16 and "2" at pixel
  // 32 of a 160-pixel row.
  EXPECT_FLOAT_EQ(quads[0].tl.texCoords.u, 16.0f / 160) << "cell 1";
  EXPECT_FLOAT_EQ(quads[1].tl.texCoords.u, 32.0f / 160) << "cell 2";
  EXPECT_FLOAT_EQ(quads[0].tl.texCoords.v, 0.0f);
  EXPECT_EQ(quads[1].bl.vertices.x, 16.0f) << "side by side";
  EXPECT_EQ(quads[1].tr.vertices.x, 32.0f);

  // The code of "&" is 38, and 38 - 48 = -10 wraps to 246 as an unsigned byte. With 10 cells to a
  // row, 246 / 10 gives row 24 and leaves column 6.
  label->setString("&");  // 10 below "0": cell 246, row 24, column 6
  EXPECT_FLOAT_EQ(quads[0].tl.texCoords.u, 96.0f / 160);
  EXPECT_FLOAT_EQ(quads[0].tl.texCoords.v, 24 * 16.0f / 416);
  // Growing to six letters may move the quad array, so the pointer taken above is not read after
  // this.
  label->setString("123456");
  label->setString("1");
  EXPECT_EQ(atlas->getTotalQuads(), 6) << "the larger count stays in use";
  EXPECT_EQ(label->getQuadsToDraw(), 1);
  // An empty text still has the height of one cell; only the width falls to 0.
  label->setString("");
  EXPECT_EQ(label->getContentSize(), Size(0, 16));
  EXPECT_EQ(label->getQuadsToDraw(), 0);
  label->setTag(3);
  EXPECT_EQ(label->getDescription(), "<LabelAtlas | Tag = 3, Label = ''>");

  // A capacity of 40 would already hold seven quads, so the drop to 7 shows that the resize
  // happens even when there is room.
  atlas->resizeCapacity(40);
  label->setString("1234567");  // longer than the six quads in use
  EXPECT_EQ(atlas->getCapacity(), 7) << "the capacity follows the new length";
  EXPECT_EQ(atlas->getTotalQuads(), 7);
}

TEST_F(LabelAtlasTest, PropertyListUnderContentScaleAndAFailedOne) {
  // The scale has to be set before the label reads its list: 32 pixels / 2 = 16 points for the
  // item width. Texture coordinates stay in pixels, so the right edge of "1" is still at 64 of
  // 160.
  director->setContentScaleFactor(2);
  writeDigitsList();
  LabelAtlas* label = LabelAtlas::create("1", "digits.plist");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getItemWidth(), 16) << "points";
  EXPECT_FLOAT_EQ(label->getTextureAtlas()->getQuads()[0].tr.texCoords.u, 64.0f / 160) << "32-pixel cells";
  director->setContentScaleFactor(1);

  LabelAtlas* broken = LabelAtlas::create("7", "none.plist");
  ASSERT_NE(broken, nullptr) << "the property-list form always gives a label";
  // Without an atlas there are no quads to fill, so setting a text must only store it.
  broken->setString("89");
  EXPECT_EQ(broken->getString(), "89");
  EXPECT_EQ(broken->getTextureAtlas(), nullptr);
}

// A content scale factor is refused outside its range (logged, the old one
// kept): no division by it leaves an int's range. At the smallest, 32-pixel
// cells are 3200 points wide.
TEST_F(LabelAtlasTest, AContentScaleFactorOutOfRangeIsRefusedAndDivisionsByItStayInRange) {
  // NaN compares false with every number, so a check that only asks "below the minimum or above
  // the maximum" would let it through; it has to be refused like the others.
  for (float factor : {1e-10f, 0.0f, -2.0f, 100.5f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(factor);
    // Each factor gets a log of its own, so a message from an earlier round cannot satisfy this
    // one.
    StdoutLog log;
    director->setContentScaleFactor(factor);
    EXPECT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_TRUE(log.has("Director: content scale factor")) << log.text();
  }
  // The smallest accepted factor gives the largest quotient: 32 / 0.01 = 3200.
  director->setContentScaleFactor(Director::kMinContentScaleFactor);
  writeDigitsList();
  LabelAtlas* label = LabelAtlas::create("1", "digits.plist");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getItemWidth(), 3200);
  director->setContentScaleFactor(1);
}

TEST_F(LabelAtlasTest, LabelItemZoomsWhilePressed) {
  int calls = 0;
  MenuItemLabel* item =
      MenuItemLabel::create(LabelAtlas::create("12", "digits.png", 16, 16, '0'), [&](Ref*) { ++calls; });
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getContentSize(), Size(32, 16));
  item->onEnter();
  ActionManager* actions = item->getActionManager();
  // Steps the action manager by hand. Two frames are at most 0.08 s, short of the 0.1 s zoom; five
  // are 0.2 s, past its end.
  auto run = [actions](int frames) {
    for (int i = 0; i < frames; ++i) actions->update(0.04f);
  };
  item->selected();
  // The cast gives null both for a missing action and for one of another type, so the assertion
  // below covers both.
  auto* zoom = dynamic_cast<FiniteTimeAction*>(item->getActionByTag(-1061138430));
  ASSERT_NE(zoom, nullptr);
  EXPECT_FLOAT_EQ(zoom->getDuration(), 0.1f);
  run(2);
  EXPECT_GT(item->getScale(), 1.0f);
  EXPECT_LT(item->getScale(), 1.2f);
  // If the second press took the scale of that moment as the resting one, the zoom would
  // overshoot: from 1.1 it would aim at 1.32 rather than 1.2.
  item->selected();  // pressed again mid-zoom
  run(5);
  EXPECT_FLOAT_EQ(item->getScale(), 1.2f) << "the first resting scale is kept";
  item->unselected();
  run(5);
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
  item->activate();
  EXPECT_EQ(calls, 1);

  // The disabled colour covers the item's own, which has to be remembered, as enabling the item
  // again brings back (10, 20, 30).
  item->setColor(Color3B(10, 20, 30));
  item->setEnabled(false);
  EXPECT_EQ(item->getColor(), Color3B(126, 126, 126));
  item->selected();
  EXPECT_EQ(item->getActionByTag(MenuItemLabel::kZoomActionTag), nullptr) << "no zoom while disabled";
  item->activate();
  EXPECT_EQ(calls, 1);
  item->setEnabled(true);
  EXPECT_EQ(item->getColor(), Color3B(10, 20, 30));
  item->onExit();
}

TEST_F(LabelAtlasTest, FontItemsAndAFailedCharacterMap) {
  // The static size is read when an item is created: "a" keeps 32 although the size changes to 20
  // before "b" is made.
  MenuItemFont* before = MenuItemFont::create("a");
  MenuItemFont::setFontSize(20);
  MenuItemFont* after = MenuItemFont::create("b");
  EXPECT_EQ(before->getFontSizeObj(), 32);
  EXPECT_EQ(after->getFontSizeObj(), 20);
  EXPECT_EQ(static_cast<Label*>(after->getLabel())->getSystemFontSize(), 20.0f);
  EXPECT_EQ(after->getFontNameObj(), "Marker Felt");

  MenuItemAtlasFont* broken = MenuItemAtlasFont::create("12", "none.png", 16, 16, '0');
  ASSERT_NE(broken, nullptr);
  broken->setString("34");
  EXPECT_EQ(broken->getString(), "34") << "keeps its text, draws nothing";
}

TEST_F(LabelAtlasTest, LabelItemKeepsItsLabelWhenGivenItsOwnOrAnother) {
  MenuItemLabel* item = MenuItemLabel::create(LabelAtlas::create("12", "digits.png", 16, 16, '0'));
  MenuItemLabel* other = MenuItemLabel::create(LabelAtlas::create("34", "digits.png", 16, 16, '0'));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(other, nullptr);
  // These references keep both items alive when the pool is cleared; the releases further down
  // balance them.
  item->retain();
  other->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the items hold the only references
  Node* own = item->getLabel();
  Node* others = other->getLabel();

  // The item holds the label's only reference here. Letting go of the old label before keeping the
  // new one would destroy the very label being set.
  item->setLabel(own);
  EXPECT_EQ(item->getLabel(), own);
  EXPECT_EQ(item->getChildrenCount(), 1u) << "the label stays a child";
  item->setString("56");
  EXPECT_EQ(item->getString(), "56");

  item->setLabel(others);
  EXPECT_EQ(item->getLabel(), own) << "a label of another node is refused";
  EXPECT_EQ(others->getParent(), other);
  // Destroys the other item and its label. Had the first item taken that label, the setString that
  // follows would reach a dead node.
  other->release();  // its label goes with it
  item->setString("78");
  EXPECT_EQ(item->getString(), "78");
  item->release();
}

TEST_F(LabelAtlasTest, EffectsTable) {
  Label* ttf = Label::createWithTTF("Ab", kDejaVuSans, 16);
  ASSERT_NE(ttf, nullptr);
  ttf->enableOutline(Color4B(255, 0, 0, 255), 0);
  EXPECT_EQ(ttf->getLabelEffectType(), LabelEffect::NORMAL) << "size 0 does nothing";
  ttf->enableOutline(Color4B(255, 0, 0, 255), 2);
  EXPECT_EQ(static_cast<int>(ttf->getLabelEffectType()), 1);
  EXPECT_EQ(ttf->getTTFConfig().outlineSize, 2);

  writePNG("grid.png", 64, 64);
  // A font with a single character: id 97 is "a".
  bundle.write("grid.fnt",
               "info face=\"G\" size=32\ncommon lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
               "page id=0 file=\"grid.png\"\nchar id=97 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n");
  Label* bitmap = Label::createWithBMFont("grid.fnt", "a");
  ASSERT_NE(bitmap, nullptr);
  bitmap->enableGlow(Color4B(0, 255, 0, 255));
  EXPECT_EQ(bitmap->getLabelEffectType(), LabelEffect::NORMAL) << "glow is for TrueType labels";

  // A bitmap font has no bold face here: bold shows as one unit of extra kerning plus a shadow.
  // The second call must not add to the first, or the kerning would be 2.
  bitmap->enableBold();
  bitmap->enableBold();
  EXPECT_EQ(bitmap->getAdditionalKerning(), 1.0f) << "once";
  EXPECT_TRUE(bitmap->isShadowEnabled());
  bitmap->enableUnderline();
  bitmap->enableStrikethrough();
  ASSERT_NE(bitmap->getLineDrawer(), nullptr);
  bitmap->enableItalics();
  // Without an argument every effect goes at once: the kerning and shadow of bold, both lines and
  // the italic skew. The child count of 0 shows that the line drawer left the label too.
  bitmap->disableEffect();
  EXPECT_EQ(bitmap->getAdditionalKerning(), 0.0f);
  EXPECT_FALSE(bitmap->isShadowEnabled());
  EXPECT_FALSE(bitmap->isBold());
  EXPECT_FALSE(bitmap->isStrikethrough());
  EXPECT_EQ(bitmap->getLineDrawer(), nullptr);
  EXPECT_EQ(bitmap->getChildrenCount(), 0u);
  EXPECT_EQ(bitmap->getRotationSkewX(), 0.0f);

  // With an argument only that effect is taken off; the outline size in the font configuration has
  // to return to 0 along with the effect type.
  ttf->disableEffect(LabelEffect::OUTLINE);
  EXPECT_EQ(ttf->getTTFConfig().outlineSize, 0);
  EXPECT_EQ(ttf->getLabelEffectType(), LabelEffect::NORMAL);
}

}  // namespace
}  // namespace gx::test
