/*
 * Checks that the GL state cache passes a call on when it changes something and swallows it when
 * it repeats the known state. Each test sets a state, counts the recorded calls, then repeats or
 * invalidates and counts again. The cache shares its blend state with the default render-state
 * block, so both have to agree after a blend change.
 */
#include "GLFixture.h"

namespace gx::test {
namespace {

using StateCache = RecordingGLTest;

TEST_F(StateCache, TextureOnAUnitReachesGLOnlyWhenItChanges) {
  GL::bindTexture2DN(3, 5);
  GL::bindTexture2DN(3, 5);
  EXPECT_EQ(gl.count("glActiveTexture"), 1u);
  ASSERT_EQ(gl.count("glBindTexture"), 1u);
  EXPECT_EQ(gl.callsTo("glActiveTexture")[0].args[0], GL_TEXTURE3);
  EXPECT_EQ(gl.callsTo("glBindTexture")[0].args, (std::vector<double>{GL_TEXTURE_2D, 5}));

  // After invalidation the bind reaches GL again; the active unit is still known.
  GL::invalidateStateCache();
  gl.clear();
  GL::bindTexture2DN(3, 5);
  EXPECT_EQ(gl.count("glBindTexture"), 1u);
  EXPECT_EQ(gl.count("glActiveTexture"), 0u);
}

// GL may hand a deleted name out again. An entry left on a unit would then make the bind of the
// new texture look redundant and skip it.
TEST_F(StateCache, DeletingATextureForgetsItOnEveryUnit) {
  GL::bindTexture2DN(0, 7);
  GL::bindTexture2DN(2, 7);
  GL::bindTexture2DN(1, 8);
  GL::deleteTexture(7);
  EXPECT_EQ(GL::boundTexture(0), GL::kInvalid);
  EXPECT_EQ(GL::boundTexture(2), GL::kInvalid);
  EXPECT_EQ(GL::boundTexture(1), 8u);
  gl.clear();
  GL::bindTexture2DN(0, 7);
  GL::bindTexture2DN(2, 7);
  GL::bindTexture2DN(1, 8);
  // Units 0 and 2 were emptied and bind again; unit 1 still holds 8, so its bind is swallowed.
  EXPECT_EQ(gl.count("glBindTexture"), 2u);
}

TEST_F(StateCache, BlendOneZeroDisablesBlending) {
  GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(gl.count("glEnable"), 1u);
  EXPECT_EQ(gl.count("glBlendFunc"), 1u);
  EXPECT_TRUE(RenderState::StateBlock::getDefaultState()->getBlend());

  gl.clear();
  GL::blendFunc(GL_ONE, GL_ZERO);
  // Source times one plus destination times zero is plain overwriting, so switching blending off
  // gives the same picture without setting a function.
  EXPECT_EQ(gl.count("glBlendFunc"), 0u);
  ASSERT_EQ(gl.count("glDisable"), 1u);
  EXPECT_EQ(gl.callsTo("glDisable")[0].args[0], GL_BLEND);
  auto* defaults = RenderState::StateBlock::getDefaultState();
  EXPECT_FALSE(defaults->getBlend());
  EXPECT_TRUE(defaults->getModifiedBits() & RenderState::StateBlock::RS_BLEND);

  gl.clear();
  GL::blendFunc(GL_ONE, GL_ZERO);
  EXPECT_TRUE(gl.calls.empty());
}

TEST_F(StateCache, ProgramAndAttributesReachGLOnlyOnChange) {
  GL::useProgram(4);
  GL::useProgram(4);
  EXPECT_EQ(gl.count("glUseProgram"), 1u);
  // Deleting the current program empties the entry.
  GL::deleteProgram(4);
  GL::useProgram(4);
  EXPECT_EQ(gl.count("glUseProgram"), 2u);

  gl.clear();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  EXPECT_EQ(gl.count("glEnableVertexAttribArray"), 3u);
  // Position and texture coordinate are already enabled, so the sole change is to disable the
  // colour array at location 1.
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  EXPECT_EQ(gl.count("glEnableVertexAttribArray"), 3u);
  ASSERT_EQ(gl.count("glDisableVertexAttribArray"), 1u);
  EXPECT_EQ(gl.callsTo("glDisableVertexAttribArray")[0].args[0], 1);
}

TEST_F(StateCache, InvalidationResetsTheMatrixStacks) {
  // The hook below is a lambda without captures, so the counter must be static to be reachable
  // from it.
  static int resets;
  resets = 0;  // the test may run more than once in a process
  GL::setMatrixStackReset([] { ++resets; });
  GL::invalidateStateCache();
  // Unhooks the lambda so that invalidations in later tests do not run it.
  GL::setMatrixStackReset(nullptr);
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace gx::test
