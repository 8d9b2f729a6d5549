// The frame node on the real GL: tile sprites reused across frames, placed from
// the elements with the owner's flips, and the effect settings they carry.
#include <gtest/gtest.h>

#include <string>

#include "../scene/SpriteTestSupport.h"
#include "SpxWriter.h"
#include "fx/SPXData.h"
#include "fx/SPXFrameNode.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"
#include "scene/EffectBase.h"
#include "scene/Sprite.h"

namespace gx {
namespace {

// Loads one small SPX file into a sprite and switches its actions to see what the frame node does
// with its tile sprites. setAction chooses the frame and takes over the action's orientation code;
// refreshFrame then brings the tiles up to date, so the tests call them in that order before
// looking at tiles. The helper here writes the element list for a frame, with tiles 10 apart in x
// and all at y 4. Later tests cover effects, separately created frame nodes and the orientation
// codes.
std::string spxElements(int count, int tile = 0, int set = 0) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += (i ? "," : "") + std::string(R"({"set": )") + std::to_string(set) + R"(, "tile": )" +
           std::to_string(tile) + R"(, "x": )" + std::to_string(10 * i) + R"(, "y": 4})";
  }
  return out;
}

class SPXFrameNodeTest : public test::SpriteTest {
 protected:
  void SetUp() override {
    test::SpriteTest::SetUp();
    writePNG("sprites/tiles.png", 32, 16, test::Rgba{255, 0, 0, 255});
    // Tile 0 of set 0 is 20 x 10, the size behind the positions expected below. Frame 2 has one
    // usable element; the others name a second rectangle that does not exist, a set 5 that does
    // not exist, and a grid set, which has no rectangles. The action "missing" refers to frame 9
    // of three.
    std::string json = R"({"version": 12, "images": [{"id": 1, "name": "tiles.png"}],
        "tileSets": [{"type": 2, "image": 1, "rects": [[0, 0, 20, 10]]},
                     {"type": 1, "image": 1, "grid": [0, 0, 2, 2]}],
        "frames": [{"elements": [)" + spxElements(8) + R"(]},
                   {"elements": [)" + spxElements(5) + R"(]},
                   {"elements": [{"set": 0, "tile": 0, "x": 10, "y": 4}, {"set": 0, "tile": 1},
                                 {"set": 5, "tile": 0}, {"set": 1, "tile": 0}]}],
        "actions": [{"name": "big", "refs": [[0, 100]]}, {"name": "small", "refs": [[1, 100]]},
                    {"name": "odd", "refs": [[2, 100]]}, {"name": "flip", "transform": 2, "refs": [[2, 100]]},
                    {"name": "missing", "refs": [[9, 100]]}]})";
    std::string bytes, error;
    ASSERT_TRUE(spxwriter::writeSpxFile(json, bytes, error)) << error;
    writeFile("sprites/hero.spx", test::Bytes(bytes.begin(), bytes.end()));
    sprite = SPX_Manager::createEmptySprite();
    // The test keeps its own reference, which TearDown gives back.
    sprite->retain();
    sprite->setSource("sprites/hero.spx", false);
    ASSERT_EQ(sprite->getSource(), "sprites/hero.spx");
  }
  void TearDown() override {
    sprite->release();
    // The cache holds plain pointers, so its entries are deleted by hand, after the sprite that
    // used them is released. Clearing the map then leaves no dangling pointers for the next test.
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    test::SpriteTest::TearDown();
  }
  const std::vector<Sprite*>& tiles() { return sprite->getFrameNode()->getTileSprites(); }
  int visibleTiles() {
    int n = 0;
    // A slot may be null, so it is checked before its visibility is asked for.
    for (Sprite* t : tiles()) n += t && t->isVisible() ? 1 : 0;
    return n;
  }

  SPX_Sprite* sprite = nullptr;
};

TEST_F(SPXFrameNodeTest, AShorterFrameHidesTheRestAndReusesTheFirst) {
  sprite->setAction("big", 0);
  sprite->refreshFrame();
  ASSERT_EQ(tiles().size(), 8u);
  // A copy, since tiles() returns a reference to the live list and comparing that with itself
  // would prove nothing.
  const std::vector<Sprite*> first = tiles();
  sprite->setAction("small", 0);
  sprite->refreshFrame();
  EXPECT_EQ(tiles(), first);  // the same sprites
  EXPECT_EQ(visibleTiles(), 5);
  for (size_t i = 5; i < 8; ++i) EXPECT_FALSE(tiles()[i]->isVisible()) << i;
  sprite->setAction("big", 0);
  sprite->refreshFrame();
  EXPECT_EQ(visibleTiles(), 8);
  EXPECT_EQ(sprite->getFrameNode()->getChildrenCount(), 8);
}

TEST_F(SPXFrameNodeTest, TheSameFrameRebuildsOnlyWhenTheOwnerSaysItChanged) {
  sprite->setAction("small", 0);
  sprite->refreshFrame();
  EXPECT_FALSE(sprite->isFrameChanged());
  // A position no rebuild would produce, used as a marker: it survives while the tiles are left
  // alone and goes once they are placed again.
  tiles()[0]->setPosition(Vec2(99, 99));
  sprite->refreshFrame();
  EXPECT_EQ(tiles()[0]->getPosition(), Vec2(99, 99));  // not rebuilt
  sprite->setFrameChanged(true);
  sprite->refreshFrame();
  EXPECT_EQ(tiles()[0]->getPosition(), Vec2(10, -9));  // x 0 + 20 / 2, -(4 + 10 / 2)
}

TEST_F(SPXFrameNodeTest, PlacementFlipsAndReferencesOutsideTheTables) {
  sprite->setAction("odd", 0);
  sprite->refreshFrame();
  ASSERT_EQ(tiles().size(), 4u);
  EXPECT_EQ(tiles()[0]->getPosition(), Vec2(20, -9));
  // An element without a usable tile still takes up its slot, so the indices match the element
  // list; the slot is either null or hidden.
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(!tiles()[i] || !tiles()[i]->isVisible()) << i;

  sprite->setAction("flip", 0);  // code 2: flip x
  EXPECT_TRUE(sprite->isFlipX());
  sprite->refreshFrame();
  EXPECT_EQ(tiles()[0]->getPosition(), Vec2(-20, -9));  // x 10, width 20 centred at -20
  EXPECT_TRUE(tiles()[0]->isFlippedX());

  sprite->setAction("missing", 0);  // a reference past the frame table shows nothing new
  sprite->refreshFrame();
  EXPECT_EQ(sprite->getCurrentFrameId(), 9);
}

TEST_F(SPXFrameNodeTest, EffectSettingsReachEveryTile) {
  sprite->setAction("small", 0);
  sprite->refreshFrame();
  // The colour matrix reaches existing tiles without a refresh, and setting all three values back
  // to 0 turns it off again. The white effect is passed on at once too, unlike the discolour
  // setting below.
  sprite->setHSB(0.5f, 0.2f, 0.1f);
  for (Sprite* t : tiles()) EXPECT_TRUE(t->isEffectEnabled(EffectBase::kColourMatrix));
  sprite->setHSB(0, 0, 0);
  for (Sprite* t : tiles()) EXPECT_FALSE(t->isEffectEnabled(EffectBase::kColourMatrix));
  sprite->setShaderWhiteEnabled(true);
  for (Sprite* t : tiles()) EXPECT_TRUE(t->isEffectEnabled(EffectBase::kWhite));
  sprite->setDiscolored(true);  // taken when the frame next changes
  EXPECT_FALSE(tiles()[0]->isEffectEnabled(EffectBase::kDiscolour));
  sprite->setAction("big", 0);
  sprite->refreshFrame();
  EXPECT_TRUE(tiles()[0]->isEffectEnabled(EffectBase::kDiscolour));
}

TEST_F(SPXFrameNodeTest, FrameNodesOnDemandHoldPlacedTilesWithoutEffects) {
  sprite->setAction("big", 0);
  sprite->setShaderWhiteEnabled(true);
  SPX_FrameNode* node = sprite->createFrameNode("small", 0);
  ASSERT_NE(node, nullptr);
  // The node is built for "small" while the sprite itself stays on "big", and it does not take the
  // white effect switched on above.
  EXPECT_EQ(node->getTileSprites().size(), 5u);
  EXPECT_EQ(node->getChildrenCount(), 5);
  EXPECT_EQ(node->getCurrentFrame(), nullptr);
  // Element 1 has x 10, so its centre is at 10 + 20 / 2 = 20, and y is -(4 + 10 / 2) = -9.
  EXPECT_EQ(node->getTileSprites()[1]->getPosition(), Vec2(20, -9));
  EXPECT_FALSE(node->getTileSprites()[0]->isEffectEnabled(EffectBase::kWhite));

  // Unknown names take the current action; a position past the end takes frame 0.
  node = sprite->createFrameNode("fly", 7);
  ASSERT_NE(node, nullptr);
  // The current action "big" has a single reference, so position 7 falls back to its frame with 8
  // tiles.
  EXPECT_EQ(node->getTileSprites().size(), 8u);

  node = sprite->createFrameNode("odd", 0);  // three elements outside the tables
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getChildrenCount(), 1);

  sprite->setAction("flip", 0);
  // A null name also means the current action, and the flip that action gave the sprite is
  // applied: -(10 + 20 / 2) = -20.
  node = sprite->createFrameNode(nullptr, 0);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getTileSprites()[0]->getPosition(), Vec2(-20, -9));
  EXPECT_TRUE(node->getTileSprites()[0]->isFlippedX());

  EXPECT_EQ(sprite->createFrameNode("missing", 0), nullptr);  // frame 9 is not in the table
  // A position past the end falls back, but a negative one gives no node.
  EXPECT_EQ(sprite->createFrameNode("big", -1), nullptr);
}

// Codes 4 and 5 turn the sprite by 270 and 90 degrees; codes 6 and 7 put the same angles on the
// frame node and leave the sprite's rotation at 0.
TEST_F(SPXFrameNodeTest, OrientationCodesTurnTheSpriteOrOnlyTheFrameNode) {
  struct Case {
    int code;
    bool flipX, flipY;
    float spriteRotation, nodeRotation;
  };
  const Case cases[] = {{0, false, false, 0, 0}, {1, true, true, 0, 0}, {2, true, false, 0, 0},
                        {3, false, true, 0, 0},  {4, true, false, 270, 0}, {5, false, false, 90, 0},
                        {6, false, false, 0, 270}, {7, true, false, 0, 90}};
  SPX_Data* data = sprite->getSpxData();
  for (const Case& c : cases) {
    // Clears the turn left by an earlier case, such as the 90 degrees of code 5, which would
    // otherwise show up in the next one.
    sprite->setRotation(0);
    data->actions[0].transform = c.code;
    // Going through "small" makes the next call a change of action instead of a repeat of the
    // current one, with the code just written into the loaded data.
    sprite->setAction("small", 0);
    sprite->setAction("big", 0);
    EXPECT_EQ(sprite->isFlipX(), c.flipX) << c.code;
    EXPECT_EQ(sprite->isFlipY(), c.flipY) << c.code;
    EXPECT_EQ(sprite->getRotation(), c.spriteRotation) << c.code;
    EXPECT_EQ(sprite->getFrameNode()->getRotation(), c.nodeRotation) << c.code;
  }
}

}  // namespace
}  // namespace gx
