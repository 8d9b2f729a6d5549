// The camera that flies along the "Camera" and "Target" bones of an animation file:
// sampling, snapping and blending between samples, stopping, and unusable files.
#include <gtest/gtest.h>

#include <string>

#include "fx/AnimCamera.h"

#include "3d/Sprite3DFixture.h"

namespace gx::test {
namespace {

class AnimCameraTest : public Sprite3DTest {
 protected:
  // "Camera" runs along x from 0 to 60 over the animation; "Target" stays ahead of it.
  std::string path(const std::string& name, const std::string& length, bool withTarget = true) {
    std::string bones = R"({"boneId": "Camera", "keyframes": [
        {"keytime": 0, "translation": [0,0,0]}, {"keytime": 1, "translation": [60,0,0]}]})";
    if (withTarget) {
      bones += R"(, {"boneId": "Target", "keyframes": [
          {"keytime": 0, "translation": [0,0,-10]}, {"keytime": 1, "translation": [60,0,-10]}]})";
    }
    return writeBinary(name, R"({"version": "0.8", "animations": [{"id": "fly", "length": )" + length +
                                 R"(, "bones": [)" + bones + "]}]}");
  }
};

TEST_F(AnimCameraTest, SamplesSnapsBlendsAndStopsBeforeThePathEnds) {
  AnimCamera* camera = AnimCamera::create();
  ASSERT_NE(camera, nullptr);
  camera->setAction(path("fly.g3b", "2"));
  ASSERT_TRUE(camera->isPlaying());
  EXPECT_EQ(camera->getSampleCount(), 60u);

  camera->update(3.05f / 30);  // at the start: sample 0
  EXPECT_NEAR(camera->getPosition3D().x, 0, 1e-4);
  camera->update(0.45f / 30);  // w = 3.05 snaps to sample 3
  EXPECT_NEAR(camera->getPosition3D().x, 3, 1e-3);
  camera->update(56.1f / 30);  // w = 3.5: halfway between samples 3 and 4
  EXPECT_NEAR(camera->getPosition3D().x, 3.5, 1e-3);
  EXPECT_NEAR(camera->getPosition3D().y, 0, 1e-4);
  EXPECT_TRUE(camera->isPlaying());
  camera->update(0);  // w = 59.6 would need sample 60: stops on the last pose
  EXPECT_FALSE(camera->isPlaying());
  EXPECT_NEAR(camera->getPosition3D().x, 3.5, 1e-3);
  camera->update(1);
  EXPECT_NEAR(camera->getPosition3D().x, 3.5, 1e-3);

  camera->setAction(path("fly.g3b", "2"));  // a new action restarts
  EXPECT_TRUE(camera->isPlaying());
  EXPECT_EQ(camera->getSampleCount(), 60u);
}

TEST_F(AnimCameraTest, UnusablePathsLeaveTheCameraIdle) {
  AnimCamera* camera = AnimCamera::create();
  camera->setAction(path("lone.g3b", "2", false));
  EXPECT_FALSE(camera->isPlaying());
  EXPECT_EQ(camera->getSampleCount(), 0u);
  camera->setAction("missing.g3b");
  EXPECT_FALSE(camera->isPlaying());
  for (const char* length : {"0", "-1", "1e30", "601"}) {
    camera->setAction(path(std::string("len") + length + ".g3b", length));
    EXPECT_FALSE(camera->isPlaying()) << length;
    EXPECT_EQ(camera->getSampleCount(), 0u) << length;
  }
  camera->setAction(path("ten.g3b", "600"));  // ten minutes is still played
  EXPECT_TRUE(camera->isPlaying());
  EXPECT_EQ(camera->getSampleCount(), AnimCamera::kMaxSamples);
}

}  // namespace
}  // namespace gx::test
