// 3D sprites in the scene: the cached world box, frustum culling, and nodes hung on bones.
#include <gtest/gtest.h>

#include <string>

#include "3d/AttachNode.h"
#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "scene/Camera.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

using model3d::Quad;

class Sprite3DNodeTest : public Sprite3DTest {
 protected:
  Sprite3D* twoParts() {
    return Sprite3D::create(writeBinary(
        "parts.g3b", model3d::model({model3d::mesh("PNT", {{-1, -1, 1, 1}, {-2, -2, 2, 2}}, {"p1", "p2"})}, {},
                                    {model3d::node("r", {model3d::part("p1", "m"), model3d::part("p2", "m")})})));
  }
  // A strip on bones a and b (b a child of a), both at the origin.
  Sprite3D* skinned() {
    return Sprite3D::create(writeBinary(
        "skinned.g3b",
        model3d::model({model3d::mesh("PTS", {{-1, -0.25f, 0, 0.25f, 0}, {0, -0.25f, 1, 0.25f, 1}}, {"strip"})}, {},
                       {model3d::node("strip", {model3d::part("strip", "m", {"a", "b"})}),
                        model3d::node("a", {}, model3d::node("b", {}), true)})));
  }
};

TEST_F(Sprite3DNodeTest, EmptySpriteHasTheResetBox) {
  const AABB& box = Sprite3D::create()->getAABB();
  EXPECT_EQ(Vec3(99999, 99999, 99999), box._min);
  EXPECT_EQ(Vec3(-99999, -99999, -99999), box._max);
}

TEST_F(Sprite3DNodeTest, BoxIsRecomputedOnlyOnMatrixOrVisibilityChanges) {
  Sprite3D* sprite = twoParts();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(Vec3(-2, -2, 0), sprite->getAABB()._min);
  sprite->getMeshByIndex(1)->setVisible(false);
  EXPECT_EQ(Vec3(-1, -1, 0), sprite->getAABB()._min);
  // A mesh box changed behind the sprite's back is not seen...
  sprite->getMeshByIndex(0)->setMeshIndexData(sprite->getMeshIndexData("p2"));
  EXPECT_EQ(Vec3(-1, -1, 0), sprite->getAABB()._min);
  // ...until the world matrix changes.
  sprite->setPosition3D(Vec3(10, 0, 0));
  EXPECT_EQ(Vec3(8, -2, 0), sprite->getAABB()._min);
  EXPECT_EQ(Vec3(12, 2, 0), sprite->getAABB()._max);
}

TEST_F(Sprite3DNodeTest, CulledSpriteQueuesNothing) {
  Sprite3D* sprite = twoParts();
  ASSERT_NE(sprite, nullptr);
  Camera* camera = Camera::createPerspective(60, 1, 1, 100);
  Camera::setVisitingCamera(camera);
  sprite->setPosition3D(Vec3(0, 0, -10));
  sprite->draw(&renderer, Mat4::IDENTITY, 8);
  const size_t inView = renderer.getRenderQueue(0).size();
  EXPECT_EQ(2u, inView);
  sprite->setPosition3D(Vec3(0, 0, 50));
  sprite->draw(&renderer, Mat4::IDENTITY, 8);
  EXPECT_EQ(inView, renderer.getRenderQueue(0).size());
  Camera::setVisitingCamera(nullptr);
}

TEST_F(Sprite3DNodeTest, AttachNodesAreMadeOncePerBone) {
  Sprite3D* plain = twoParts();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(nullptr, plain->getAttachNode("r"));
  Sprite3D* sprite = skinned();
  ASSERT_NE(sprite, nullptr);
  AttachNode* b = sprite->getAttachNode("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b, sprite->getAttachNode("b"));
  EXPECT_EQ(sprite, b->getParent());
  EXPECT_EQ(nullptr, sprite->getAttachNode("nobone"));
}

TEST_F(Sprite3DNodeTest, HungNodeFollowsItsBoneAndTakesTheSpritesColour) {
  Sprite3D* sprite = skinned();
  ASSERT_NE(sprite, nullptr);
  Node* hung = Node::create();
  sprite->getAttachNode("b")->addChild(hung);
  const float up[3] = {0, 5, 0};
  int tag = 0;
  sprite->getSkeleton()->getBoneByName("b")->setAnimationValue(up, nullptr, nullptr, &tag, 1.0f);
  sprite->setPosition3D(Vec3(10, 0, 0));
  sprite->draw(&renderer, Mat4::IDENTITY, 0);
  const Mat4 world = hung->getNodeToWorldTransform();
  EXPECT_FLOAT_EQ(10, world.m[12]);
  EXPECT_FLOAT_EQ(5, world.m[13]);
  // Points convert back through the bone.
  const Mat4 roundTrip = hung->getParent()->getWorldToNodeTransform() * hung->getParent()->getNodeToWorldTransform();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(Mat4::IDENTITY.m[i], roundTrip.m[i], 1e-5) << i;

  sprite->setCascadeColorEnabled(true);
  sprite->setColor(Color3B(255, 0, 0));
  EXPECT_EQ(Color3B(255, 0, 0), hung->getDisplayedColor());
}

TEST_F(Sprite3DNodeTest, ScriptKeptAttachNodeOutlivesItsSprite) {
  AttachNode* kept = nullptr;
  AttachNode* removed = nullptr;
  {
    Sprite3D* sprite = skinned();
    ASSERT_NE(sprite, nullptr);
    kept = sprite->getAttachNode("b");
    kept->retain();
    Sprite3D* other = skinned();
    removed = other->getAttachNode("a");
    removed->retain();
    other->removeAttachNode("a");
    EXPECT_EQ(nullptr, removed->getParent());
  }
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The sprites and skeletons are gone; the kept bones are not, and "b" no longer
  // reaches its freed parent.
  EXPECT_EQ("b", kept->getAttachBone()->getName());
  kept->getAttachBone()->setWorldMatDirtyRecursively(true);
  EXPECT_FLOAT_EQ(1, kept->getNodeToParentTransform().m[0]);
  EXPECT_EQ("a", removed->getAttachBone()->getName());
  kept->release();
  removed->release();
}

TEST_F(Sprite3DNodeTest, ScriptRemovalsLeaveNothingDangling) {
  // An attach node removed as a plain child is still the sprite's, and alive.
  Sprite3D* sprite = skinned();
  ASSERT_NE(sprite, nullptr);
  sprite->retain();
  AttachNode* b = sprite->getAttachNode("b");
  sprite->removeAllChildren();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(b, sprite->getAttachNode("b"));
  EXPECT_EQ("b", b->getAttachBone()->getName());
  sprite->release();

  // A mesh kept after its sprite no longer reports its visibility to it.
  Sprite3D* other = twoParts();
  ASSERT_NE(other, nullptr);
  Mesh* kept = other->getMesh();
  kept->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();
  kept->setVisible(false);
  kept->release();
}

}  // namespace
}  // namespace gx::test
