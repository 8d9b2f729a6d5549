// Loading a sprite's file by name: the default file while a missing one downloads,
// bound when "missing_resource_get" names it.
#include <gtest/gtest.h>

#include <string>

#include "SpxWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"
#include "support/FakeMissingResources.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx {
namespace {

// Follows a sprite from a file that cannot be found, through the default shown in its place, to
// the real file once it is announced. setSource asks the current reporter for a default name,
// reports the missing file for download, binds the default and listens for the arrival. Each test
// therefore creates its FakeMissingResources before the setSource call that should use it. The
// fixture keeps the encoded bytes so that any file name can appear on disk halfway through a test.
class SPXSpriteLoadingTest : public test::FileServiceResetTest {
 protected:
  void SetUp() override {
    director_ = Director::getInstance();
    // Arrival announcements reach waiting sprites through this dispatcher, so it must be enabled
    // before a test relies on one.
    director_->getEventDispatcher()->setEnabled(true);  // no GL view here
    std::string error;
    ASSERT_TRUE(spxwriter::writeSpxFile(R"({"version": 12, "frames": [{}],
        "actions": [{"name": "idle", "refs": [[0, 100]]}]})", bytes_, error)) << error;
    dir_.write("dan.spx", bytes_);
    FileUtils::getInstance()->setSearchPaths({dir_.path()});
    sprite_ = SPX_Manager::createEmptySprite();
    sprite_->retain();
  }
  void TearDown() override {
    sprite_->release();
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    PoolManager::getInstance()->getCurrentPool()->clear();
    director_->release();
    test::FileServiceResetTest::TearDown();
  }
  // Puts a file on disk without telling anyone; the test announces it separately with arrive().
  // The purge drops lookups made while the file was absent, so the next load searches again.
  void arriveFile(const std::string& name) {
    dir_.write(name, bytes_);
    FileUtils::getInstance()->purgeCachedEntries();
  }

  Director* director_ = nullptr;
  test::TempDir dir_;
  std::string bytes_;
  SPX_Sprite* sprite_ = nullptr;
};

TEST_F(SPXSpriteLoadingTest, AMissingFileShowsTheDefaultUntilItArrives) {
  test::FakeMissingResources resources;
  resources.defaultSPXSprite = "dan.spx";
  sprite_->setSource("hero.spx", false);
  EXPECT_EQ(sprite_->getSource(), "dan.spx");
  EXPECT_EQ(resources.downloads, std::vector<std::string>{"hero.spx"});
  EXPECT_EQ(sprite_->getActionName(-1), "idle");

  // A waiting sprite compares the announced name with the one it asked for, so this leaves the
  // default bound and the wait in place.
  resources.arrive("other.spx");  // not the file waited for
  EXPECT_EQ(sprite_->getSource(), "dan.spx");
  arriveFile("hero.spx");
  resources.arrive("hero.spx");
  EXPECT_EQ(sprite_->getSource(), "hero.spx");
  EXPECT_EQ(SPX_Manager::findSpxData("dan.spx")->useCount, 1);  // only the cache holds it now
  // One use for the cache and one for the sprite; the use that dan.spx lost in the switch is why
  // its count is back to 1.
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx")->useCount, 2);
}

TEST_F(SPXSpriteLoadingTest, CreateSpriteBindsTheFileOrShowsTheDefault) {
  test::FakeMissingResources resources;
  resources.defaultSPXSprite = "dan.spx";
  arriveFile("hero.spx");
  SPX_Sprite* found = SPX_Manager::createSprite("hero.spx", false);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getSource(), "hero.spx");
  EXPECT_EQ(found->getSpxData(), SPX_Manager::findSpxData("hero.spx"));
  // A missing file does not make createSprite return null: the caller gets a sprite showing the
  // default, and only the missing name is put up for download.
  SPX_Sprite* missing = SPX_Manager::createSprite("gone.spx", false);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getSource(), "dan.spx");
  EXPECT_EQ(resources.downloads, std::vector<std::string>{"gone.spx"});
}

// The first announcement ends the wait whether or not the load succeeds. The second one comes when
// the file is readable, so a sprite still listening would have switched to hero.spx.
TEST_F(SPXSpriteLoadingTest, ASecondFailureKeepsTheDefaultAndStopsWaiting) {
  test::FakeMissingResources resources;
  resources.defaultSPXSprite = "dan.spx";
  sprite_->setSource("hero.spx", false);
  resources.arrive("hero.spx");  // announced, yet still unreadable
  EXPECT_EQ(sprite_->getSource(), "dan.spx");
  arriveFile("hero.spx");
  resources.arrive("hero.spx");
  EXPECT_EQ(sprite_->getSource(), "dan.spx");  // no longer listening
}

// Three ways to end up with no picture. Without a reporter there is nobody to ask; with an empty
// default name no download is requested either; and when the default is the missing file itself,
// the download is requested once and the sprite does not try to fall back on it again.
TEST_F(SPXSpriteLoadingTest, NoDefaultNoReporterOrTheDefaultItselfMissingShowNothing) {
  sprite_->setSource("hero.spx", false);  // no reporter
  EXPECT_EQ(sprite_->getSource(), "");
  {
    // The inner scope ends this reporter before the next one is created, so the two are never
    // registered together.
    test::FakeMissingResources resources;  // no default name
    sprite_->setSource("hero.spx", false);
    EXPECT_EQ(sprite_->getSource(), "");
    EXPECT_TRUE(resources.downloads.empty());
  }
  test::FakeMissingResources resources;
  resources.defaultSPXSprite = "hero.spx";  // the default is the file asked for
  sprite_->setSource("hero.spx", false);
  EXPECT_EQ(sprite_->getSource(), "");
  EXPECT_EQ(resources.downloads, std::vector<std::string>{"hero.spx"});
}

TEST_F(SPXSpriteLoadingTest, ASpriteDestroyedWhileWaitingStopsListening) {
  test::FakeMissingResources resources;
  resources.defaultSPXSprite = "dan.spx";
  SPX_Sprite* waiting = SPX_Manager::createEmptySprite();
  waiting->retain();
  waiting->setSource("hero.spx", false);
  // This drops the test's reference and clearing the pool drops the last one, so the sprite is
  // destroyed while its wait is still pending.
  waiting->release();
  PoolManager::getInstance()->getCurrentPool()->clear();  // gone
  arriveFile("hero.spx");
  resources.arrive("hero.spx");  // no listener left to call into the freed sprite (ASan)
  // Had anything still been listening, the announcement would have loaded hero.spx into the cache,
  // so the missing entry shows that no load was started.
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx"), nullptr);
}

}  // namespace
}  // namespace gx
