// Flat shadows: the records a model makes each visit, and the stencil pass that
// draws them (pixels on llvmpipe).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

#include "3d/Mesh.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinNode.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShadowRenderer.h"
#include "fx/SkinShadowable.h"
#include "fx/SkinSprite3DCache.h"
#include "renderer/RenderState.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"
#include "renderer/ImageFixtures.h"

namespace gx::test {
namespace {

// Follows a model's flat shadow from visit() to the pixels. A visit leaves records of mesh,
// matrices and offset in the shared SkinShadowRenderer, or in the shadow layer being visited, and
// renderer.render() draws and empties them. Some tests visit the model and inspect the records,
// while others build records by hand and pass them straight to drawShadows. The fixture fixes the
// global SkinSetting values first, because offsets and colours depend on them. A second fixture at
// the end draws whole SkinNode models to check the clip box.
class SkinShadowTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("m/skin", skin::binary(skin::model()));
    // Purging after the write makes FileUtils look the path up afresh, so loadModel finds the new
    // file.
    FileUtils::getInstance()->purgeCachedEntries();
    SkinSetting::setShadowEnabled(true);
    SkinSetting::setShadowParam1(0);
    SkinSetting::setShadowParam2(0);
    // Half-transparent black over white gives a middle grey that is easy to tell from no shadow
    // and from a doubled one.
    SkinSetting::setShadowColor(0, 0, 0, 0.5f);
    model = SkinShadowable::create();
    // The fixture keeps its own reference, given back in TearDown, so the model outlives any
    // clearing of the autorelease pool.
    model->retain();
    ASSERT_TRUE(model->loadModel("m"));
    model->setShadowEnabled(true);
    renderer.initGLView();
    glViewport(0, 0, 64, 64);
  }
  void TearDown() override {
    renderer.render();  // runs (and so empties) whatever shadow commands were queued
    model->release();
    SkinSprite3DCache::destroyInstance();
    // These settings are static and outlive the fixture, so they are put back for whatever test
    // runs next in the process.
    SkinSetting::setShadowEnabled(true);
    SkinSetting::setShadowParam1(160);
    SkinSetting::setShadowParam2(0.5f);
    SkinSetting::setShadowColor(0, 0, 0, 0.3f);
    Sprite3DTest::TearDown();
  }
  const std::vector<SkinShadowRecord>& records() { return SkinShadowRenderer::getInstance()->getRecords(); }
  // Draws `offsets` as shadows of the model's mesh, ground plane facing the screen.
  Rgba shadowPixel(const std::vector<Vec2>& offsets, int x, int y) {
    renderer.initGLView();
    // With an identity projection, world x and y from -1 to 1 span the 64 pixels, and pixel (32,
    // 32) is the centre.
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    glViewport(0, 0, 64, 64);
    glClearColor(1, 1, 1, 1);
    glClearStencil(0);
    // The stencil buffer is cleared along with the colour, since marks left by an earlier picture
    // could affect where the next shadow darkens.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Mat4 ground;
    // A quarter turn about X carries the ground's z axis to screen y: (0, 0, 1) becomes (0, 1, 0).
    // Without it the flattened shadow would be seen edge-on and cover no pixels.
    Mat4::createRotationX(static_cast<float>(-M_PI / 2), &ground);
    std::vector<SkinShadowRecord> list;
    for (const Vec2& offset : offsets) {
      SkinShadowRecord record;
      record.drawMatrix = ground;
      record.mesh = model->getMesh();
      record.offset = offset;
      list.push_back(record);
    }
    SkinShadowRenderer::drawShadows(list);
    return context.pixel(x, y);
  }

  // Compares the 16 elements with a small tolerance, because the two matrices may come from
  // different chains of float multiplications.
  static bool same(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 16; ++i)
      if (std::fabs(a.m[i] - b.m[i]) > 1e-5f) return false;
    return true;
  }

  SkinShadowable* model = nullptr;
};

TEST_F(SkinShadowTest, OverlappingShadowsDarkenOnce) {
  const Rgba background = shadowPixel({}, 32, 32);
  EXPECT_EQ((Rgba{255, 255, 255, 255}), background);
  const Rgba one = shadowPixel({Vec2(0, 0.5f)}, 32, 32);
  // Black at alpha 0.5 over white leaves 255 * 0.5 = 127.5. The tolerance of 2 takes up rounding.
  EXPECT_NEAR(128, one.r, 2);
  // The second shadow is moved sideways by 0.1, so both cover the centre. Blending twice would
  // give about 64 there, but the pixel must equal that of a single shadow.
  const Rgba two = shadowPixel({Vec2(0, 0.5f), Vec2(0.1f, 0.5f)}, 32, 32);
  EXPECT_EQ(one, two);
  // Row 4 is at about -0.86 in screen units. A quad from y -1 to 2 that leans 0.5 per unit of
  // height reaches from -0.5 to 1, so the row stays white.
  EXPECT_EQ(background, shadowPixel({Vec2(0, 0.5f)}, 32, 4));  // beyond the lean
}

TEST_F(SkinShadowTest, StencilAndDepthStateComeBack) {
  // These stencil settings all differ from the GL defaults, so a pass that merely reset the state
  // to defaults would fail the checks below.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_LEQUAL, 3, 0x0F);
  glStencilOp(GL_INCR, GL_DECR, GL_INVERT);
  glStencilMask(0xF0);
  glDepthMask(GL_TRUE);
  shadowPixel({Vec2(0, 0.5f)}, 32, 32);
  GLint value = 0;
  EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
  const struct {
    GLenum name;
    GLint want;
  } expected[] = {{GL_STENCIL_FUNC, GL_LEQUAL},       {GL_STENCIL_REF, 3},
                  {GL_STENCIL_VALUE_MASK, 0x0F},      {GL_STENCIL_FAIL, GL_INCR},
                  {GL_STENCIL_PASS_DEPTH_FAIL, GL_DECR}, {GL_STENCIL_PASS_DEPTH_PASS, GL_INVERT},
                  {GL_STENCIL_WRITEMASK, 0xF0}};
  for (const auto& e : expected) {
    glGetIntegerv(e.name, &value);
    EXPECT_EQ(e.want, value) << std::hex << e.name;
  }
  GLboolean depth = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth);
  EXPECT_EQ(GL_TRUE, depth);
  // The engine keeps its own copy of the depth write flag. It has to agree with GL, or a later
  // state change could be skipped as already done.
  EXPECT_TRUE(RenderState::StateBlock::getDefaultState()->getDepthWrite());
  // The opposite case: a stencil test that was off before the call must still be off afterwards,
  // here with an empty list.
  glDisable(GL_STENCIL_TEST);
  shadowPixel({}, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

TEST_F(SkinShadowTest, OffsetsFollowAngleLengthAndSwitch) {
  const struct {
    float angle, length;
    // A length of zero or less gives no offset, whatever the angle. Otherwise the values fit
    // length * (-sin, cos): for 160 degrees and 0.5 that is -0.5 * 0.342 = -0.171 and 0.5 * -0.940
    // = -0.470.
    Vec2 offset;
  } cases[] = {{30, 0, Vec2(0, 0)}, {30, -1, Vec2(0, 0)}, {160, 0.5f, Vec2(-0.171f, -0.470f)}};
  for (const auto& c : cases) {
    SkinSetting::setShadowParam1(c.angle);
    SkinSetting::setShadowParam2(c.length);
    model->visit(&renderer, Mat4::IDENTITY, 0);
    ASSERT_EQ(model->getMeshCount(), static_cast<ssize_t>(records().size()));
    EXPECT_NEAR(c.offset.x, records()[0].offset.x, 1e-3) << c.angle;
    EXPECT_NEAR(c.offset.y, records()[0].offset.y, 1e-3) << c.angle;
    EXPECT_EQ(model->getMesh(), records()[0].mesh);
    renderer.render();
    EXPECT_TRUE(records().empty());
  }
  // The global switch wins: the model's own switch is still on from SetUp, yet the visit adds no
  // record.
  SkinSetting::setShadowEnabled(false);
  model->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_TRUE(records().empty());
}

TEST_F(SkinShadowTest, RecordsOutsideALayerDrawOnceAFrame) {
  model->setVisible(false);  // invisible models still cast their shadow
  // Two visits in a frame give two records. Repeating the frame shows that none are carried over,
  // since leftovers would raise the count to 4 in the second round.
  for (int frame = 0; frame < 3; ++frame) {
    model->visit(&renderer, Mat4::IDENTITY, 0);
    model->visit(&renderer, Mat4::IDENTITY, 0);
    EXPECT_EQ(2u, records().size()) << frame;
    // Resetting the statistics makes the batch count below cover this render call alone.
    renderer.clearDrawStats();
    renderer.render();
    EXPECT_TRUE(records().empty()) << frame;
    EXPECT_GE(renderer.getDrawnBatches(), 4) << frame;  // two quads, two meshes
  }
}

TEST_F(SkinShadowTest, ALayerCollectsTheShadowsBelowIt) {
  SkinShadowLayer* layer = SkinShadowLayer::create();
  layer->retain();
  layer->addChild(model);
  layer->visit(&renderer, Mat4::IDENTITY, 0);
  // While the layer visits its children it is the current layer, so the model's record goes to it
  // and the shared list stays empty.
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(1u, layer->getRecords().size());
  // The current layer must be unset once the visit ends, otherwise models outside it would go on
  // recording into it.
  EXPECT_EQ(nullptr, SkinShadowRenderer::getInstance()->getCurrentLayer());
  renderer.render();
  EXPECT_TRUE(layer->getRecords().empty());
  layer->removeAllChildren();
  layer->release();
}

TEST_F(SkinShadowTest, ADestroyedShadowNodeLeavesTheModelsOwnMatrix) {
  Node* ground = Node::create();
  ground->retain();
  ground->setPosition(Vec2(5, 0));
  ground->setRotation(90);
  // With the angle of 0 from SetUp, a length of 1 gives the offset (0, 1). The node's 90 degrees
  // turn that into (-1, 0), which is the -1 checked below.
  SkinSetting::setShadowParam2(1);
  model->setShadowNode(ground);
  model->visit(&renderer, Mat4::IDENTITY, 0);
  ASSERT_EQ(1u, records().size());
  EXPECT_TRUE(same(ground->getNodeToWorldTransform(), records()[0].drawMatrix));
  EXPECT_NEAR(-1, records()[0].offset.x, 1e-4);  // the node's rotation turns the shadow
  renderer.render();

  // The autorelease pool still holds the reference from create(), so the node is destroyed when
  // the pool is cleared, not at this release.
  ground->release();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the last reference goes
  model->visit(&renderer, Mat4::IDENTITY, 0);
  ASSERT_EQ(1u, records().size());
  // The model does not keep its shadow node alive. Once the node is gone the getter returns null,
  // and the record uses the model's own transform with an identity preMatrix.
  EXPECT_EQ(nullptr, model->getShadowNode());
  EXPECT_TRUE(same(Mat4::IDENTITY, records()[0].preMatrix));
  EXPECT_TRUE(same(model->getModelViewTransform(), records()[0].drawMatrix));
}

// Needs neither the shadow settings nor the ready-made model of the other fixture. The animation
// cache is emptied as well, because this test loads an action.
class SkinClipBoxPixelTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
  }
  void TearDown() override {
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    Sprite3DTest::TearDown();
  }
};

TEST_F(SkinClipBoxPixelTest, ClipBoxHidesThePartOfTheModelInsideIt) {
  // The quad spans y -1..2 at z 0 (its arm stands at y 1), the box x -1..1, y 0..2,
  // z -1..1: the box's front face lies before the quad's upper part.
  dir.write("boxed/skin", skin::binary(skin::model()));
  dir.write("open/skin", skin::binary(skin::model("0.8", "PTS", "", "")));
  Bytes red;
  for (int i = 0; i < 4; ++i) red.insert(red.end(), {255, 0, 0, 255});
  const Bytes png = encodePNG(2, 2, 6, 8, red);
  for (const std::string folder : {"boxed", "open"}) {
    dir.write(folder + "/body.png", std::string(png.begin(), png.end()));
    dir.write(folder + "/still", skin::binary(skin::action(1.0, 0, 0)));  // holds the bind pose
  }
  FileUtils::getInstance()->purgeCachedEntries();
  Mat4 half;
  // Half size brings the quad's y range of -1..2 to -0.5..1, which fits the screen. Model y -0.5
  // then lands at -0.25, row 32 - 8 = 24, and y 1 at 0.5, row 32 + 16 = 48.
  Mat4::createScale(0.5f, 0.5f, 0.5f, &half);
  const Rgba background{0, 0, 255, 255}, body{255, 0, 0, 255};
  // Pixels of model points (0, -0.5) below the box and (0, 1) inside its outline.
  auto frame = [&](const std::string& name) {
    SkinNode* model = SkinNode::create();
    model->retain();
    model->setAction("still", 0);
    EXPECT_TRUE(model->setSource(name));
    renderer.initGLView();
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 1, 1);
    // glClear leaves the depth buffer alone while depth writes are masked off, so the mask is
    // opened first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The test is off before drawing so that the check at the end can tell whether the clip pass
    // switched it back.
    glDisable(GL_DEPTH_TEST);
    model->visit(&renderer, half, Node::FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    model->release();
    return std::make_pair(context.pixel(32, 24), context.pixel(32, 48));
  };

  // The control picture: without a clip box both pixels show the body, so the missing upper pixel
  // in the other picture is the box's doing.
  const auto open = frame("open");
  EXPECT_EQ(body, open.first);
  EXPECT_EQ(body, open.second);
  const auto boxed = frame("boxed");
  EXPECT_EQ(body, boxed.first);
  EXPECT_EQ(background, boxed.second);  // hidden, and the box wrote no colour
  // The clip pass leaves the depth test as it found it.
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

}  // namespace
}  // namespace gx::test
