// Baked skin actions: frames at 30 per second, lookups and mixes, the action
// cache and its sweeps, and the refusals that keep bad input from reading past
// the baked frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinSprite3D.h"
#include "fx/SkinSprite3DCache.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"

namespace gx::test {
namespace {

// A skeleton of `count` root bones, each with its own name.
Skeleton3D* flatSkeleton(int count, const std::string& prefix = "b") {
  // The node records belong to this vector and are freed on return, so the skeleton may be built
  // from them but not point at them afterwards. It goes back with one extra reference, which the
  // caller must release.
  std::vector<std::unique_ptr<NodeData>> owned;
  std::vector<NodeData*> nodes;
  for (int i = 0; i < count; ++i) {
    owned.emplace_back(new NodeData());
    owned.back()->id = prefix + std::to_string(i);
    nodes.push_back(owned.back().get());
  }
  Skeleton3D* skeleton = Skeleton3D::create(nodes);
  if (skeleton) skeleton->retain();
  return skeleton;
}

// Loads one two-bone model from a temporary folder and keeps it for the whole test. The skeleton
// is borrowed from the model and must not be used once the model is released.
class SkinAnimationTest : public Sprite3DTest {
 protected:
  // Both files must be on disk and the search path set before loadModel, because the relative name
  // role/a01 is looked up through the file service.
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("role/a01/skin", skin::binary(skin::model()));
    dir.write("role/a01/act", skin::binary(skin::action(1.0)));
    model = SkinSprite3D::create();
    // Holds the model beyond the pool clearing that tests do midway; TearDown gives this reference
    // back.
    model->retain();
    ASSERT_TRUE(model->loadModel("role/a01"));
    skeleton = model->getSkeleton();
    // Used as an offset into a frame's block of matrices, so the arm in frame k sits at k *
    // boneCount + arm.
    arm = skeleton->getBoneIndex(skeleton->getBoneByName("arm"));
  }
  // Order matters: the model and the pool let go of their references first, then the two caches
  // are destroyed, and only then does the base fixture shut down.
  void TearDown() override {
    if (model) model->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    Sprite3DTest::TearDown();
  }
  // Writes an action file beside the model and loads it. The purge keeps an earlier lookup from
  // hiding the new file. The caller gets no reference of its own.
  SkinAnimation3D* action(const std::string& file, double length) {
    dir.write("role/a01/" + file, skin::binary(skin::action(length)));
    FileUtils::getInstance()->purgeCachedEntries();
    return SkinAnimation3D::create("role/a01", file);
  }
  // Normalised time of a frame position in an action of `length` seconds.
  static float at(double x, double length = 1.0) { return static_cast<float>(x / (30.0 * length)); }

  SkinSprite3D* model = nullptr;
  Skeleton3D* skeleton = nullptr;
  // Stays -1 until SetUp has found the bone.
  int arm = -1;
};

// Follows one action from a partial bake to a full one. It compares pointers as well as values, to
// tell a stored frame handed out directly from one mixed elsewhere.
TEST_F(SkinAnimationTest, BakesAheadAndLooksUpStoredOrMixedFrames) {
  SkinAnimation3D* walk = SkinAnimation3D::create("role/a01", "act");
  ASSERT_NE(nullptr, walk);
  walk->bakeFrames("role/a01", skeleton, 0.5f);
  const SkinAnimation3D::BakedFrames* baked = walk->getBakedFrames("role/a01");
  ASSERT_NE(nullptr, baked);
  EXPECT_EQ(30, baked->frameCount);
  // Half of 30 frames is frame 15, and one more is baked so that a time between 15 and 16 has both
  // neighbours.
  EXPECT_EQ(16, baked->bakedUpTo);
  EXPECT_EQ(2, baked->boneCount);
  // Frames 0 to 16 are 17 frames of two bones each, hence 34 matrices.
  EXPECT_EQ(34u, baked->matrices.size());
  // Frame k moves the arm k / 30 of the way to x = 10.
  EXPECT_NEAR(5.0f, baked->matrices[15 * 2 + arm].m[12], 1e-4);

  // These pointers lead into the baked vector, so they hold only until the bakeFrames call further
  // down, which may move its storage.
  const Mat4* frame15 = &baked->matrices[15 * 2];
  const Mat4* frame16 = &baked->matrices[16 * 2];
  EXPECT_EQ(frame15, walk->getFrameMatrices("role/a01", false, 0.5f));
  // A tenth of a frame past 15 is near enough to return the stored frame itself, with the flag
  // false or true.
  EXPECT_EQ(frame15, walk->getFrameMatrices("role/a01", false, at(15.1)));
  EXPECT_EQ(frame15, walk->getFrameMatrices("role/a01", true, at(15.1)));
  const Mat4* mixed = walk->getFrameMatrices("role/a01", false, at(15.5));
  ASSERT_NE(nullptr, mixed);
  EXPECT_NE(frame15, mixed);
  // Halfway between two frames gives the mean of both: x is 5 at frame 15 and about 5.33 at frame
  // 16, so about 5.17 is expected.
  EXPECT_NEAR((frame15[arm].m[12] + frame16[arm].m[12]) / 2, mixed[arm].m[12], 1e-4);
  EXPECT_EQ(1.0f, mixed[arm].m[15]);
  // With the flag true, 0.155 of a frame is already too far for the stored frame, while 0.1 above
  // was not.
  const Mat4* low = walk->getFrameMatrices("role/a01", true, at(15.155));
  ASSERT_NE(nullptr, low);
  EXPECT_NE(frame15, low);
  EXPECT_NE(frame16, low);

  // Past the baked frames nothing is read; baking on reaches them.
  EXPECT_EQ(nullptr, walk->getFrameMatrices("role/a01", false, at(25)));
  walk->bakeFrames("role/a01", skeleton, 1.0f);
  // The extra frame baked ahead is capped at the frame count: time 1.0 reaches frame 30, not 31.
  // Frames 0 to 30 then make 31 sets of matrices.
  EXPECT_EQ(30, walk->getBakedFrames("role/a01")->bakedUpTo);
  EXPECT_EQ(31u * 2, walk->getBakedFrames("role/a01")->matrices.size());
  EXPECT_NEAR(10.0f, walk->getFrameMatrices("role/a01", false, 1.0f)[arm].m[12], 1e-4);
}

// Baked frames are kept per model name inside one shared action, so a bake for one name must leave
// the others alone.
TEST_F(SkinAnimationTest, ModelsShareOrOwnTheirFramesAndBadTimesGiveNull) {
  SkinAnimation3D* walk = SkinAnimation3D::create("role/a01", "act");
  ASSERT_NE(nullptr, walk);
  walk->bakeFrames("role/a01", skeleton, 0.2f);
  walk->bakeFrames("role/a01", skeleton, 0.1f);  // a second character: nothing new
  // Time 0.2 is frame 6, plus one ahead. The later call for 0.1 needs less than that and does not
  // shrink the range.
  EXPECT_EQ(7, walk->getBakedFrames("role/a01")->bakedUpTo);
  Skeleton3D* other = flatSkeleton(3);
  // Another model name gets its own entry, sized for its own three bones, while the frames of
  // role/a01 stay at 7.
  walk->bakeFrames("role/b02", other, 0.0f);
  ASSERT_NE(nullptr, walk->getBakedFrames("role/b02"));
  EXPECT_EQ(3, walk->getBakedFrames("role/b02")->boneCount);
  EXPECT_EQ(7, walk->getBakedFrames("role/a01")->bakedUpTo);

  // The model came back with another skeleton: its frames are baked again.
  walk->bakeFrames("role/a01", other, 0.0f);
  // The old entry had two bones and frames up to 7. Both numbers change, which shows the entry was
  // replaced and not extended; mixing bone counts would put every matrix offset wrong.
  EXPECT_EQ(3, walk->getBakedFrames("role/a01")->boneCount);
  EXPECT_EQ(1, walk->getBakedFrames("role/a01")->bakedUpTo);

  // NaN fails every ordered comparison, so it needs a check that does not rely on being below 0 or
  // above 1. A frame index computed from 1e30 would not fit an int.
  for (float t : {-0.5f, 1.5f, NAN, INFINITY, 1e30f}) {
    walk->bakeFrames("role/a01", other, t);
    EXPECT_EQ(nullptr, walk->getFrameMatrices("role/a01", false, t)) << t;
    EXPECT_EQ(nullptr, walk->getFrameMatrices("role/a01", true, t)) << t;
  }
  EXPECT_EQ(nullptr, walk->getFrameMatrices("role/none", false, 0.0f));

  // 130 bones are too many to bake.
  Skeleton3D* huge = flatSkeleton(SKIN_MAX_SKELETON);
  walk->bakeFrames("role/huge", huge, 0.5f);
  EXPECT_EQ(nullptr, walk->getFrameMatrices("role/huge", false, 0.5f));
  // One bone fewer than the refused skeleton still bakes, which pins the limit from both sides.
  Skeleton3D* most = flatSkeleton(SKIN_MAX_SKELETON - 1);
  walk->bakeFrames("role/most", most, 0.5f);
  EXPECT_NE(nullptr, walk->getFrameMatrices("role/most", false, 0.5f));
  // Balances the reference flatSkeleton took for each skeleton.
  other->release();
  huge->release();
  most->release();
}

// Covers both ends of the length range: the two-minute limit and an action of no length at all.
TEST_F(SkinAnimationTest, LongAndEmptyActions) {
  // Over two minutes: plays unbaked.
  SkinAnimation3D* longAction = action("long", 121.0);
  ASSERT_NE(nullptr, longAction);
  longAction->bakeFrames("role/a01", skeleton, 0.5f);
  // 121 seconds would be 3630 frames. No entry is made for the model, so callers must expect null
  // here as well as from getFrameMatrices.
  EXPECT_EQ(nullptr, longAction->getBakedFrames("role/a01"));
  EXPECT_EQ(nullptr, longAction->getFrameMatrices("role/a01", false, 0.5f));
  // Two minutes exactly still bakes.
  SkinAnimation3D* twoMinutes = action("two", 120.0);
  ASSERT_NE(nullptr, twoMinutes);
  twoMinutes->bakeFrames("role/a01", skeleton, 0.0f);
  ASSERT_NE(nullptr, twoMinutes->getBakedFrames("role/a01"));
  // 120 seconds at 30 frames each is 3600, the longest action that is still baked.
  EXPECT_EQ(3600, twoMinutes->getBakedFrames("role/a01")->frameCount);

  // No length: its one frame is baked at time 0.
  SkinAnimation3D* still = action("still", 0.0);
  ASSERT_NE(nullptr, still);
  still->bakeFrames("role/a01", skeleton, 0.0f);
  ASSERT_NE(nullptr, still->getBakedFrames("role/a01"));
  EXPECT_EQ(0, still->getBakedFrames("role/a01")->frameCount);
  // The frame baked ahead is capped by a frame count of 0, so only frame 0 exists.
  EXPECT_EQ(0, still->getBakedFrames("role/a01")->bakedUpTo);
  const Mat4* pose = still->getFrameMatrices("role/a01", true, 0.0f);
  ASSERT_NE(nullptr, pose);
  // Dividing by a length of zero could turn the pose into NaN, so a pointer that is not null is
  // not proof enough.
  EXPECT_FALSE(std::isnan(pose[arm].m[12]));
}

// Checks which calls share an entry, then which entries outlive a sweep: those marked keep and
// those somebody else still references.
TEST_F(SkinAnimationTest, CacheKeysFlagsAndSweeps) {
  SkinAnimation3D* walk = SkinAnimation3D::create("role/a01", "act");
  ASSERT_NE(nullptr, walk);
  // The second create finds the cached action and returns the same object without making another.
  EXPECT_EQ(walk, SkinAnimation3D::create("role/a01", "act"));
  EXPECT_EQ(walk, SkinAnimation3D::findAnimation("role/a01", "act"));
  EXPECT_EQ(nullptr, SkinAnimation3D::create("role/a01", "missing"));
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/a01", "missing"));
  // A key already present is refused.
  SkinAnimation3D* stranger = new SkinAnimation3D();
  EXPECT_FALSE(SkinAnimation3D::addAnimation("role/a01", "act", stranger));
  EXPECT_EQ(walk, SkinAnimation3D::findAnimation("role/a01", "act"));
  // A refused add takes no reference, so the count is still the one from new and the test must
  // release the object itself.
  EXPECT_EQ(1u, stranger->getReferenceCount());
  stranger->release();

  // A load by full path is cached under that path with an empty second name. It is therefore a
  // separate entry from walk, though both come from the same file.
  const std::string path = dir.path() + "role/a01/act";
  SkinAnimation3D* kept = SkinAnimation3D::createWithFile(path, true);
  ASSERT_NE(nullptr, kept);
  EXPECT_TRUE(kept->isKeep());
  // Asking again with false returns the cached object and does not take its keep mark away.
  EXPECT_EQ(kept, SkinAnimation3D::createWithFile(path, false));
  EXPECT_TRUE(kept->isKeep());
  SkinAnimation3D* loose = SkinAnimation3D::createWithFile(dir.path() + "role/a01/skin", false);
  EXPECT_EQ(nullptr, loose);  // a model file has no animation
  dir.write("role/a01/held", skin::binary(skin::action(1.0)));
  SkinAnimation3D* held = SkinAnimation3D::create("role/a01", "held");
  ASSERT_NE(nullptr, held);
  held->retain();
  // Clearing the pool drops references still pending there. Without this the sweep below could
  // take act for an action in use.
  PoolManager::getInstance()->getCurrentPool()->clear();

  // The model's sweep drops what only the cache holds, unless kept.
  SkinSprite3DCache::getInstance()->removeSprite3DData("role/a01");
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/a01", "act"));
  EXPECT_EQ(held, SkinAnimation3D::findAnimation("role/a01", "held"));
  EXPECT_EQ(kept, SkinAnimation3D::findAnimation(path, ""));
  held->release();
  // With the outside reference gone, held is now swept too; only the kept action remains.
  SkinSprite3DCache::getInstance()->removeAllSprite3DData();
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/a01", "held"));
  EXPECT_EQ(kept, SkinAnimation3D::findAnimation(path, ""));
}

// Loading may run on a worker thread, but the result enters the cache only when the main loop
// runs.
TEST_F(SkinAnimationTest, PreloadedActionsArriveKeptOnTheMainThread) {
  runScene();
  std::thread worker([] {
    SkinAnimation3D::loadSkinInfo("role/a01", "act");
    SkinAnimation3D::loadSkinInfo("role/a01", "missing");
  });
  // Joining first makes sure the load has finished, so the null result below comes from the
  // missing main loop step and not from a slow thread.
  worker.join();
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/a01", "act"));
  director->mainLoop(1.0f / 60);
  SkinAnimation3D* preloaded = SkinAnimation3D::findAnimation("role/a01", "act");
  ASSERT_NE(nullptr, preloaded);
  EXPECT_TRUE(preloaded->isKeep());
  // The cache holds the only reference; nothing is left over from the hand-over between threads.
  EXPECT_EQ(1u, preloaded->getReferenceCount());
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/a01", "missing"));

  // A second preload of a cached key is dropped on arrival.
  std::thread again([] { SkinAnimation3D::loadSkinInfo("role/a01", "act"); });
  again.join();
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(preloaded, SkinAnimation3D::findAnimation("role/a01", "act"));
  // Even the call that empties the cache spares an action marked keep.
  SkinAnimation3D::removeAllActions();
  EXPECT_EQ(preloaded, SkinAnimation3D::findAnimation("role/a01", "act"));
}

}  // namespace
}  // namespace gx::test
