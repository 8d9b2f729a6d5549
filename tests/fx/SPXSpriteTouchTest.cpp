// Hit tests and touches of the sprite node against its frames' collision
// rectangles, and the sizes it reports for actions and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpxWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"

namespace gx {
namespace {

// Checks which points hit a sprite, which touch phases reach its handlers and what sizes it
// reports. The sprite sits at (100, 50) under a parent node, and each action in the file sets up
// one case: plain, without rectangles, shifted, mirrored, empty, or pointing past the frame table.
// File rectangles have y down and are flipped to y up around the sprite's origin before they are
// compared with a touch. Selecting an action therefore decides both the area that can be hit and
// the bounds that are measured.
class SPXSpriteTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director_ = Director::getInstance();
    std::string bytes, error;
    // Rectangles are [left, top, right, bottom] with y down; frame 2's own bounds
    // differ from its action's, frame 3 is not symmetric about the origin.
    ASSERT_TRUE(spxwriter::writeSpxFile(
        R"({"version": 14,
            "frames": [{"bounds": [-8, -16, 8, 0], "collisions": [[-4, -12, 4, 0]]},
                       {"bounds": [0, -20, 20, 0]},
                       {"bounds": [-10, -30, 10, -10], "collisions": [[2, -8, 6, -4]]},
                       {"bounds": [-8, -16, 12, 0], "collisions": [[2, -8, 6, -4]]}],
            "actions": [{"name": "stand", "refs": [[0, 100]], "bounds": [-8, -16, 8, 0]},
                        {"name": "box", "refs": [[1, 100]], "bounds": [0, -20, 20, 0]},
                        {"name": "shifted", "refs": [[2, 100]], "bounds": [-8, -16, 8, 0]},
                        {"name": "mirror", "transform": 2, "refs": [[3, 100]], "bounds": [-8, -16, 12, 0]},
                        {"name": "none"},
                        {"name": "far", "refs": [[9, 100]]},
                        {"name": "tall", "refs": [[0, 100], [2, 100], [9, 100]]}]})",
        bytes, error))
        << error;
    ASSERT_EQ(data_.loadFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int64_t>(bytes.size()), "hero.spx"),
              0);
    // A hit needs a parent, and the parent's visibility and scale also enter the results, so the
    // sprite is tested as a child and not on its own.
    parent_ = Node::create();
    parent_->retain();
    sprite_ = SPX_Sprite::create();
    sprite_->initWithSpxData(&data_);
    sprite_->setPosition(Vec2(100, 50));
    parent_->addChild(sprite_);
    touch_ = new Touch();
  }
  void TearDown() override {
    touch_->release();
    parent_->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    director_->release();
  }
  // The one Touch is reused and overwritten, so a returned pointer holds its coordinates only
  // until the next call.
  Touch* at(float x, float y) {
    touch_->setTouchInfo(0, x, y);
    return touch_;
  }
  bool hits(float x, float y) { return sprite_->hitTest(at(x, y)); }

  Director* director_ = nullptr;
  SPX_Data data_;
  Node* parent_ = nullptr;
  // Not retained by the fixture: the parent's child list and the autorelease pool keep it alive.
  SPX_Sprite* sprite_ = nullptr;
  Touch* touch_ = nullptr;
};

TEST_F(SPXSpriteTouchTest, HitsFallOnCollisionRectanglesMeasuredFromTheOrigin) {
  ASSERT_EQ(at(3, 4)->getLocation(), Vec2(3, 4));  // no view: touch points are GL points
  struct Case {
    const char* action;
    float x, y;
    bool hit;
  };
  // With the origin at (100, 50), stand's rectangle [-4, -12, 4, 0] covers x 96 to 104 and y 50 to
  // 62. Box has no rectangles and uses its bounds, x 100 to 120 and y 50 to 70. Shifted covers x
  // 102 to 106 and y 54 to 58. Mirror has the same rectangle with x negated, -6 to -2, so it
  // covers 94 to 98: 96 hits and 104 misses.
  const Case cases[] = {
      {"stand", 100, 55, true},    {"stand", 96, 50, true},    {"stand", 104, 62, true},  // edges count
      {"stand", 95, 55, false},    {"stand", 100, 63, false},  {"stand", 100, 49, false},
      {"box", 119, 69, true},      {"box", 100, 50, true},     {"box", 99, 60, false},  // no rectangles: the bounds
      {"shifted", 103, 56, true},  {"shifted", 107, 56, false}, {"shifted", 103, 59, false},
      {"mirror", 96, 56, true},    {"mirror", 104, 56, false},  // code 2 mirrors the rectangle
      {"none", 100, 50, false},  // no frame and no touch size
  };
  for (const Case& c : cases) {
    sprite_->setAction(c.action, 0);
    EXPECT_EQ(hits(c.x, c.y), c.hit) << c.action << " " << c.x << "," << c.y;
  }

  sprite_->setAction("stand", 0);
  sprite_->setScale(2);
  // At scale 2 the area becomes x 92 to 108 and y 50 to 74, so 107 is inside and 109 is outside.
  EXPECT_TRUE(hits(107, 73));  // the rectangle doubled about the origin
  EXPECT_FALSE(hits(109, 60));
  sprite_->setScale(1);
  EXPECT_FALSE(hits(107, 73));

  sprite_->setAction("none", 0);
  // With no frame to test, the touch size takes over: 10 by 10 about (100, 50) gives x 95 to 105
  // and y 45 to 55, edges included.
  sprite_->setTouchSize(Size(10, 10));  // centred on the position
  EXPECT_TRUE(hits(95, 45));
  EXPECT_TRUE(hits(105, 55));
  EXPECT_FALSE(hits(106, 50));

  sprite_->setAction("stand", 0);
  // The sprite itself stays visible; a hidden parent is enough to refuse the hit.
  parent_->setVisible(false);
  EXPECT_FALSE(hits(100, 55));
  parent_->setVisible(true);
  // The sprite survives leaving its parent because no main-loop pass has emptied the autorelease
  // pool yet.
  sprite_->removeFromParentAndCleanup(false);
  EXPECT_FALSE(sprite_->hitTest(at(100, 55)));  // no parent
}

TEST_F(SPXSpriteTouchTest, TouchPhasesReachTheHandlersOnlyForHits) {
  sprite_->setAction("stand", 0);
  std::vector<std::string> calls;
  sprite_->addTouchEventHandler([&calls](SPX_Sprite*, const Vec2& p, const std::string& phase) {
    calls.push_back(phase + "@" + std::to_string(static_cast<int>(p.x)));
  });
  sprite_->addClickEventHandler([&calls](SPX_Sprite*) { calls.push_back("click"); });

  EXPECT_FALSE(sprite_->onTouchBegan(at(100, 55), nullptr));  // touches are off
  sprite_->setTouchEnabled(true);
  EXPECT_FALSE(sprite_->onTouchBegan(at(90, 55), nullptr));  // a miss is not claimed
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(sprite_->onTouchBegan(at(100, 55), nullptr));
  // Moves are passed on without a hit test, so a drag that leaves the sprite is still reported;
  // only the end of the touch is checked against the area.
  sprite_->onTouchMoved(at(150, 55), nullptr);
  sprite_->onTouchEnded(at(150, 55), nullptr);  // ends outside: neither click nor "ended"
  EXPECT_EQ(calls, (std::vector<std::string>{"began@100", "moved@150"}));

  calls.clear();
  // No new "began" is needed here: an end inside the area is judged by its position alone and runs
  // the click handler before the touch handler.
  sprite_->onTouchEnded(at(101, 55), nullptr);
  sprite_->onTouchCancelled(at(102, 55), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"click", "ended@101", "cancelled@102"}));
  sprite_->removeTouchEventHandler();
  sprite_->removeClickEventHandler();
  sprite_->onTouchEnded(at(101, 55), nullptr);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SPXSpriteTouchTest, ActionRectsFrameSizesAndTheTallestFrame) {
  sprite_->setAction("stand", 0);
  // The file's [-8, -16, 8, 0] has y down, so the rectangle's lower edge is the negated bottom, 0,
  // and its size is 16 by 16. Mirror's bounds below are returned as stored: flipped, they would
  // start at -12 and not at -8.
  EXPECT_EQ(sprite_->getActionRect(""), Rect(-8, 0, 16, 16));  // the current bounds
  EXPECT_EQ(sprite_->getActionRect("mirror"), Rect(-8, 0, 20, 16));
  EXPECT_EQ(sprite_->getActionRect("none"), Rect());  // no stored bounds
  EXPECT_EQ(sprite_->getActionRect("fly"), Rect());

  sprite_->setScale(2, 3);
  // Passing false applies the sprite's own scale, 16 x 2 by 16 x 3; passing true gives the
  // unscaled frame.
  EXPECT_EQ(sprite_->getFrameSize(false), Size(32, 48));
  EXPECT_EQ(sprite_->getFrameSize(true), Size(16, 16));
  sprite_->setAction("far", 0);  // a reference past the table measures frame 0
  EXPECT_EQ(sprite_->getFrameSize(true), Size(16, 16));
  sprite_->setAction("none", 0);
  // Without a frame the touch size is returned as set, even though the scale is still 2 by 3.
  sprite_->setTouchSize(Size(7, 9));
  EXPECT_EQ(sprite_->getFrameSize(false), Size(7, 9));

  // The action refers to frames 0, 2 and 9, with heights of 16 and 20 for the two that exist, so
  // 20 is the tallest. The scaled height multiplies in the parent's scale too, 1.5 x 1.25 = 1.875.
  sprite_->setAction("tall", 0);
  sprite_->setScale(1, 1.5f);
  parent_->setScale(1, 1.25f);
  EXPECT_EQ(sprite_->getMaxFrameHeight(true), 20);
  EXPECT_EQ(sprite_->getMaxFrameHeight(false), 37);  // 20 x 1.875 = 37.5, truncated

  // A sprite without data still answers its touch size, while the other queries give zero, empty
  // or null results, and cloning it gives another sprite without data.
  SPX_Sprite* bare = SPX_Sprite::create();
  bare->setTouchSize(Size(3, 4));
  EXPECT_EQ(bare->getFrameSize(false), Size(3, 4));
  EXPECT_EQ(bare->getMaxFrameHeight(false), 0);
  EXPECT_EQ(bare->getActionRect("stand"), Rect());
  EXPECT_EQ(bare->createFrameNode(nullptr, 0), nullptr);
  EXPECT_EQ(bare->clone()->getSpxData(), nullptr);
}

TEST_F(SPXSpriteTouchTest, AClonePlaysTheSameActionFromItsStartWithoutTheSettings) {
  sprite_->setAction("mirror", 0);
  sprite_->setSpeed(2);
  sprite_->addClickEventHandler([](SPX_Sprite*) { FAIL() << "handlers are not copied"; });
  // The count is taken just before cloning, so the check below isolates the single use that the
  // copy adds.
  const int uses = data_.useCount;
  SPX_Sprite* copy = sprite_->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getSpxData(), &data_);
  EXPECT_EQ(data_.useCount, uses + 1);
  EXPECT_EQ(copy->getActionName(-1), "mirror");
  EXPECT_EQ(copy->getFrameIndex(), 0);
  // The flip comes from the action's own transform, so selecting mirror on the copy is enough to
  // restore it, whereas the speed of 2 falls back to 1.
  EXPECT_TRUE(copy->isFlipX());
  EXPECT_EQ(copy->getBounds(), sprite_->getBounds());
  EXPECT_EQ(copy->getSpeed(), 1);
  parent_->addChild(copy);
  copy->setPosition(Vec2(100, 50));
  // The point lies inside the mirrored area, x 94 to 98 and y 54 to 58, so a copied click handler
  // would run here and fail the test. The hit test that follows confirms that the silence was not
  // just a miss.
  copy->onTouchEnded(at(96, 56), nullptr);
  EXPECT_TRUE(copy->hitTest(at(96, 56)));
}

}  // namespace
}  // namespace gx
