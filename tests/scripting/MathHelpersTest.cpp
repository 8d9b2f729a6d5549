// The global matrix and vector functions: results on plain tables, and no result
// (never an error) for a call that cannot be used.
#include <string>

#include "LuaFixture.h"
#include "scripting/manual/MathHelpers.h"

namespace gx::test {
namespace {

class MathHelpersTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    register_math_helpers(L());
    // fmt rounds to three decimals and first turns anything below 0.0005 in size into 0. Otherwise
    // a tiny negative rounding error, such as -6e-17 from a cosine, would print as "-0.000" and
    // fail the comparison.
    run("I = mat4_setIdentity({0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0})\n"
        "function fmt(t, keys) local out = {}\n"
        "  for _, k in ipairs(keys) do local v = t[k]\n"
        "    if math.abs(v) < 5e-4 then v = 0 end\n"
        "    out[#out + 1] = string.format('%.3f', v) end\n"
        "  return table.concat(out, ' ') end\n");
  }
};

TEST_F(MathHelpersTest, UnusableCallsReturnNothingAndRaiseNothing) {
  // The calls lack arguments, pass the wrong types or, in the multiplication, give 15 of the 16
  // matrix elements. The decompose call with three nils asks for no part at all.
  const char* calls[] = {
      "mat4_translate(I)",
      "mat4_decompose(I)",
      "mat4_transformVector(I, 1, 2, 3)",
      "mat4_multiply(I, {1,2,3,4,5,6,7,8,9,10,11,12,13,14,15})",
      "mat4_createTranslation(1, 2)",
      "mat4_createRotationZ('x', 1)",
      "mat4_getInversed(5)",
      "vec3_cross({x = 1}, 7)",
      "mat4_decompose(I, nil, nil, nil)",
      "mat4_decompose(I, {})",  // absent rotation and translation count as wanted and cannot be read
  };
  for (const char* call : calls) {
    // Counting with select tells no result from a nil result: the latter would give 1.
    run(std::string("n = select('#', ") + call + ")");
    EXPECT_EQ(global("n"), "0") << call;
  }
}

TEST_F(MathHelpersTest, MatrixResults) {
  // Matrices are flat tables counted from 1 and stored by columns, so 1, 6, 11 and 16 are the
  // diagonal and 13 to 15 the translation.
  run("t = mat4_translate(I, {x = 1, y = 2, z = 3})\n"
      "r1 = fmt(t, {1, 6, 11, 16, 13, 14, 15})\n"
      "m = mat4_multiply(mat4_createTranslation(1, 2, 3), mat4_createTranslation({x = 4, y = 5, z = 6}))\n"
      "r2 = fmt(m, {13, 14, 15})\n"
      "inv = mat4_getInversed(m)\n"
      "r3 = fmt(inv, {13, 14, 15})\n"
      "v = mat4_transformVector(m, {x = 1, y = 1, z = 1, w = 1})\n"
      "r4 = fmt(v, {'x', 'y', 'z', 'w'})\n"
      "p = mat4_transformVector(m, 1, 1, 1, 0)\n"
      "r5 = fmt(p, {'x', 'y', 'z'}) .. ' ' .. tostring(p.w)\n"
      "z = mat4_createRotationZ(I, math.pi / 2)\n"
      "r6 = fmt(mat4_transformVector(z, 1, 0, 0, 1), {'x', 'y', 'z'})\n"
      "a = mat4_createRotation({x = 0, y = 0, z = 2}, math.pi / 2)\n"
      "r7 = fmt(mat4_transformVector(a, 1, 0, 0, 1), {'x', 'y', 'z'})\n"
      "c = vec3_cross({x = 1, y = 0, z = 0}, {x = 0, y = 1, z = 0})\n"
      "r8 = fmt(c, {'x', 'y', 'z'})\n");
  EXPECT_EQ(global("r1"), "1.000 1.000 1.000 1.000 1.000 2.000 3.000");
  // Two translations add up: 1 + 4, 2 + 5 and 3 + 6.
  EXPECT_EQ(global("r2"), "5.000 7.000 9.000");
  EXPECT_EQ(global("r3"), "-5.000 -7.000 -9.000");
  // With w = 1 the translation applies: 1 + 5, 1 + 7 and 1 + 9.
  EXPECT_EQ(global("r4"), "6.000 8.000 10.000 1.000");
  // With w = 0 the translation is left out. The form that takes plain numbers returns no w.
  EXPECT_EQ(global("r5"), "1.000 1.000 1.000 nil");
  // A quarter turn about z carries the x axis onto the y axis.
  EXPECT_EQ(global("r6"), "0.000 1.000 0.000");
  // The axis has length 2, yet the result is the same as for a unit axis, so its length does not
  // scale the vector.
  EXPECT_EQ(global("r7"), "0.000 1.000 0.000");
  EXPECT_EQ(global("r8"), "0.000 0.000 1.000");
}

TEST_F(MathHelpersTest, DecomposeGivesOnlyTheWantedParts) {
  run("m = mat4_multiply(mat4_createTranslation(5, 6, 7), mat4_createRotationZ(I, math.pi / 2))\n"
      "function show(d)\n"
      "  return (d.scale and fmt(d.scale, {'x', 'y', 'z'}) or '-') .. '|' ..\n"
      "         (d.rotation and fmt(d.rotation, {'x', 'y', 'z', 'w'}) or '-') .. '|' ..\n"
      "         (d.translation and fmt(d.translation, {'x', 'y', 'z'}) or '-') end\n"
      "onlyRotation = show(mat4_decompose(m, nil, {}, nil))\n"
      "all = show(mat4_decompose(m, {}, {}, {}))\n"
      "scaleAndTranslation = show(mat4_decompose(m, {}, nil, {}))\n");
  // A nil argument marks a part as unwanted and a table asks for it. The quaternion of a 90 degree
  // turn about z has the sine and cosine of 45 degrees in z and w, both 0.707.
  EXPECT_EQ(global("onlyRotation"), "-|0.000 0.000 0.707 0.707|-");
  EXPECT_EQ(global("all"), "1.000 1.000 1.000|0.000 0.000 0.707 0.707|5.000 6.000 7.000");
  EXPECT_EQ(global("scaleAndTranslation"), "1.000 1.000 1.000|-|5.000 6.000 7.000");
}

}  // namespace
}  // namespace gx::test
