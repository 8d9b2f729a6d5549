// Sprites that wait for their file's images to load in the background, bound on
// "spx_data_all_image_loaded_key", and the load handlers that follow a binding.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../scene/SpriteTestSupport.h"
#include "SpxWriter.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Mat4.h"
#include "base/Scheduler.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"

namespace gx {
namespace {

class SPXSpriteImagesTest : public test::SpriteTest {
 protected:
  void SetUp() override {
    test::SpriteTest::SetUp();
    writePNG("sprites/a.png", 4, 4, test::Rgba{255, 0, 0, 255});
    writePNG("sprites/b.png", 4, 4, test::Rgba{0, 255, 0, 255});
    // Two files sharing a.png; hero also names b.png twice and an absent image.
    writeSpx("sprites/hero.spx", R"([{"id": 1, "name": "a.png"}, {"id": 2, "name": "b.png"},
                                     {"id": 3, "name": "b.png"}, {"id": 4, "name": "absent.png"}])");
    writeSpx("sprites/other.spx", R"([{"id": 1, "name": "a.png"}])");
    allLoaded_ = director->getEventDispatcher()->addCustomEventListener(
        "spx_data_all_image_loaded_key", [this](EventCustom*) { ++allLoadedEvents_; });
  }
  void TearDown() override {
    director->getEventDispatcher()->removeEventListener(allLoaded_);
    drain();  // no request left in flight for the next test
    for (SPX_Sprite* s : sprites_) s->release();
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    test::SpriteTest::TearDown();
  }
  void writeSpx(const std::string& name, const std::string& images) {
    std::string bytes, error;
    ASSERT_TRUE(spxwriter::writeSpxFile(R"({"version": 12, "images": )" + images + R"(,
        "frames": [{}], "actions": [{"name": "idle", "refs": [[0, 100]]}]})", bytes, error)) << error;
    writeFile(name, test::Bytes(bytes.begin(), bytes.end()));
  }
  SPX_Sprite* newSprite() {
    SPX_Sprite* s = SPX_Manager::createEmptySprite();
    s->retain();
    sprites_.push_back(s);
    return s;
  }
  // Runs frames until the texture cache has delivered every request.
  void drain() {
    for (int frame = 0; frame < 20000 && cache()->getAsyncRefCount() > 0; ++frame) {
      director->getScheduler()->update(1.0f / 60);
      if (cache()->getAsyncRefCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  void visit(SPX_Sprite* s) { s->visit(director->getRenderer(), Mat4::IDENTITY, 0); }

  std::vector<SPX_Sprite*> sprites_;
  EventListenerCustom* allLoaded_ = nullptr;
  int allLoadedEvents_ = 0;
};

TEST_F(SPXSpriteImagesTest, SpritesWaitForEveryImageThenBindAndRunTheLoadHandlersOnTheSecondVisit) {
  SPX_Sprite* first = newSprite();
  SPX_Sprite* second = newSprite();
  SPX_Sprite* other = newSprite();
  first->setSource("sprites/hero.spx", true);
  second->setSource("sprites/hero.spx", true);
  other->setSource("sprites/other.spx", true);
  SPX_Data* hero = SPX_Manager::findSpxData("sprites/hero.spx");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(first->getSource(), "");  // still the placeholder
  EXPECT_FALSE(hero->allImagesLoaded);
  EXPECT_EQ(hero->pendingImagePaths.size(), 2u);  // b.png once, the absent image not at all
  EXPECT_EQ(cache()->getAsyncRefCount(), 2);  // a.png is asked for once for both files
  EXPECT_EQ(hero->useCount, 3);  // the waiting sprites count as users

  int dataLoaded = 0, imageLoaded = 0;
  first->addLoadedDataEventHandler([&dataLoaded](SPX_Sprite*) { ++dataLoaded; });
  first->addLoadedImageEventHandler([&imageLoaded](SPX_Sprite*) { ++imageLoaded; });
  drain();
  EXPECT_EQ(allLoadedEvents_, 2);
  for (SPX_Sprite* s : {first, second}) EXPECT_EQ(s->getSource(), "sprites/hero.spx");
  EXPECT_EQ(other->getSource(), "sprites/other.spx");
  EXPECT_TRUE(hero->allImagesLoaded);
  EXPECT_EQ(hero->useCount, 3);  // waiting uses handed over to the bindings
  EXPECT_NE(cache()->getTextureForKey("sprites/b.png"), nullptr);

  visit(first);
  EXPECT_EQ(dataLoaded + imageLoaded, 0);
  visit(first);
  EXPECT_EQ(dataLoaded, 1);
  EXPECT_EQ(imageLoaded, 1);
  visit(first);
  visit(first);
  EXPECT_EQ(dataLoaded, 1);
  EXPECT_EQ(imageLoaded, 1);

  // Loaded images: a later asynchronous source binds at once.
  SPX_Sprite* late = newSprite();
  late->setSource("sprites/other.spx", true);
  EXPECT_EQ(late->getSource(), "sprites/other.spx");
}

TEST_F(SPXSpriteImagesTest, DataAWaitingSpriteNeedsIsNotFreedAndALeftSpriteNeverBinds) {
  SPX_Sprite* waiting = newSprite();
  waiting->setSource("sprites/hero.spx", true);
  SPX_Manager::removeUnusedSpxData();
  SPX_Data* hero = SPX_Manager::findSpxData("sprites/hero.spx");
  ASSERT_NE(hero, nullptr);  // kept for the waiting sprite

  SPX_Sprite* gone = SPX_Sprite::create();
  gone->retain();
  gone->setSource("sprites/other.spx", true);
  gone->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  waiting->setSource("sprites/other.spx", false);  // stops waiting for hero
  EXPECT_EQ(hero->useCount, 1);
  SPX_Manager::removeUnusedSpxData();
  EXPECT_EQ(SPX_Manager::findSpxData("sprites/hero.spx"), nullptr);
  drain();  // images arrive for freed data and a freed sprite (ASan)
  EXPECT_EQ(waiting->getSource(), "sprites/other.spx");
  EXPECT_EQ(allLoadedEvents_, 1);  // other.spx alone was still waited for
}

}  // namespace
}  // namespace gx
