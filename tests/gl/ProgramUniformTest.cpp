// GL programs on the recording GL: the defines text and the uniform value cache.
#include "GLFixture.h"
#include "renderer/GLProgram.h"

namespace gx::test {
namespace {

using ProgramUniforms = RecordingGLTest;

// Items are split at semicolons and each becomes one "#define" line. The text opens with a
// newline, so it can follow any source line without joining it.
TEST(ProgramDefines, EveryItemBecomesADefineLine) {
  const std::string expected = "\n#define AT0\n#define USE_FOG 1\n";
  EXPECT_EQ(GLProgram::defineLines("AT0;USE_FOG 1"), expected);
  EXPECT_EQ(GLProgram::defineLines("AT0;USE_FOG 1;"), expected);
  // Empty items are dropped, whether they lead, trail or sit between two semicolons; otherwise a
  // bare "#define" would break the shader. An empty list gives an empty string, without even the
  // opening newline.
  EXPECT_EQ(GLProgram::defineLines(";AT0;;USE_FOG 1;;"), expected);
  EXPECT_EQ(GLProgram::defineLines(""), "");
}

TEST_F(ProgramUniforms, TheSameValueReachesGLOnce) {
  auto* program = new GLProgram();
  ASSERT_TRUE(program->initWithByteArrays("void main(){}", "void main(){}"));
  // Drops the calls recorded while the program was set up, so the counts below concern uniforms
  // alone.
  gl.clear();
  program->setUniformLocationWith4f(3, 1, 2, 3, 4);
  program->setUniformLocationWith4f(3, 1, 2, 3, 4);
  EXPECT_EQ(gl.count("glUniform4f"), 1u);
  // One differing component is enough: 5 against the cached 4 sends the whole vector again.
  program->setUniformLocationWith4f(3, 1, 2, 3, 5);
  EXPECT_EQ(gl.count("glUniform4f"), 2u);

  // A shorter value compares only its own bytes: (1, 2) matches the first two floats.
  program->setUniformLocationWith2f(3, 1, 2);
  EXPECT_EQ(gl.count("glUniform2f"), 0u);
  // The second float is 9 where the cache holds 2, so the comparison fails inside the first 8
  // bytes and the call goes out.
  program->setUniformLocationWith2f(3, 1, 9);
  EXPECT_EQ(gl.count("glUniform2f"), 1u);

  // Locations are cached apart; a longer value grows the entry.
  const GLfloat matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  program->setUniformLocationWith1f(7, 1.0f);
  // The first float of the matrix equals the 1.0f already stored at location 7. Comparing just the
  // 4 stored bytes would call the two equal and lose the upload, so the 64-byte value has to count
  // as new. The repeat that follows is then skipped.
  program->setUniformLocationWithMatrix4fv(7, matrix, 1);
  program->setUniformLocationWithMatrix4fv(7, matrix, 1);
  EXPECT_EQ(gl.count("glUniform1f"), 1u);
  EXPECT_EQ(gl.count("glUniformMatrix4fv"), 1u);
  program->release();
}

// GL reports -1 for a name the linked program lacks, so setters must accept it quietly. The calls
// cover integer, float, array and matrix setters.
TEST_F(ProgramUniforms, LocationMinusOneNeverReachesGL) {
  auto* program = new GLProgram();
  ASSERT_TRUE(program->initWithByteArrays("void main(){}", "void main(){}"));
  gl.clear();
  const GLint ints[4] = {1, 2, 3, 4};
  const GLfloat floats[16] = {};
  program->setUniformLocationWith1i(-1, 1);
  program->setUniformLocationWith4iv(-1, ints, 1);
  program->setUniformLocationWith1f(-1, 1);
  program->setUniformLocationWith4f(-1, 1, 2, 3, 4);
  program->setUniformLocationWith3fv(-1, floats, 1);
  program->setUniformLocationWithMatrix4fv(-1, floats, 1);
  EXPECT_TRUE(gl.calls.empty());
  program->release();
}

// Before its program object exists (or after a failed link) a program has no
// uniforms: a value would land on whichever program is in use.
TEST_F(ProgramUniforms, AProgramWithoutAProgramObjectSendsAndAsksNothing) {
  auto* program = new GLProgram();
  const GLfloat matrix[16] = {};
  // Location 0 is a valid location, so here it is the absent program object, not the -1 rule, that
  // has to stop the call.
  program->setUniformLocationWith4f(0, 1, 2, 3, 4);
  program->setUniformLocationWithMatrix4fv(0, matrix, 1);
  program->setUniformForModelViewProjectionMatrix();
  EXPECT_EQ(program->getUniformLocationForName("u_color"), -1);
  EXPECT_EQ(program->getAttribLocation("a_position"), -1);
  EXPECT_FALSE(program->link());
  // Runs after a failed link on purpose: it must leave the built-in locations at -1 and ask GL
  // nothing.
  program->updateUniforms();
  EXPECT_EQ(program->getUniformLocation(GLProgram::UNIFORM_MVP_MATRIX), -1);
  EXPECT_TRUE(gl.calls.empty()) << gl.calls.size() << " calls";
  program->release();
}

TEST_F(ProgramUniforms, UpdateUniformsBindsSamplersAndReadsUsage) {
  // The recording GL answers location queries from this table. GX_Texture1 is left out to make a
  // gap in the sampler numbers.
  gl.uniformLocations = {{"GX_Texture0", 4}, {"GX_Texture2", 5}, {"GX_Time", 6},
                         {"GX_MVPMatrix", 7}};
  auto* program = new GLProgram();
  ASSERT_TRUE(program->initWithByteArrays("void main(){}", "void main(){}"));
  ASSERT_TRUE(program->link());
  // Needs the link before it, as locations belong to a linked program.
  program->updateUniforms();
  auto samplers = gl.callsTo("glUniform1i");
  ASSERT_EQ(samplers.size(), 2u);
  EXPECT_EQ(samplers[0].args, (std::vector<double>{4, 0}));
  // Arguments are location, then texture unit. The unit follows the number in the name, so
  // GX_Texture2 gets unit 2 although it is the second sampler found.
  EXPECT_EQ(samplers[1].args, (std::vector<double>{5, 2}));
  EXPECT_EQ(program->getBuiltinUsage(), GLProgram::FLAG_TIME | GLProgram::FLAG_MVP_MATRIX);
  EXPECT_EQ(program->getVertexShaderLog(), "");
  // Seven attribute locations are bound before the link.
  EXPECT_EQ(gl.count("glBindAttribLocation"), 7u);
  program->release();
}

}  // namespace
}  // namespace gx::test

#include "base/Mat4.h"
#include "renderer/BuiltinUniformSource.h"

namespace gx::test {
namespace {

// A source with constant answers, so the built-in values can be worked out by hand: 120 frames at
// 1/60 second each make a time of 2 seconds.
struct FixedMatrices : BuiltinUniformSource {
  Mat4 projection, modelView;
  const Mat4& getModelViewMatrix() const override { return modelView; }
  const Mat4& getProjectionMatrix(size_t) const override { return projection; }
  size_t getProjectionMatrixStackCount() const override { return 1; }
  unsigned int getTotalFrames() const override { return 120; }
  float getAnimationInterval() const override { return 1.0f / 60; }
};

TEST_F(ProgramUniforms, BuiltinsComeFromTheMatrixSourceAndSkipUnchangedValues) {
  FixedMatrices source;
  Mat4::createScale(2, 2, 2, &source.projection);
  Mat4::createTranslation(1, 2, 3, &source.modelView);
  BuiltinUniformSource::set(&source);
  // The shader declares GX_Time only: all three are computed, one is sent.
  gl.uniformLocations = {{"GX_Time", 5}, {"GX_MVPMatrix", 6}, {"GX_NormalMatrix", 7}};
  auto* program = new GLProgram();
  program->initWithByteArrays("void main(){}", "void main(){}");
  program->link();
  program->updateUniforms();
  gl.clear();

  program->setUniformsForBuiltins();
  auto time = gl.callsTo("glUniform4f");
  ASSERT_EQ(time.size(), 1u);
  // The location comes first in the recorded arguments, so the vector's components start at index
  // 1.
  EXPECT_EQ(time[0].args[0], 5);
  EXPECT_NEAR(time[0].args[1], 0.2, 1e-6);  // time / 10 with time = 120 frames at 60 fps
  EXPECT_NEAR(time[0].args[2], 2.0, 1e-6);
  ASSERT_EQ(gl.count("glUniformMatrix4fv"), 1u);
  ASSERT_EQ(gl.count("glUniformMatrix3fv"), 1u);

  gl.clear();
  // The source still gives the same frame count and matrices, so the values computed again match
  // the cached ones and none is sent.
  program->setUniformsForBuiltins();
  EXPECT_TRUE(gl.calls.empty());
  // The source is a local variable, so it is detached before it goes out of scope.
  BuiltinUniformSource::set(nullptr);
  program->release();
}

}  // namespace
}  // namespace gx::test
