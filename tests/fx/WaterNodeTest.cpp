// The water node: flow scrolling per visited frame, the quad's corners, its colour
// uniform, culling around the draw, and drawing before any texture is set.
#include <gtest/gtest.h>

#include "base/Director.h"
#include "fx/WaterNode.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "scene/SceneTestSupport.h"
#include "support/RecordingGL.h"

namespace gx::test {
namespace {

// Reports face culling as on.
class CullingGL : public RecordingGL {
 public:
  // Logs the query like the other GL calls, but answers true only for GL_CULL_FACE while cullOn is
  // set; with the flag left false, culling reads as off.
  GLboolean isEnabled(GLenum cap) override {
    calls.push_back({"glIsEnabled", args(cap)});
    return cap == GL_CULL_FACE && cullOn ? GL_TRUE : GL_FALSE;
  }
  bool cullOn = false;
};

class WaterNodeTest : public SceneTest {
 protected:
  void SetUp() override {
    // The three locations differ so that a recorded upload can be told apart by its first
    // argument; colorUniform() looks for 7.
    gl.uniformLocations["u_color"] = 7;
    gl.uniformLocations["u_flowOffset"] = 8;
    gl.uniformLocations["u_gatherRate"] = 9;
    GL::invalidateStateCache();
    SceneTest::SetUp();
    renderer.initGLView();
  }
  void TearDown() override {
    SceneTest::TearDown();
    GL::invalidateStateCache();
  }
  void frame(WaterNode* node) {
    // Emptying the log first leaves in it only what this one draw and render issue.
    gl.clear();
    node->draw(&renderer, Mat4(), 0);
    renderer.render();
  }
  // Gives the components of the first glUniform4f sent to location 7, without the location itself.
  // With no such call the result is empty, so callers check the size before indexing.
  std::vector<double> colorUniform() const {
    for (const GLCall& call : gl.callsTo("glUniform4f")) {
      if (!call.args.empty() && call.args[0] == 7) return {call.args.begin() + 1, call.args.end()};
    }
    return {};
  }

  CullingGL gl;
  Renderer renderer;
};

TEST_F(WaterNodeTest, FlowAdvancesPerVisitedFrameAndWraps) {
  director()->mainLoop(0.1f);  // a frame of 0.1 s (it empties the autorelease pool)
  ASSERT_FLOAT_EQ(director()->getDeltaTime(), 0.1f);
  WaterNode* water = WaterNode::create();
  ASSERT_NE(water, nullptr);
  EXPECT_FLOAT_EQ(water->getSpeed(), 0.1f);
  water->visit(&renderer, Mat4(), 0);
  EXPECT_NEAR(water->getFlowOffset(), 0.01, 1e-6);
  water->setSpeed(5.f);  // 0.5 a frame
  water->visit(&renderer, Mat4(), 0);
  EXPECT_NEAR(water->getFlowOffset(), 0.51, 1e-5);
  water->visit(&renderer, Mat4(), 0);  // 1.01 is past 1: brought back
  EXPECT_NEAR(water->getFlowOffset(), 0.01, 1e-5);
  renderer.clean();
}

TEST_F(WaterNodeTest, SizeGivesTheFourCorners) {
  WaterNode* water = WaterNode::create();
  water->setWaterSize(Size(10, 5));
  // The corners are x, y, z triples on the plane y = 0. The size acts as half extents: Size(10, 5)
  // spans -10..10 in x and -5..5 in z. Their order suits a four-vertex triangle strip.
  const float expected[12] = {-10, 0, -5, 10, 0, -5, -10, 0, 5, 10, 0, 5};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(water->getVertices()[i], expected[i]) << i;
}

TEST_F(WaterNodeTest, ColourIsPremultipliedByOpacity) {
  struct Case {
    Color3B colour;
    uint8_t opacity;
    std::vector<double> expected;
  } cases[] = {{Color3B(255, 255, 255), 128, {0.502, 0.502, 0.502, 0.502}},
               {Color3B(255, 0, 0), 255, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    WaterNode* water = WaterNode::create();
    water->setColor(c.colour);
    water->setOpacity(c.opacity);
    frame(water);
    const std::vector<double> got = colorUniform();
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-3) << i;
  }
}

TEST_F(WaterNodeTest, DrawsBothFacesAndRestoresCullingWithoutTextures) {
  WaterNode* water = WaterNode::create();
  water->setWaterSize(Size(1, 1));
  ASSERT_EQ(water->getNormalTexture(), nullptr);
  ASSERT_EQ(water->getReflectTexture(), nullptr);
  gl.cullOn = true;
  frame(water);
  const auto& calls = gl.calls;
  // An index of -1 means the call was not seen. The scan keeps the last disable before the first
  // draw and the first enable after it, so a later disable cannot pass for the one the draw needs.
  int draw = -1, disable = -1, enable = -1;
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (calls[i].name == "glDrawArrays") draw = i;
    if (calls[i].name == "glDisable" && calls[i].args[0] == GL_CULL_FACE && draw < 0) disable = i;
    if (calls[i].name == "glEnable" && calls[i].args[0] == GL_CULL_FACE && draw >= 0 && enable < 0) enable = i;
  }
  ASSERT_GE(draw, 0);
  // Checked apart from the order, since a missing disable, -1, would also count as less than draw.
  EXPECT_GE(disable, 0);
  EXPECT_LT(disable, draw);
  EXPECT_GT(enable, draw);
  EXPECT_EQ(gl.callsTo("glDrawArrays")[0].args, (std::vector<double>{GL_TRIANGLE_STRIP, 0, 4}));
}

}  // namespace
}  // namespace gx::test
