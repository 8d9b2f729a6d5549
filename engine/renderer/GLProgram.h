#pragma once
// One OpenGL ES 2 program built from a vertex and a fragment shader. Every shader
// gets the same preamble (precision, the built-in "GX_" uniforms, defines), the
// same attribute locations and its samplers bound to fixed texture units, so
// render commands can set the built-in matrices without knowing the shader.
// Uniform uploads skip GL when the value did not change.
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace gx {

class Mat4;
class BuiltinUniformSource;

struct ProgramUniform {
  GLint location;
  GLint size;
  GLenum type;
  std::string name;
};

struct ProgramAttribute {
  GLuint index;
  GLint size;
  GLenum type;
  std::string name;
};

// Fixed attribute locations, bound before every link.
enum VertexAttribLocation : GLuint {
  kAttribPosition = 0,
  kAttribColor = 1,
  kAttribTexCoord = 2,
  kAttribTexCoord1 = 3,
  kAttribTexCoord2 = 4,
  kAttribTexCoord3 = 5,
  kAttribNormal = 6,
  kAttribLocationCount = 7,
};

class GLProgram : public Ref {
 public:
  // Built-in uniform slots, in lookup order.
  enum BuiltinUniform {
    UNIFORM_AMBIENT_COLOR,
    UNIFORM_P_MATRIX,
    UNIFORM_MULTIVIEW_P_MATRIX,
    UNIFORM_MV_MATRIX,
    UNIFORM_MVP_MATRIX,
    UNIFORM_MULTIVIEW_MVP_MATRIX,
    UNIFORM_NORMAL_MATRIX,
    UNIFORM_TIME,
    UNIFORM_SIN_TIME,
    UNIFORM_COS_TIME,
    UNIFORM_RANDOM01,
    UNIFORM_SAMPLER0,
    UNIFORM_SAMPLER1,
    UNIFORM_SAMPLER2,
    UNIFORM_SAMPLER3,
    UNIFORM_MAX,
  };

  // Attribute names by location, and the built-in uniform names by slot.
  static const char* const kAttributeNames[kAttribLocationCount];
  static const char* const kUniformNames[UNIFORM_MAX];

  static GLProgram* createWithByteArrays(const char* vShader, const char* fShader,
                                         const std::string& compileTimeDefines = "");
  static GLProgram* createWithFilenames(const std::string& vShaderFile,
                                        const std::string& fShaderFile,
                                        const std::string& compileTimeDefines = "");
  // The same with compile-time headers put before the sources.
  static GLProgram* createWithByteArrays(const char* vShader, const char* fShader,
                                         const std::string& compileTimeHeaders,
                                         const std::string& compileTimeDefines);
  static GLProgram* createWithFilenames(const std::string& vShaderFile,
                                        const std::string& fShaderFile,
                                        const std::string& compileTimeHeaders,
                                        const std::string& compileTimeDefines);

  GLProgram();
  ~GLProgram() override;

  bool initWithByteArrays(const char* vShader, const char* fShader,
                          const std::string& compileTimeHeaders = "",
                          const std::string& compileTimeDefines = "");
  bool initWithFilenames(const std::string& vShaderFile, const std::string& fShaderFile,
                         const std::string& compileTimeDefines = "");
  bool initWithFilenames(const std::string& vShaderFile, const std::string& fShaderFile,
                         const std::string& compileTimeHeaders, const std::string& compileTimeDefines);
  bool link();
  void updateUniforms();
  void use();
  // Forgets the GL objects (without deleting them) before the program is rebuilt in place.
  void reset();
  // After reset(): compiles, links and sets up the program again from the texts of
  // its last initWithByteArrays (a new GL context needs new objects). False when
  // the program was never initialised or does not build.
  bool rebuild();

  void bindAttribLocation(const std::string& name, GLuint index) const;
  GLint getAttribLocation(const std::string& name) const;
  GLint getUniformLocationForName(const char* name) const;
  GLint getUniformLocation(BuiltinUniform slot) const { return builtInUniforms_[slot]; }

  const ProgramUniform* getUniform(const std::string& name) const;
  const ProgramAttribute* getVertexAttrib(const std::string& name) const;
  const std::unordered_map<std::string, ProgramUniform>& getUniforms() const { return userUniforms_; }
  const std::unordered_map<std::string, ProgramAttribute>& getVertexAttribs() const {
    return vertexAttribs_;
  }

  std::string getVertexShaderLog() const;
  std::string getFragmentShaderLog() const;

  // Uniform setters: GL is called only when the bytes differ from the last upload.
  void setUniformLocationWith1i(GLint location, GLint i1);
  void setUniformLocationWith2iv(GLint location, const GLint* ints, unsigned count);
  void setUniformLocationWith3iv(GLint location, const GLint* ints, unsigned count);
  void setUniformLocationWith4iv(GLint location, const GLint* ints, unsigned count);
  void setUniformLocationWith1f(GLint location, GLfloat f1);
  void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
  void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
  void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
  void setUniformLocationWith1fv(GLint location, const GLfloat* floats, unsigned count);
  void setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned count);
  void setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned count);
  void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned count);
  void setUniformLocationWithMatrix2fv(GLint location, const GLfloat* matrices, unsigned count);
  void setUniformLocationWithMatrix3fv(GLint location, const GLfloat* matrices, unsigned count);
  void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned count);

  // Uploads the built-ins the shader uses; without an argument the current
  // model-view matrix of the matrix source.
  void setUniformsForBuiltins();
  void setUniformsForBuiltins(const Mat4& modelView);
  void setUniformForModelViewProjectionMatrix();

  virtual std::string getDescription() const;

  GLuint getProgram() const { return program_; }
  GLuint getVertexShader() const { return vertShader_; }
  GLuint getFragmentShader() const { return fragShader_; }
  // Which built-ins the linked program uses (see BuiltinFlag).
  uint8_t getBuiltinUsage() const { return flags_; }

  enum BuiltinFlag : uint8_t {
    FLAG_TIME = 0x01,
    FLAG_NORMAL_MATRIX = 0x02,
    FLAG_MVP_MATRIX = 0x04,
    FLAG_MULTIVIEW_MVP_MATRIX = 0x08,
    FLAG_MV_MATRIX = 0x10,
    FLAG_P_MATRIX = 0x20,
    FLAG_MULTIVIEW_P_MATRIX = 0x40,
    FLAG_RANDOM01 = 0x80,
  };

  // The preamble every shader starts with, and the defines text built from a
  // ";"-separated list.
  static std::string builtinUniformDeclarations();
  static std::string defineLines(const std::string& compileTimeDefines);

 private:
  bool compileShader(GLuint* shader, GLenum type, const char* source,
                     const std::string& headers, const std::string& defines);
  // True when the value differs from the last one sent to the location (and records it).
  bool updateUniformLocation(GLint location, const void* data, unsigned bytes);
  void clearUniformCache();
  void parseVertexAttribs();
  void parseUniforms();


  // The texts of the last initWithByteArrays, for rebuild().
  struct Sources {
    bool initialised = false;
    bool hasVertex = false, hasFragment = false;
    std::string vertex, fragment, headers, defines;
  } sources_;

  GLuint program_ = 0;
  GLuint vertShader_ = 0;
  GLuint fragShader_ = 0;
  GLint builtInUniforms_[UNIFORM_MAX] = {};
  std::unordered_map<std::string, ProgramUniform> userUniforms_;
  std::unordered_map<std::string, ProgramAttribute> vertexAttribs_;
  // Last bytes sent to each location.
  std::unordered_map<GLint, std::vector<unsigned char>> uniformCache_;
  BuiltinUniformSource* source_ = nullptr;
  uint8_t flags_ = 0;
};

}  // namespace gx
