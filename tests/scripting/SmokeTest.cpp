/*
 * Evaluates one sum in Lua and reads the result back as text.
 */
#include "LuaFixture.h"

namespace gx::test {

using SmokeTest = LuaFixture;

TEST_F(SmokeTest, RunsLua) {
  run("x = 1 + 2");
  EXPECT_EQ(global("x"), "3");
}

}  // namespace gx::test
