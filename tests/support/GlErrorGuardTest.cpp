/*
 * Provokes GL errors on purpose and checks where the guard sends them: to the running test as a
 * failure, to the innermost expectation scope, or to one scope shared by two contexts.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/GlErrorGuard.h"
#include "support/HeadlessGL.h"

namespace gx::test {
namespace {

constexpr GLenum kNoSuchCapability = 0x1234;

TEST(GlErrorGuard, AnErrorFailsTheTestThatCausedItAndNamesTheCall) {
  HeadlessGL context(4, 4);
  ASSERT_TRUE(context.ok()) << context.error();
  // This needs the callback to run synchronously, because the macro catches failures raised while
  // its statement executes, on this thread.
  EXPECT_NONFATAL_FAILURE(glEnable(kNoSuchCapability), "GL_INVALID_ENUM in glEnable");
}

TEST(GlErrorGuard, ExpectedErrorsAreCountedNotReported) {
  HeadlessGL context(4, 4);
  ASSERT_TRUE(context.ok()) << context.error();
  ExpectedGlErrors outer;
  {
    ExpectedGlErrors inner;
    glEnable(kNoSuchCapability);
    glUniform1f(0, 1.0f);  // no program in use
    EXPECT_EQ(inner.count(), 2);
    EXPECT_NE(inner.last().find("glUniform"), std::string::npos) << inner.last();
  }
  EXPECT_EQ(outer.count(), 0);
  glDisable(kNoSuchCapability);
  EXPECT_EQ(outer.count(), 1);
  // The debug callback does not clear GL's own error flags, so they are drained here.
  while (glGetError() != GL_NO_ERROR) {
  }
}

TEST(GlErrorGuard, EveryContextMadeCurrentIsGuarded) {
  HeadlessGL first(4, 4), second(4, 4);
  ASSERT_TRUE(first.ok() && second.ok());
  ExpectedGlErrors expected;
  for (HeadlessGL* context : {&first, &second}) {
    context->makeCurrent();
    glEnable(kNoSuchCapability);
  }
  EXPECT_EQ(expected.count(), 2);
}

}  // namespace
}  // namespace gx::test
