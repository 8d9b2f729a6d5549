/*
 * Checks clearing and pixel read-back on a target that is not square, so swapped axes would show.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "support/HeadlessGL.h"

namespace {

TEST(HeadlessGL, ClearsToAColourAndReadsItBack) {
  gx::test::HeadlessGL gl(32, 16);
  ASSERT_TRUE(gl.ok()) << gl.error();
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(gl.pixel(0, 0), (gx::test::Rgba{255, 0, 0, 255}));

  // A scissored clear touches only its rectangle: the read-back is per pixel.
  glEnable(GL_SCISSOR_TEST);
  // Covers x 16 to 31 and y 8 to 15. Pixel (31, 15) is its far corner, and (15, 7) lies just
  // outside its near one.
  glScissor(16, 8, 16, 8);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  EXPECT_EQ(gl.pixel(31, 15), (gx::test::Rgba{0, 0, 255, 255}));
  EXPECT_EQ(gl.pixel(15, 7), (gx::test::Rgba{255, 0, 0, 255}));
  EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_VERSION)) ? "ok" : "", "ok");
}

}  // namespace
