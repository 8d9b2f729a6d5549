// The "gl" table over a recording GL: registration, argument errors, the
// extension list, and what reaches GL for the calls with tables and offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "GLTestSupport.h"
#include "renderer/GLStateCache.h"
#include "scripting/manual/GLNode.h"
#include "support/RecordingGL.h"

namespace gx::test {
namespace {

// A recording GL with a settable extension text and integer state, which keeps
// the index bytes drawElements was handed.
class GLModuleProbe : public RecordingGL {
 public:
  // Returned by pointer from getString, so a test should change it only between calls and not
  // while a result is still in use.
  std::string extensions;
  // Answers for getIntegerv by name; a name that is not in the map reads as 0, which for a buffer
  // binding means that none is bound.
  std::map<GLenum, GLint> integers;
  // Holds the last draw only. It is emptied on each drawElements and stays empty when the indices
  // come from a bound element buffer.
  std::vector<uint8_t> indexBytes;

  // The base is called for its record and its result is dropped. Names other than GL_EXTENSIONS
  // give null.
  const GLubyte* getString(GLenum name) override {
    RecordingGL::getString(name);
    return name == GL_EXTENSIONS ? reinterpret_cast<const GLubyte*>(extensions.c_str()) : nullptr;
  }
  // The base runs first because the line that sets *data must have the last word over anything the
  // base wrote there.
  void getIntegerv(GLenum pname, GLint* data) override {
    RecordingGL::getIntegerv(pname, data);
    auto it = integers.find(pname);
    *data = it == integers.end() ? 0 : it->second;
  }
  // Names and sources the bindings hand GL; "<null>" marks a null pointer.
  std::vector<std::string> texts;
  // The recorded arguments are numbers, so the name itself has to be kept separately in texts.
  void bindAttribLocation(GLuint program, GLuint index, const GLchar* name) override {
    RecordingGL::bindAttribLocation(program, index, name);
    keepText(name);
  }
  // Stores each of the count strings as its own entry, in order. The length array is not used, so
  // every string must end with a zero byte.
  void shaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length) override {
    RecordingGL::shaderSource(shader, count, string, length);
    for (GLsizei i = 0; i < count; ++i) keepText(string[i]);
  }
  GLint getAttribLocation(GLuint program, const GLchar* name) override {
    keepText(name);
    return RecordingGL::getAttribLocation(program, name);
  }
  // A null name is noted in texts and then passed to RecordingGLBase instead of RecordingGL, and
  // the answer is -1.
  GLint getUniformLocation(GLuint program, const GLchar* name) override {
    keepText(name);
    if (name) return RecordingGL::getUniformLocation(program, name);
    RecordingGLBase::getUniformLocation(program, name);
    return -1;
  }
  // A std::string must not be built from a null pointer, hence the marker text.
  void keepText(const GLchar* text) { texts.emplace_back(text ? text : "<null>"); }

  // Copies the indices while the call is running, since the caller may free them afterwards. With
  // an element buffer bound, indices is an offset and not an address and must not be read. The
  // width is 1 byte for unsigned bytes, 2 for unsigned shorts and 4 otherwise, so 6 shorts give 12
  // bytes.
  void drawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) override {
    RecordingGL::drawElements(mode, count, type, indices);
    const size_t width = type == GL_UNSIGNED_BYTE ? 1 : type == GL_UNSIGNED_SHORT ? 2 : 4;
    indexBytes.clear();
    if (indices && integers[GL_ELEMENT_ARRAY_BUFFER_BINDING] == 0) {
      const auto* bytes = static_cast<const uint8_t*>(indices);
      indexBytes.assign(bytes, bytes + width * static_cast<size_t>(count));
    }
  }
};

class GLModuleTest : public LuaFixture {
 protected:
  // The install call takes no Lua state, so it can run before the base SetUp. The constants follow
  // last because they are Lua code and need a state to run in; the scripts below use names such as
  // GL_FLOAT.
  void SetUp() override {
    installGLNodeBindings();
    LuaFixture::SetUp();
    run(kLuaGLConstants);
  }
  // The state cache is shared by the whole process, so an attribute mask set by one test would
  // still be there in the next one without this reset.
  void TearDown() override {
    LuaFixture::TearDown();
    GL::invalidateStateCache();
  }
  GLModuleProbe gl;
};

TEST_F(GLModuleTest, TheTableHoldsEveryFunctionAndBindFramebufferBindsABuffer) {
  // The number of functions is fixed by the test, so adding or removing one in the table means
  // changing 128 as well. The assert carries the key, which names the entry that is not a
  // function.
  run("n = 0 for name, f in pairs(gl) do n = n + 1 assert(type(f) == 'function', name) end");
  EXPECT_EQ(global("n"), "128");
  run("gl._bindFramebuffer(36160, 7)");
  ASSERT_EQ(gl.count("glBindBuffer"), 1u);
  EXPECT_EQ(gl.count("glBindFramebuffer"), 0u);
  EXPECT_EQ(gl.calls.back().args, (std::vector<double>{36160, 7}));
}

// The error carries the name of the GL function and not that of the Lua one: gl._createBuffer(1)
// complains about glGenBuffers.
TEST_F(GLModuleTest, ArgumentErrorsNameTheGLFunctionAndCallNothing) {
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      {"gl.viewport(0, 0, 100)", "error in function 'glViewport'."},
      {"gl.viewport(0, 0, 100, 100, 1)", "error in function 'glViewport'."},
      {"gl._createFramebuffer()", "error in function 'glGenFramebuffers'."},
      {"gl._createBuffer(1)", "error in function 'glGenBuffers'."},
      {"gl._deleteTexture('a')", "error in function 'glDeleteTextures'."},
      {"gl._getProgramParameter(1)", "error in function 'glGetProgramiv'."},
      {"gl.getSupportedExtensions(1)", "error in function 'glGetSupportedExtensions'."},
      {"gl.glEnableVertexAttribs()", "error in function 'glEnableVertexAttribs'."},
      {"gl.drawElements(4, 3, GL_UNSIGNED_SHORT, 3, 5)", "error in function 'glDrawElements'."},
      {"gl.uniformMatrix4fv(0, 1, 16, {})", "error in function 'glUniformMatrix4fv'."},
      {"gl._shaderSource(1, {})", "error in function 'glShaderSource'."},
      {"gl.getError(1)", "error in function 'glGetError'."},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
  // Nothing clears the record between the rows, so this one check covers them all: a call is
  // refused before anything of it reaches GL.
  EXPECT_TRUE(gl.calls.empty());
}

// The type tests let nil through as a string: GL gets it as empty, never as null.
TEST_F(GLModuleTest, NilNamesAndSourcesReachGLAsEmpty) {
  struct Case {
    const char* code;
    const char* glName;
    const char* text;
  } cases[] = {
      {"gl._bindAttribLocation(1, 0, nil)", "glBindAttribLocation", ""},
      {"gl._shaderSource(1, nil)", "glShaderSource", ""},
      {"assert(gl._getAttribLocation(1, nil) == -1)", "glGetAttribLocation", ""},
      {"assert(gl._getUniformLocation(1, nil) == -1)", "glGetUniformLocation", ""},
      {"gl._bindAttribLocation(1, 0, 'pos')", "glBindAttribLocation", "pos"},
  };
  for (const Case& c : cases) {
    // Each row expects exactly one call and one text, so both records must start empty.
    gl.clear();
    gl.texts.clear();
    run(c.code);
    EXPECT_EQ(gl.count(c.glName), 1u) << c.code;
    EXPECT_EQ(gl.texts, std::vector<std::string>{c.text}) << c.code;
  }
}

TEST_F(GLModuleTest, ExtensionTextIsSplitIntoNames) {
  struct Case {
    const char* text;
    const char* names;  // joined with '|'
  } cases[] = {
      {"GL_a GL_b GL_c", "GL_a|GL_b|GL_c|"},
      {"GL_a GL_b ", "GL_a|GL_b|"},       // a separator at the end adds no empty name
      {"GL_a  GL_b", "GL_a| GL_b|"},      // the second separator starts the next name
      {"GL_a,GL_b", "GL_a|GL_b|"},
      {"", ""},
  };
  for (const Case& c : cases) {
    gl.extensions = c.text;
    // A bar follows each name, so an empty name would show up as an extra bar, and an empty list
    // gives an empty string.
    run("s = '' for i, name in ipairs(gl.getSupportedExtensions()) do s = s .. name .. '|' end");
    EXPECT_EQ(global("s"), c.names) << "'" << c.text << "'";
  }
}

TEST_F(GLModuleTest, TablesAndOffsetsReachGLAsGiven) {
  // GL treats the last argument of glVertexAttribPointer as an offset only while an array buffer
  // is bound, so one is reported here before the offset 8 is passed.
  gl.integers[GL_ARRAY_BUFFER_BINDING] = 3;
  run("gl.clearColor(0.5, 0.25, 0, 1) gl.vertexAttribPointer(0, 2, GL_FLOAT, false, 20, 8) "
      "gl.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, 6, {0, 1, 2, 2, 1, 3})");
  EXPECT_EQ(gl.callsTo("glClearColor").at(0).args, (std::vector<double>{0.5, 0.25, 0, 1}));
  EXPECT_EQ(gl.callsTo("glVertexAttribPointer").at(0).args, (std::vector<double>{0, 2, GL_FLOAT, 0, 20, 8}));
  const uint16_t expected[6] = {0, 1, 2, 2, 1, 3};
  // Six indices of two bytes make 12. This is an ASSERT because memcmp would read past the end of
  // a shorter vector.
  ASSERT_EQ(gl.indexBytes.size(), 12u);
  EXPECT_EQ(std::memcmp(gl.indexBytes.data(), expected, 12), 0);

  // Size 0 draws from the bound element buffer; an unknown index type draws nothing.
  gl.integers[GL_ELEMENT_ARRAY_BUFFER_BINDING] = 4;
  // The draw above is wiped from the record, so the count of 1 speaks for the next script alone:
  // its first draw goes through and its second is refused.
  gl.clear();
  run("gl.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, 0) gl.drawElements(GL_TRIANGLES, 6, GL_FLOAT, 6, {})");
  ASSERT_EQ(gl.count("glDrawElements"), 1u);
  EXPECT_EQ(gl.calls.back().args.back(), 0);

  // The attribute mask goes through the state cache.
  run("gl.glEnableVertexAttribs(5)");
  // The mask 5 is binary 101, so attributes 0 and 2 are the enabled ones.
  EXPECT_EQ(GL::enabledVertexAttribs(), 5u);
}

}  // namespace
}  // namespace gx::test
