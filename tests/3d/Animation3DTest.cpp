// Skeletal animation data: the process-wide animation cache and curve evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"

#include "ModelFixture.h"

namespace gx::test {
namespace {

// Checks skeletal animation from two sides. The fixture's tests write a small binary model into a
// temporary folder, load it through Animation3D::create and look at what the cache holds, while
// the AnimationCurveTest cases build curves straight from arrays and compare evaluated values. The
// cache is process-wide and curves and animations are left to the autorelease pool, so both are
// emptied after use to keep one test from seeing another's objects. The fixture does this in
// TearDown; the plain curve tests clear the pool themselves.
class Animation3DTest : public ModelFileTest {
 protected:
  void TearDown() override {
    Animation3DCache::destroyInstance();
    PoolManager::getInstance()->getCurrentPool()->clear();
    ModelFileTest::TearDown();
  }
  // Bone "b" moves and turns; bone "r" only turns.
  std::string animationFile(const std::string& name, const std::string& id) {
    // The id is spliced between two raw literals, so it must be valid inside a JSON string. Bone
    // "r" has no scale or translation in its only key, which leaves those key lists empty.
    return writeBinary(name, R"({"version": "0.6", "animations": [{"id": ")" + id + R"(", "length": 2, "bones": [
        {"boneId": "b", "keyframes": [
          {"keytime": 0, "rotation": [0,0,0,1], "scale": [1,1,1], "translation": [0,0,0]},
          {"keytime": 1, "rotation": [0,0,1,0], "scale": [2,2,2], "translation": [4,0,0]}]},
        {"boneId": "r", "keyframes": [{"keytime": 0, "rotation": [0,0,0,1]}]}]}]})");
  }
};

TEST_F(Animation3DTest, OneAnimationPerFullPathAndName) {
  const std::string path = animationFile("walk.g3b", "walk");
  Animation3D* walk = Animation3D::create(path, "walk");
  ASSERT_NE(walk, nullptr);
  // With the folder on the search path, the bare file name resolves to the same full path as
  // before.
  FileUtils::getInstance()->addSearchPath(dir.path());
  // Pointer equality shows that the lookup goes by the resolved path; keying on the text passed in
  // would give a second object.
  EXPECT_EQ(walk, Animation3D::create("walk.g3b", "walk"));
  EXPECT_EQ(walk, Animation3DCache::getInstance()->getAnimation(path + "#walk"));
  EXPECT_FLOAT_EQ(2, walk->getDuration());

  Animation3D::Curve* moving = walk->getBoneCurveByName("b");
  ASSERT_NE(moving, nullptr);
  ASSERT_NE(moving->translateCurve, nullptr);
  float out[4];
  // Curves take key time, not seconds: x runs from 0 at key 0 to 4 at key 1, so 0.5 gives 2,
  // although the animation lasts 2 seconds.
  moving->translateCurve->evaluate(0.5f, out, EvaluateType::INT_LINEAR);
  EXPECT_FLOAT_EQ(2, out[0]);
  Animation3D::Curve* turning = walk->getBoneCurveByName("r");
  ASSERT_NE(turning, nullptr);
  EXPECT_EQ(nullptr, turning->translateCurve) << "an empty key list leaves a null curve";
  EXPECT_NE(nullptr, turning->rotCurve);
  EXPECT_EQ(nullptr, walk->getBoneCurveByName("nobody"));

  // The file exists but holds no "run". The result is null, and the next check makes sure the
  // failed load left no entry in the cache.
  EXPECT_EQ(nullptr, Animation3D::create(path, "run"));
  EXPECT_EQ(nullptr, Animation3DCache::getInstance()->getAnimation(path + "#run"));
  EXPECT_EQ(nullptr, Animation3D::create(dir.path() + "missing.g3b", "walk"));
}

TEST_F(Animation3DTest, EmptyNameKeysThePathAndHash) {
  const std::string path = animationFile("plain.g3b", "");
  Animation3D* plain = Animation3D::create(path);
  ASSERT_NE(plain, nullptr);
  // The separator stays in the key even when no name follows it, so a lookup by the bare path
  // would use a different key.
  EXPECT_EQ(plain, Animation3DCache::getInstance()->getAnimation(path + "#"));
}

TEST(AnimationCurveTest, EvaluationTable) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Slerp halfway between two perpendicular quaternions weighs each by sin 45 / sin 90, about
  // 0.7071, and keeps unit length. The linear case expects plain 0.5 and 0.5.
  const float h = std::sqrt(0.5f);
  struct Case {
    const char* name;
    std::vector<float> times;
    float t;
    EvaluateType mode;
    std::vector<float> want;
  };
  // Keys: (0, 0, 0, 1), (0, 0, 1, 0), (1, 0, 0, 0) at the given times.
  const std::vector<float> three = {0.2f, 0.6f, 1.0f};
  // With keys at 0.2 and 0.6, time 0.4 is the midpoint and nearest still picks the earlier key;
  // 0.41 is past it and picks the later. In the descending rows, 0.7 is both below the first key
  // (1.0) and above the last (0.0), and the first key's value is expected, so the lower bound
  // wins. At 1.5 only the upper bound applies. NaN also ends on the first key.
  const Case cases[] = {
      {"one key before", {0.3f}, -1.0f, EvaluateType::INT_LINEAR, {0, 0, 0, 1}},
      {"one key after", {0.3f}, 9.0f, EvaluateType::INT_QUAT_SLERP, {0, 0, 0, 1}},
      {"before the first", three, 0.1f, EvaluateType::INT_LINEAR, {0, 0, 0, 1}},
      {"after the last", three, 1.5f, EvaluateType::INT_LINEAR, {1, 0, 0, 0}},
      {"on an inner key", three, 0.6f, EvaluateType::INT_LINEAR, {0, 0, 1, 0}},
      {"nearest at one half", three, 0.4f, EvaluateType::INT_NEAR, {0, 0, 0, 1}},
      {"nearest past one half", three, 0.41f, EvaluateType::INT_NEAR, {0, 0, 1, 0}},
      {"linear halfway", three, 0.4f, EvaluateType::INT_LINEAR, {0, 0, 0.5f, 0.5f}},
      {"slerp halfway", three, 0.4f, EvaluateType::INT_QUAT_SLERP, {0, 0, h, h}},
      {"NaN time", three, nan, EvaluateType::INT_LINEAR, {0, 0, 0, 1}},
      {"descending keys inside", {1.0f, 0.5f, 0.0f}, 0.7f, EvaluateType::INT_LINEAR, {0, 0, 0, 1}},
      {"descending keys past", {1.0f, 0.5f, 0.0f}, 1.5f, EvaluateType::INT_LINEAR, {1, 0, 0, 0}},
  };
  // Shared by every row: a curve reads four floats per time, so a row with one time uses just the
  // first four, and no row may have more than three times.
  const float values[] = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationCurve<4>* curve =
        AnimationCurve<4>::create(c.times.data(), values, static_cast<int>(c.times.size()));
    ASSERT_NE(curve, nullptr);
    // No row expects -7, so a component that evaluate leaves unwritten fails the comparison.
    float out[4] = {-7, -7, -7, -7};
    curve->evaluate(c.t, out, c.mode);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.want[i], out[i], 1e-6) << i;
  }
  // There is no fixture here to drain the pool, so the curves made in the loop are let go at this
  // point.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(AnimationCurveTest, UserFunctionAndThreeComponents) {
  const float times[] = {0, 1};
  const float values[] = {0, 0, 0, 3, 6, 9};
  AnimationCurve<3>* curve = AnimationCurve<3>::create(times, values, 2);
  float out[3] = {-1, -1, -1};
  // Choosing the user mode before a function is set must be harmless: the buffer keeps its -1.
  curve->evaluate(0.5f, out, EvaluateType::INT_USER_FUNCTION);
  EXPECT_EQ(-1, out[0]) << "no function: nothing written";
  // The function receives the time and the raw output buffer and writes just the first component:
  // 0.5 * 10 gives 5.
  curve->setEvaluateFun([](float t, float* dst) { dst[0] = t * 10; });
  curve->evaluate(0.5f, out, EvaluateType::INT_USER_FUNCTION);
  EXPECT_EQ(5, out[0]);
  // Linear mode ignores the function that is still set. The second component runs from 0 to 6, so
  // a third of the way gives 2.
  curve->evaluate(1.0f / 3, out, EvaluateType::INT_LINEAR);
  EXPECT_NEAR(2, out[1], 1e-6);
  // Zero keys give a null curve, not an empty one, so callers must check the result.
  EXPECT_EQ(nullptr, AnimationCurve<3>::create(times, values, 0));
  PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace
}  // namespace gx::test
