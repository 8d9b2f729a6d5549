#pragma once
// A GL program with the values its uniforms and vertex attributes take for one
// use: a node's custom uniforms, the textures on its samplers and the vertex
// layout. Nodes drawing with a built-in program share one state per program
// through GLProgramStateCache; others own theirs. Main thread only.
#include <GLES2/gl2.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Mat4.h"
#include "base/Ref.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"

namespace gx {

class GLProgram;
class Node;
class Texture2D;
class GLProgramState;
struct ProgramUniform;
struct ProgramAttribute;

// The value one uniform takes. A sampler's texture object is retained while the
// value holds it.
class UniformValue {
 public:
  enum class Kind : int { VALUE = 0, POINTER = 1 };

  UniformValue();
  UniformValue(const ProgramUniform* uniform, GLProgram* program);
  UniformValue(const UniformValue& other);
  UniformValue& operator=(const UniformValue& other);
  ~UniformValue();

  void setInt(int value);
  void setFloat(float value);
  void setFloatv(const float* pointer, ssize_t size);
  void setVec2(const Vec2& value);
  void setVec2v(const Vec2* pointer, ssize_t size);
  void setVec3(const Vec3& value);
  void setVec3v(const Vec3* pointer, ssize_t size);
  void setVec4(const Vec4& value);
  void setVec4v(const Vec4* pointer, ssize_t size);
  void setMat4(const Mat4& value);
  // A texture object (retained) or a bare GL name on the given unit.
  void setTexture(GLuint textureId, GLuint textureUnit);
  void setTexture(Texture2D* texture, GLuint textureUnit);

  void apply();

  const ProgramUniform* getUniform() const { return uniform_; }
  void setUniform(const ProgramUniform* uniform) { uniform_ = uniform; }
  Kind getKind() const { return kind_; }
  Texture2D* getTexture() const { return texture_; }
  GLuint getTextureUnit() const { return value_.tex.textureUnit; }
  float getFloat() const { return value_.floatValue; }

 private:
  // Drops the texture object, if any.
  void releaseTexture();

  const ProgramUniform* uniform_ = nullptr;
  GLProgram* program_ = nullptr;
  Kind kind_ = Kind::VALUE;
  // Kept apart from the value bytes, so no other setter can overwrite it.
  Texture2D* texture_ = nullptr;  // retained
  union U {
    int intValue;
    float floatValue;
    float v2Value[2];
    float v3Value[3];
    float v4Value[4];
    float matrixValue[16];
    struct {
      GLuint textureId;
      GLuint textureUnit;
    } tex;
    struct {
      const float* pointer;
      GLsizei size;
    } floatv;
  } value_;
};

// The pointer one vertex attribute is read from, applied when enabled.
class VertexAttribValue {
 public:
  VertexAttribValue() = default;
  explicit VertexAttribValue(const ProgramAttribute* attribute) : attribute_(attribute) {}

  void setPointer(GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer);
  // A byte offset into the array buffer bound when the attribute is applied (never a
  // client address); with no buffer bound, applying skips the attribute with a log line.
  void setBufferOffset(GLint size, GLenum type, GLboolean normalized, GLsizei stride, intptr_t offset);
  void apply();

  const ProgramAttribute* getAttribute() const { return attribute_; }
  void setAttribute(const ProgramAttribute* attribute) { attribute_ = attribute; }
  bool isEnabled() const { return enabled_; }

 private:
  const ProgramAttribute* attribute_ = nullptr;
  bool enabled_ = false;
  struct {
    GLint size = 0;
    GLenum type = 0;
    GLboolean normalized = GL_FALSE;
    GLsizei stride = 0;
    const void* pointer = nullptr;
  } pointer_;
  bool bufferOffset_ = false;
};

// Resolves auto-binding names of uniforms for a node. None is registered in the
// engine itself.
class UniformAutoBindingResolver {
 public:
  UniformAutoBindingResolver();
  virtual ~UniformAutoBindingResolver();
  virtual bool resolveAutoBinding(GLProgramState* state, Node* node, const std::string& uniformName,
                                  const std::string& autoBinding) = 0;
};

class GLProgramState : public Ref {
 public:
  // A new state of its own for the program.
  static GLProgramState* create(GLProgram* program);
  // The program's shared state.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& programName);
  // As above; a texture with a separate alpha texture selects the matching
  // separate-alpha program.
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& programName, Texture2D* texture);
  static GLProgramState* getOrCreateWithShaders(const std::string& vertexShader,
                                                const std::string& fragShader,
                                                const std::string& compileTimeDefines);

  GLProgramState* clone() const;

  void apply(const Mat4& modelView);
  void applyGLProgram(const Mat4& modelView);
  void applyAttributes(bool applyAttribFlags = true);
  void applyUniforms();

  void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return glprogram_; }

  uint32_t getVertexAttribsFlags() const { return vertexAttribsFlags_; }
  ssize_t getVertexAttribCount() const { return ssize_t(attributes_.size()); }
  void setVertexAttribPointer(const std::string& name, GLint size, GLenum type, GLboolean normalized,
                              GLsizei stride, GLvoid* pointer);
  // The same with `offset` bytes into the array buffer bound when applied.
  void setVertexAttribBufferOffset(const std::string& name, GLint size, GLenum type, GLboolean normalized,
                                   GLsizei stride, intptr_t offset);

  ssize_t getUniformCount() const { return ssize_t(uniforms_.size()); }

  void setUniformInt(const std::string& uniformName, int value);
  void setUniformFloat(const std::string& uniformName, float value);
  void setUniformFloatv(const std::string& uniformName, ssize_t size, const float* pointer);
  void setUniformVec2(const std::string& uniformName, const Vec2& value);
  void setUniformVec2v(const std::string& uniformName, ssize_t size, const Vec2* pointer);
  void setUniformVec3(const std::string& uniformName, const Vec3& value);
  void setUniformVec3v(const std::string& uniformName, ssize_t size, const Vec3* pointer);
  void setUniformVec4(const std::string& uniformName, const Vec4& value);
  void setUniformVec4v(const std::string& uniformName, ssize_t size, const Vec4* pointer);
  void setUniformMat4(const std::string& uniformName, const Mat4& value);
  void setUniformTexture(const std::string& uniformName, Texture2D* texture);
  void setUniformTexture(const std::string& uniformName, GLuint textureId);

  // The value of a user uniform of the program, or null.
  UniformValue* getUniformValue(const std::string& uniformName);
  // The unit given to a sampler uniform, or -1.
  int getTextureUnit(const std::string& uniformName) const;

  void setParameterAutoBinding(const std::string& uniformName, const std::string& autoBinding);
  void applyAutoBinding(const std::string& uniformName, const std::string& autoBinding);
  // The node is not retained (nodes hold their states); once it is destroyed the
  // binding reads as null.
  void setNodeBinding(Node* node);
  Node* getNodeBinding() const;
  const std::unordered_map<std::string, std::string>& getAutoBindings() const { return autoBindings_; }

 protected:
  friend class GLProgramStateCache;
  GLProgramState();
  ~GLProgramState() override;
  bool init(GLProgram* program);
  void resetGLProgram();
  // Looks the program's records up again when the program may have changed.
  void updateUniformsAndAttributes();
  VertexAttribValue* getVertexAttribValue(const std::string& attributeName);
  // The unit for a sampler: the one it has, else the next free one. False, with a
  // log line, when every unit the state cache and the driver allow is taken.
  bool textureUnitFor(const std::string& uniformName, GLuint* unit);

  bool uniformAttributeValueDirty_ = true;
  std::unordered_map<std::string, GLint> uniformsByName_;
  std::unordered_map<GLint, UniformValue> uniforms_;
  std::unordered_map<std::string, VertexAttribValue> attributes_;
  std::unordered_map<std::string, int> boundTextureUnits_;
  int textureUnitIndex_ = 4;
  uint32_t vertexAttribsFlags_ = 0;
  GLProgram* glprogram_ = nullptr;
  Node* nodeBinding_ = nullptr;
  uint32_t nodeBindingId_ = 0;
  std::unordered_map<std::string, std::string> autoBindings_;
};

// One shared program state per program. The director's reset destroys it.
class GLProgramStateCache {
 public:
  static GLProgramStateCache* getInstance();
  static void destroyInstance();

  GLProgramState* getGLProgramState(GLProgram* program);

 private:
  GLProgramStateCache();
  ~GLProgramStateCache();

  std::unordered_map<GLProgram*, GLProgramState*> glProgramStates_;
};

}  // namespace gx
