// The cache of loaded SPX files and the missing-resource queries the sprites ask.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SpxWriter.h"
#include "base/MissingResourceReporter.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "support/FakeMissingResources.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx {
namespace {

// Checks how SPX_Manager caches loaded files by name and how missing-resource queries answer. The
// fixture writes the same bytes under two names, so a test can keep one entry while the other is
// evicted. Loading adds an entry, finding just looks one up, and a sweep decides what to free from
// each entry's useCount and removable flag, where a count of 1 means the cache alone holds it.
// Named points are asked for by file, point and action name. The last test needs no files and
// compares a reporter's default answers with those of the shared fake.
const char kPointsJson[] = R"({"version": 13,
  "actions": [{"name": "idle", "points": [{"name": "head", "x": 3, "y": -4}]},
              {"name": "walk", "points": [{"name": "foot", "x": 7, "y": 8}]}]})";

class SPXManagerTest : public test::FileServiceResetTest {
 protected:
  void SetUp() override {
    std::string bytes, error;
    ASSERT_TRUE(spxwriter::writeSpxFile(kPointsJson, bytes, error)) << error;
    dir_.write("hero.spx", bytes);
    dir_.write("other.spx", bytes);
    FileUtils::getInstance()->setSearchPaths({dir_.path()});
  }
  void TearDown() override {
    // Whatever a test left bound is released, so the cache ends empty.
    for (auto& entry : SPX_Manager::cache()) entry.second->useCount = 1;
    SPX_Manager::removeUnusedSpxData();
    test::FileServiceResetTest::TearDown();
  }
  test::TempDir dir_;
};

// The order matters: the cache is checked empty after a find and after an empty-name load, so the
// one entry counted at the end can come only from hero.spx. Loading that name again must return
// the same pointer, not a second copy.
TEST_F(SPXManagerTest, FindNeverLoadsAndAnEmptyNameGivesNull) {
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx"), nullptr);
  EXPECT_TRUE(SPX_Manager::cache().empty());
  EXPECT_EQ(SPX_Manager::loadSpxData(""), nullptr);
  EXPECT_TRUE(SPX_Manager::cache().empty());
  SPX_Data* data = SPX_Manager::loadSpxData("hero.spx");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx"), data);
  EXPECT_EQ(SPX_Manager::loadSpxData("hero.spx"), data);
  EXPECT_EQ(SPX_Manager::loadSpxData("missing.spx"), nullptr);
  EXPECT_EQ(SPX_Manager::cache().size(), 1u);  // a failed load leaves no entry
}

TEST_F(SPXManagerTest, RemoveUnusedFreesOnlyDataNoSpriteShows) {
  SPX_Data* shown = SPX_Manager::loadSpxData("hero.spx");
  ASSERT_NE(SPX_Manager::loadSpxData("other.spx"), nullptr);
  shown->useCount = 2;  // the cache and one sprite
  // The placeholder's useCount is left as constructed; removable = false is what must carry it
  // through both sweeps, while other.spx, held by the cache alone, goes in the first.
  auto* placeholder = new SPX_Data();
  placeholder->removable = false;
  SPX_Manager::cache()[""] = placeholder;
  SPX_Manager::removeUnusedSpxData();
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx"), shown);
  EXPECT_EQ(SPX_Manager::findSpxData("other.spx"), nullptr);
  EXPECT_EQ(SPX_Manager::findSpxData(""), placeholder);
  // With the sprite's use gone the count falls from 2 to 1, so the next sweep frees the data. From
  // then on shown dangles and must not be dereferenced.
  shown->useCount = 1;
  SPX_Manager::removeUnusedSpxData();
  EXPECT_EQ(SPX_Manager::findSpxData("hero.spx"), nullptr);
  // The sweeps leave this entry alone, so the test frees it itself. It is erased before the delete
  // because TearDown writes to every entry still in the cache.
  SPX_Manager::cache().erase("");
  delete placeholder;
}

TEST_F(SPXManagerTest, NamedPointsReadTheFileOnceAndAnswerZeroWhenAbsent) {
  EXPECT_EQ(SPX_Manager::getNamedPoint("hero.spx", "head", nullptr), Vec2(3, -4));  // first action
  // Cached: the file is not read again.
  std::remove((dir_.path() + "hero.spx").c_str());
  // Forgetting FileUtils' remembered lookups as well as deleting the file means the answers below
  // have to come from points already parsed.
  FileUtils::getInstance()->purgeCachedEntries();
  EXPECT_EQ(SPX_Manager::getNamedPoint("hero.spx", "foot", "walk"), Vec2(7, 8));
  EXPECT_EQ(SPX_Manager::getNamedPoint("hero.spx", "head", "walk"), Vec2(0, 0));
  EXPECT_EQ(SPX_Manager::getNamedPoint("hero.spx", "head", "run"), Vec2(0, 0));  // unknown action

  // The failure is reported on stdout, so capturing starts before the call; GetCapturedStdout both
  // ends the capture and returns the text.
  testing::internal::CaptureStdout();
  EXPECT_EQ(SPX_Manager::getNamedPoint("gone.spx", "head", nullptr), Vec2(0, 0));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("load file: gone.spx failed!"), std::string::npos);
  EXPECT_EQ(SPX_Manager::findSpxData("gone.spx"), nullptr);
}

TEST(MissingResourceQueries, DefaultsAnswerNothingAndTheSharedDoubleAnswersFromItsTable) {
  struct Bare : MissingResourceReporter {
    void toDownloadRes(const std::string&) override {}
    std::string getDefaultLoadingImage() override { return {}; }
  } bare;
  // A non-zero starting size makes a write to the out parameter visible even when the query
  // returns false.
  Size size(5, 6);
  EXPECT_EQ(bare.getDefaultSPXSprite(), "");
  EXPECT_FALSE(bare.isLoadedGameFileList());
  EXPECT_FALSE(bare.isFileExistGame("a.png"));
  EXPECT_FALSE(bare.getImageSizeCheck("a.png", size));
  EXPECT_EQ(size, Size(5, 6));  // untouched

  // Constructing the fake is enough to make it the reporter that get() returns. A name listed in
  // imageSizes then counts as an existing file and also supplies its size.
  test::FakeMissingResources fake;
  EXPECT_EQ(MissingResourceReporter::get(), &fake);
  fake.imageSizes["a.png"] = Size(3, 4);
  EXPECT_TRUE(fake.isFileExistGame("a.png"));
  EXPECT_TRUE(fake.getImageSizeCheck("a.png", size));
  EXPECT_EQ(size, Size(3, 4));
  fake.toDownloadRes("x.spx");
  EXPECT_EQ(fake.downloads, std::vector<std::string>{"x.spx"});
}

}  // namespace
}  // namespace gx
