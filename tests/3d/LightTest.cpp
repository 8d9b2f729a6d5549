// Light nodes: rotation from a direction, spot cosines and the scene's light list.
#include <gtest/gtest.h>

#include <cmath>

#include "3d/BaseLight.h"
#include "scene/Scene.h"
#include "scene/SceneTestSupport.h"

namespace gx::test {
namespace {

// Checks light nodes in two ways: the values they give back after create, and their presence in a
// scene's light list as they enter and exit. Directions are compared with a tolerance, because
// they pass through a rotation and trigonometry on the way.
class LightTest : public SceneTest {};

void expectNear(const Vec3& want, const Vec3& got) {
  EXPECT_NEAR(want.x, got.x, 1e-5f);
  EXPECT_NEAR(want.y, got.y, 1e-5f);
  EXPECT_NEAR(want.z, got.z, 1e-5f);
}

TEST_F(LightTest, DirectionsReadBackNormalised) {
  const Vec3 directions[] = {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, -2, 0), Vec3(1, 1, -1),
                             Vec3(-3, 0.5f, 2)};
  for (const Vec3& d : directions) {
    DirectionLight* light = DirectionLight::create(d, Color3B(10, 20, 30));
    // Inputs such as (0, -2, 0) are not of unit length, but the light gives back a unit vector, so
    // the expected value is normalised first.
    Vec3 unit = d;
    unit.normalize();
    SCOPED_TRACE(::testing::Message() << d.x << "," << d.y << "," << d.z);
    expectNear(unit, light->getDirection());
    expectNear(unit, light->getDirectionInWorld());
    EXPECT_EQ(0, light->getLightType());
  }
  // An unrotated light points along -z, hence the zero rotation.
  DirectionLight* ahead = DirectionLight::create(Vec3(0, 0, -1), Color3B(1, 2, 3));
  expectNear(Vec3(0, 0, 0), ahead->getRotation3D());
  EXPECT_EQ(Color3B(1, 2, 3), ahead->getDisplayedColor());
  EXPECT_EQ(1, ahead->getLightFlag());
  EXPECT_EQ(1.0f, ahead->getIntensity());

  SpotLight* spot = SpotLight::create(Vec3(0, -1, 0), Vec3(1, 2, 3), Color3B(255, 255, 255), 0.0f,
                                      0.5f, 10.0f);
  EXPECT_EQ(1.0f, spot->getCosInnerAngle());
  EXPECT_EQ(std::cos(0.5f), spot->getCosOuterAngle());
  expectNear(Vec3(0, -1, 0), spot->getDirection());
  EXPECT_EQ(Vec3(1, 2, 3), spot->getPosition3D());
  EXPECT_EQ(10.0f, spot->getRange());
  EXPECT_EQ(2, spot->getLightType());
  EXPECT_EQ(1, PointLight::create(Vec3(), Color3B(), 0.0f)->getLightType());
  EXPECT_EQ(3, AmbientLight::create(Color3B())->getLightType());
}

TEST_F(LightTest, SceneListFollowsEnterAndExit) {
  Scene* scene = Scene::create();
  PointLight* light = PointLight::create(Vec3(), Color3B(255, 0, 0), 5.0f);
  Node* holder = Node::create();
  // The light is a grandchild of the scene, so it must find the scene through its holder.
  holder->addChild(light);
  scene->addChild(holder);
  // Not running yet: never entered, so not listed.
  EXPECT_TRUE(scene->getLights().empty());

  scene->onEnter();
  ASSERT_EQ(1u, scene->getLights().size());
  EXPECT_EQ(light, scene->getLights()[0]);
  // Calling onExit and onEnter directly leaves the light a child of holder, so the list is seen to
  // follow these calls and not the parent link.
  light->onExit();
  EXPECT_TRUE(scene->getLights().empty());
  light->onEnter();
  light->onEnter();  // a second enter does not list it twice
  EXPECT_EQ(1u, scene->getLights().size());
  holder->removeChild(light);
  EXPECT_TRUE(scene->getLights().empty());
  scene->onExit();
}

}  // namespace
}  // namespace gx::test
