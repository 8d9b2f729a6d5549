// Touch picking of skinned models: the face test, the boxes a model gets, and the
// manager's pick by point and key.
#include <gtest/gtest.h>

#include "3d/Skeleton3D.h"
#include "fx/SkinSprite3DCache.h"
#include "fx/SkinTouchable.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"

namespace gx::test {
namespace {

// Tests touch picking from a single box face up to the choice between models. The face test is
// called directly with corners and a point. Loaded models then get boxes from their touch data or
// a collision box, and hitTest is asked about points. Last, models enter the shared
// SkinTouch3DManager through setTouchEnabled, and getTargetAtPoint picks among them. Boxes are
// placed during visit(), so the tests visit a model after changing it and before testing points.
TEST(SkinTouchFaceTest, InsideOutsideEdgeAndDegenerate) {
  const Vec3 c0(0, 0, 0);
  const struct {
    // b and a are the corners next to c0, and the face is the parallelogram they span. In the
    // tilted case, (1, 1) is half of b plus half of a, so the value is z = 0.5 * -4 = -2. The
    // point (3, 1) needs 1.5 times a and misses, while (2, 2) needs exactly 1 of both and still
    // hits. Edge-on faces have no area on screen and cannot be hit.
    Vec3 b, a;
    Vec2 point;
    bool hit;
    float value;
  } cases[] = {
      {Vec3(0, 2, 0), Vec3(2, 0, 0), Vec2(1, 1), true, 0},           // inside a flat face
      {Vec3(0, 2, -4), Vec3(2, 0, 0), Vec2(1, 1), true, -2},         // tilted: half way down b
      {Vec3(0, 2, 0), Vec3(2, 0, 0), Vec2(3, 1), false, 0},          // outside
      {Vec3(0, 2, 0), Vec3(2, 0, 0), Vec2(-0.1f, 1), false, 0},      // just outside
      {Vec3(0, 2, 0), Vec3(2, 0, 0), Vec2(0, 1), true, 0},           // on the edge (u = 0)
      {Vec3(0, 2, 0), Vec3(2, 0, 0), Vec2(2, 2), true, 0},           // far corner
      {Vec3(0, 2, 0), Vec3(0, 3, 1), Vec2(0, 1), false, 0},          // edge-on: one x
      {Vec3(2, 0, 0), Vec3(3, 0, 1), Vec2(1, 0), false, 0},          // edge-on: one y
  };
  for (const auto& c : cases) {
    // The start value of 99 shows whether the function wrote to its output: on a miss it must
    // leave it untouched.
    float value = 99;
    EXPECT_EQ(c.hit, SkinTouchBox::faceTest(c0, c.b, c.a, c.point, value)) << c.point.x << "," << c.point.y;
    if (c.hit) {
      EXPECT_NEAR(c.value, value, 1e-5) << c.point.x << "," << c.point.y;
    } else {
      EXPECT_EQ(99, value);
    }
  }
}

class SkinTouchTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("m/skin", skin::binary(skin::model()));
    dir.write("plain/skin", skin::binary(skin::model("0.8", "PTS", "", "")));
    FileUtils::getInstance()->purgeCachedEntries();
    SkinTouch3DManager::getInstance()->clear();
  }
  void TearDown() override {
    for (SkinTouchable* model : models) model->release();
    SkinTouch3DManager::getInstance()->clear();
    SkinSprite3DCache::destroyInstance();
    Sprite3DTest::TearDown();
  }
  // Without a name the model stays unloaded, for tests that set a box themselves. With one, init()
  // follows loadModel, the same order as in the reload further down.
  SkinTouchable* make(const std::string& name = "") {
    SkinTouchable* model = SkinTouchable::create();
    model->retain();
    models.push_back(model);
    if (!name.empty()) {
      EXPECT_TRUE(model->loadModel(name));
      EXPECT_TRUE(model->init());
    }
    return model;
  }
  std::vector<SkinTouchable*> models;
};

TEST_F(SkinTouchTest, BoxesComeFromTheTouchDataOrTheCollisionBox) {
  SkinTouchable* empty = make();
  EXPECT_FALSE(empty->hitTest(Vec2(0, 0)));

  SkinTouchable* model = make("m");
  EXPECT_EQ(2u, model->getBoneBoxCount());
  model->visit(&renderer, Mat4::IDENTITY, 0);
  // The arm's box: (0..1, 0..2, 0..3) scaled by 2 and raised by the bone to y 1..5.
  EXPECT_TRUE(model->hitTest(Vec2(1.5f, 4.5f)));
  // The box ends at y 5, so 5.5 is just above it.
  EXPECT_FALSE(model->hitTest(Vec2(1.5f, 5.5f)));

  // The box follows its bone.
  Bone3D* arm = model->getSkeleton()->getBoneByName("arm");
  Mat4 moved;
  Mat4::createTranslation(10, 1, 0, &moved);
  // The new pose is set as the bone's original pose, made current by the reset and then worked
  // into the matrices, before the visit moves the box. The shift of 10 in x takes the box from
  // 0..2 to 10..12, so 1.5 misses and 11.5 hits.
  arm->setOriPose(moved);
  arm->resetPose();
  model->getSkeleton()->updateBoneMatrix();
  model->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_FALSE(model->hitTest(Vec2(1.5f, 4.5f)));
  EXPECT_TRUE(model->hitTest(Vec2(11.5f, 4.5f)));

  // An explicit collision box replaces the bone boxes: the count drops to 0 and the arm's old
  // place no longer hits.
  model->setCollisionBox(Vec3(-3, -3, -3), Vec3(3, 3, 3));
  EXPECT_EQ(0u, model->getBoneBoxCount());
  model->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_TRUE(model->hitTest(Vec2(2.9f, -2.9f)));
  EXPECT_FALSE(model->hitTest(Vec2(11.5f, 4.5f)));
  // Loading and initialising again brings back the two bone boxes and drops the single one.
  ASSERT_TRUE(model->loadModel("m"));
  model->init();
  EXPECT_EQ(2u, model->getBoneBoxCount());
  EXPECT_FALSE(model->hasSingleBox());

  // Without touch data: one box around the meshes.
  SkinTouchable* plain = make("plain");
  EXPECT_EQ(0u, plain->getBoneBoxCount());
  EXPECT_TRUE(plain->hasSingleBox());
}

TEST_F(SkinTouchTest, ThePickHonoursKeysAndTheFirstMet) {
  SkinTouchable* a = make();
  SkinTouchable* b = make();
  SkinTouchable* c = make();
  // The three models get the same box in the same place, so they tie on depth, and only the key or
  // the order of the set can separate them.
  for (SkinTouchable* model : {a, b, c}) {
    model->setCollisionBox(Vec3(-1, -1, -1), Vec3(1, 1, 1));
    model->visit(&renderer, Mat4::IDENTITY, 0);
    model->setTouchEnabled(true);
  }
  a->setTouchEnabled(true);  // no duplicate
  c->setTouchKey(7);
  SkinTouch3DManager* manager = SkinTouch3DManager::getInstance();
  EXPECT_EQ(c, manager->getTargetAtPoint(Vec2(0, 0), 7));
  SkinTouchable* first = manager->getTargetAtPoint(Vec2(0, 0));
  // Which of the tied models wins is left open. The test asks only that a repeated pick gives the
  // same one.
  EXPECT_NE(nullptr, first);
  EXPECT_EQ(first, manager->getTargetAtPoint(Vec2(0, 0)));  // equal values: the first met stays
  EXPECT_EQ(nullptr, manager->getTargetAtPoint(Vec2(5, 5)));
  c->setTouchEnabled(false);
  EXPECT_EQ(nullptr, manager->getTargetAtPoint(Vec2(0, 0), 7));

  // A destroyed model leaves the set.
  b->setTouchKey(3);
  // The model is taken off the fixture's list so that TearDown does not release it again. Its pool
  // reference from create() is still there, so it is destroyed when the pool is cleared.
  models.erase(std::find(models.begin(), models.end(), b));
  b->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(nullptr, manager->getTargetAtPoint(Vec2(0, 0), 3));
  // With c disabled and b destroyed, a is the one model left to pick.
  EXPECT_EQ(a, manager->getTargetAtPoint(Vec2(0, 0)));
}

}  // namespace
}  // namespace gx::test
