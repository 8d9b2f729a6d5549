/*
 * Checks which GL calls result when render-state blocks are bound, using the log of the recording
 * GL. Binding a block first restores the settings that an earlier block changed and this one does
 * not ask for, then applies its own. The shared default block mirrors what GL was last told, so
 * the outcome of a bind depends on the binds before it. States linked by parent are bound from the
 * topmost ancestor down. Tests clear the call log between steps but keep the default block, which
 * is why the order of steps within a test matters.
 */
#include "GLFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Color.h"

namespace gx::test {
namespace {

using Block = RenderState::StateBlock;

class RenderStates : public RecordingGLTest {
 protected:
  // Blocks built here live until the fixture ends.
  Block* block() {
    Block* b = Block::create();
    // This reference belongs to the fixture and is given back in TearDown, so a test can use the
    // pointer without releasing it.
    b->retain();
    owned_.push_back(b);
    return b;
  }
  void TearDown() override {
    // Blocks go before the base fixture cleans up what they were used with.
    for (Block* b : owned_) b->release();
    RecordingGLTest::TearDown();
  }
  std::vector<Block*> owned_;
};

// Adds nothing to RenderState; it lets the tests build parent chains from plain states.
struct Material : RenderState {
  Material() = default;
};

TEST_F(RenderStates, DepthWriteBlockUndoesAnEarlierCullingBlock) {
  Block* culling = block();
  culling->setCullFace(true);
  culling->bind();
  ASSERT_EQ(gl.count("glEnable"), 1u);
  EXPECT_EQ(gl.callsTo("glEnable")[0].args[0], GL_CULL_FACE);

  gl.clear();
  Block* depthWrite = block();
  depthWrite->setDepthWrite(true);
  // The bit is set although true is also GL's own initial depth mask: it marks a wish, not a
  // difference from GL.
  EXPECT_EQ(depthWrite->getModifiedBits(), Block::RS_DEPTH_WRITE);
  depthWrite->bind();
  // The order matters: first the restore switches off culling, which this block does not ask for,
  // then the block's own setting is applied.
  ASSERT_EQ(gl.calls.size(), 2u);
  EXPECT_EQ(gl.calls[0].name, "glDisable");
  EXPECT_EQ(gl.calls[0].args[0], GL_CULL_FACE);
  EXPECT_EQ(gl.calls[1].name, "glDepthMask");
  EXPECT_EQ(gl.calls[1].args[0], GL_TRUE);

  // GL already has depth writes on: binding again changes nothing.
  gl.clear();
  depthWrite->bind();
  EXPECT_TRUE(gl.calls.empty());
  auto* defaults = Block::getDefaultState();
  EXPECT_FALSE(defaults->getCullFace());
  // The culling bit left the default block with the restore, so a later bind will not try to undo
  // culling again.
  EXPECT_EQ(defaults->getModifiedBits(), Block::RS_DEPTH_WRITE);
}

TEST_F(RenderStates, RestoringABlendFunctionGoesThroughTheCache) {
  Block* additive = block();
  additive->setBlendFunc(BlendFunc{GL_ONE, GL_ONE});
  additive->bind();
  EXPECT_EQ(gl.count("glBlendFunc"), 1u);

  gl.clear();
  // A fresh block has no bits set, so binding it is a pure restore.
  block()->bind();
  // (ONE, ZERO) through the cache switches blending off and records it.
  EXPECT_EQ(gl.count("glBlendFunc"), 0u);
  EXPECT_EQ(gl.count("glDisable"), 1u);
  auto* defaults = Block::getDefaultState();
  EXPECT_EQ(defaults->getBlendSrc(), GL_ONE);
  EXPECT_EQ(defaults->getBlendDst(), GL_ZERO);
  EXPECT_FALSE(defaults->getBlend());
  // RS_BLEND marks blending as switched off, since a block starts with blending on. The function
  // bit is gone because (ONE, ZERO) is the default function.
  EXPECT_EQ(defaults->getModifiedBits(), Block::RS_BLEND);
}

TEST_F(RenderStates, SetBlendFuncOneZeroClearsItsBit) {
  Block* b = block();
  b->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
  EXPECT_EQ(b->getModifiedBits(), Block::RS_BLEND_FUNC);
  // Setting the default pair removes the bit instead of storing an explicit wish for it, so the
  // block no longer asks for a blend function.
  b->setBlendFunc(BlendFunc{GL_ONE, GL_ZERO});
  EXPECT_EQ(b->getModifiedBits(), 0);
}

TEST_F(RenderStates, MaterialFileKeys) {
  // One row sets a single key from text, then gives the modified bits and the value expected from
  // the getter.
  struct Case {
    const char* key;
    const char* value;
    int64_t bits;
    GLenum (*read)(Block*);
    GLenum expected;
  };
  // Getters that return bool are widened to GLenum so that one function pointer type fits every
  // row. The lambdas capture nothing, which is what lets them convert to it.
  auto blend = [](Block* b) -> GLenum { return b->getBlend(); };
  auto src = [](Block* b) { return b->getBlendSrc(); };
  auto dst = [](Block* b) { return b->getBlendDst(); };
  auto cull = [](Block* b) -> GLenum { return b->getCullFace(); };
  auto side = [](Block* b) { return b->getCullFaceSide(); };
  auto front = [](Block* b) { return b->getFrontFace(); };
  auto depthTest = [](Block* b) -> GLenum { return b->getDepthTest(); };
  auto depthWrite = [](Block* b) -> GLenum { return b->getDepthWrite(); };
  auto func = [](Block* b) { return b->getDepthFunction(); };
  // Enum words match in either case, and an unknown word falls back to a fixed value. The bit then
  // depends on whether that value is the default: a bad blendSrc gives ONE, the default source,
  // and clears the bit, while a bad blendDst gives ONE where the default is ZERO, and sets it.
  const Case cases[] = {
      {"blend", "true", 0, blend, 1},
      {"blend", "TRUE", Block::RS_BLEND, blend, 0},  // compared exactly
      {"blendSrc", "src_alpha", Block::RS_BLEND_FUNC, src, GL_SRC_ALPHA},
      {"blendSrc", "bogus", 0, src, GL_ONE},
      {"blendDst", "ONE_MINUS_SRC_ALPHA", Block::RS_BLEND_FUNC, dst, GL_ONE_MINUS_SRC_ALPHA},
      {"blendDst", "bogus", Block::RS_BLEND_FUNC, dst, GL_ONE},
      {"cullFace", "true", Block::RS_CULL_FACE, cull, 1},
      {"cullFaceSide", "front_and_back", Block::RS_CULL_FACE_SIDE, side, GL_FRONT_AND_BACK},
      {"cullFaceSide", "sideways", 0, side, GL_BACK},
      {"frontFace", "cw", Block::RS_FRONT_FACE, front, GL_CW},
      {"frontFace", "??", 0, front, GL_CCW},
      {"depthTest", "false", Block::RS_DEPTH_TEST, depthTest, 0},
      {"depthWrite", "true", Block::RS_DEPTH_WRITE, depthWrite, 1},
      {"depthFunc", "lequal", Block::RS_DEPTH_FUNC, func, GL_LEQUAL},
      {"depthFunc", "ALWAYS", Block::RS_DEPTH_FUNC, func, GL_ALWAYS},
      {"depthFunc", "sometimes", 0, func, GL_LESS},
      {"colourWrite", "true", 0, blend, 1},  // unknown keys change nothing
  };
  for (const Case& c : cases) {
    // A new block for each row keeps the bits of one key out of the next check.
    Block* b = block();
    b->setState(c.key, c.value);
    EXPECT_EQ(c.read(b), c.expected) << c.key << "=" << c.value;
    EXPECT_EQ(b->getModifiedBits(), c.bits) << c.key << "=" << c.value;
  }
}

TEST_F(RenderStates, BindingAPassAppliesItsAncestorsTopDown) {
  auto* material = new Material();
  auto* pass = new Material();
  pass->setParent(material);
  // Passing in the previous answer steps one state down: nullptr gives the material, the material
  // gives the pass, and the pass gives nullptr, which ends a top-down walk.
  EXPECT_EQ(pass->getTopmost(nullptr), material);
  EXPECT_EQ(pass->getTopmost(material), pass);
  EXPECT_EQ(pass->getTopmost(pass), nullptr);

  material->getStateBlock()->setDepthFunction(GL_LEQUAL);
  pass->getStateBlock()->setDepthFunction(GL_ALWAYS);
  pass->getStateBlock()->setCullFace(true);
  pass->bind(nullptr);
  auto funcs = gl.callsTo("glDepthFunc");
  // Both wishes reach GL, the material's LEQUAL first. The pass wins by being applied last, not by
  // a merge beforehand.
  ASSERT_EQ(funcs.size(), 2u);
  EXPECT_EQ(funcs[0].args[0], GL_LEQUAL);
  EXPECT_EQ(funcs[1].args[0], GL_ALWAYS);
  EXPECT_EQ(gl.count("glEnable"), 1u);

  // A state with only the material's wishes turns the pass's culling off again.
  gl.clear();
  material->bind(nullptr);
  EXPECT_EQ(gl.count("glDisable"), 1u);
  // The function goes straight from ALWAYS to LEQUAL. The material asks for a depth function
  // itself, so there is no restore to the default in between.
  EXPECT_EQ(gl.count("glDepthFunc"), 1u);
  pass->release();
  material->release();
}

// A parent that would make a state its own ancestor is refused: the walks up the
// chain (getTopmost, bind) would never end.
TEST_F(RenderStates, AParentClosingALoopIsRefused) {
  auto* a = new Material();
  auto* b = new Material();
  auto* c = new Material();
  b->setParent(a);
  c->setParent(b);
  // The chain is c under b under a, so this would make a its own ancestor through two links. The
  // next line tries the shortest loop, a state as its own parent.
  a->setParent(c);
  a->setParent(a);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(c->getTopmost(nullptr), a);
  // Has no expectation of its own: returning at all shows that the walk up the chain ends.
  c->bind(nullptr);
  // Moving a state elsewhere stays allowed.
  c->setParent(a);
  EXPECT_EQ(c->getParent(), a);
  c->release();
  b->release();
  a->release();
}

}  // namespace
}  // namespace gx::test
