// Shader precision by GL: a CPU rasteriser gets every text at full precision, any
// other GL the texts as written.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "renderer/GLProgram.h"
#include "support/RecordingGL.h"

namespace gx::test {
namespace {

// Answers GL_RENDERER with a set name and keeps each shader's whole text.
class RendererNamedGL : public RecordingGL {
 public:
  std::string renderer;
  std::vector<std::string> texts;

  const GLubyte* getString(GLenum name) override {
    RecordingGL::getString(name);
    return name == GL_RENDERER ? reinterpret_cast<const GLubyte*>(renderer.c_str()) : nullptr;
  }
  void shaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length) override {
    RecordingGL::shaderSource(shader, count, string, length);
    std::string text;
    for (GLsizei i = 0; i < count; ++i) text += string[i];
    texts.push_back(text);
  }
};

const char kPrecisionVertex[] =
    "attribute vec4 a_position;\n"
    "varying lowp vec4 v_colour;\n"
    "uniform mediump float u_lowpass_mediump;\n"
    "void main() { v_colour = vec4(u_lowpass_mediump); gl_Position = a_position; }\n";
const char kPrecisionFragment[] =
    "precision lowp float;\n"
    "varying vec4 v_colour;\n"
    "void main() { gl_FragColor = v_colour; }\n";

bool hasWord(const std::string& text, const char* word) {
  return std::regex_search(text, std::regex(std::string("\\b") + word + "\\b"));
}

TEST(ProgramPrecision, ACpuRasteriserGetsFullPrecisionOtherGLsTheTextsAsWritten) {
  const struct {
    const char* renderer;
    bool raised;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mali-G78", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    RendererNamedGL gl;
    gl.renderer = c.renderer;
    auto* program = new GLProgram();
    ASSERT_TRUE(program->initWithByteArrays(kPrecisionVertex, kPrecisionFragment, "", "USE_LOWP_PATH lowp"));
    program->release();
    ASSERT_EQ(gl.texts.size(), 2u);
    // The program's own text follows the built-in uniforms (whose fallback names
    // a precision of its own, never taken where high precision exists).
    auto own = [](const std::string& text) { return text.substr(text.find("//GX INCLUDES END")); };
    const std::string vertex = own(gl.texts[0]);
    const std::string fragment = own(gl.texts[1]);
    for (const std::string* text : {&vertex, &fragment}) {
      EXPECT_EQ(hasWord(*text, "lowp"), !c.raised);
      // Names that merely contain the words stay as they are.
      EXPECT_NE(text->find("USE_LOWP_PATH"), std::string::npos);
    }
    EXPECT_EQ(hasWord(vertex, "mediump"), !c.raised);
    EXPECT_NE(vertex.find("u_lowpass_mediump"), std::string::npos);
    EXPECT_EQ(gl.texts[1].rfind("precision highp float;", 0) == 0, c.raised);
    // Samplers fetch at full precision too: a fragment shader's default for them is low.
    const std::string preamble = gl.texts[1].substr(0, gl.texts[1].find("uniform sampler2D"));
    EXPECT_EQ(preamble.find("precision highp sampler2D;") != std::string::npos, c.raised);
    EXPECT_EQ(gl.texts[1].rfind("precision mediump float;", 0) == 0, !c.raised);
  }
}

}  // namespace
}  // namespace gx::test
