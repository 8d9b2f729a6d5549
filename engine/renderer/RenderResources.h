#pragma once
// How render commands, atlases and materials reach textures and program states.
// Texture2D and GLProgramState are their own units; until they are part of the
// engine these calls are the renderer's only way to them. An unset call does
// nothing (or answers 0). Tests install their own. Main thread only.
#include <GLES2/gl2.h>

#include <string>

namespace gx {

class GLProgramState;
class Mat4;
class Texture2D;
class Vec2;
class Vec3;
class Vec4;

struct TextureCalls {
  void (*retain)(Texture2D* texture) = nullptr;
  void (*release)(Texture2D* texture) = nullptr;
  GLuint (*name)(const Texture2D* texture) = nullptr;
  // The separate alpha texture's GL name, 0 when there is none.
  GLuint (*alphaName)(const Texture2D* texture) = nullptr;
  // The texture cache's texture for an image file (not retained for the caller), or null.
  Texture2D* (*addImage)(const std::string& path) = nullptr;
  void (*generateMipmap)(Texture2D* texture) = nullptr;
  void (*setTexParameters)(Texture2D* texture, GLenum minFilter, GLenum magFilter, GLenum wrapS,
                           GLenum wrapT) = nullptr;
};

struct ProgramStateCalls {
  // Program, built-in uniforms for the model-view, attributes (enabling the arrays) and uniforms.
  void (*apply)(GLProgramState* state, const Mat4& modelView) = nullptr;
  // Program and built-in uniforms only.
  void (*applyGLProgram)(GLProgramState* state, const Mat4& modelView) = nullptr;
  void (*applyAttributes)(GLProgramState* state, bool enableArrays) = nullptr;
  void (*applyUniforms)(GLProgramState* state) = nullptr;
  void (*retain)(GLProgramState* state) = nullptr;
  void (*release)(GLProgramState* state) = nullptr;
  // The GL name of the state's program.
  GLuint (*programName)(GLProgramState* state) = nullptr;
  // A new, unshared state (autoreleased) for the program of these files and defines.
  GLProgramState* (*getOrCreateWithShaders)(const std::string& vertexFile, const std::string& fragmentFile,
                                            const std::string& defines) = nullptr;
  GLProgramState* (*clone)(GLProgramState* state) = nullptr;
  void (*setUniformFloat)(GLProgramState* state, const std::string& name, float value) = nullptr;
  void (*setUniformVec2)(GLProgramState* state, const std::string& name, const Vec2& value) = nullptr;
  void (*setUniformVec3)(GLProgramState* state, const std::string& name, const Vec3& value) = nullptr;
  void (*setUniformVec4)(GLProgramState* state, const std::string& name, const Vec4& value) = nullptr;
  void (*setUniformMat4)(GLProgramState* state, const std::string& name, const Mat4& value) = nullptr;
  void (*setUniformTexture)(GLProgramState* state, const std::string& name, Texture2D* texture) = nullptr;
  void (*setParameterAutoBinding)(GLProgramState* state, const std::string& name,
                                  const std::string& autoBinding) = nullptr;
};

TextureCalls& textureCalls();
ProgramStateCalls& programStateCalls();

// Null-safe helpers over the calls above.
namespace resources {
void retain(Texture2D* texture);
void release(Texture2D* texture);
GLuint name(const Texture2D* texture);
GLuint alphaName(const Texture2D* texture);
void apply(GLProgramState* state, const Mat4& modelView);
void applyGLProgram(GLProgramState* state, const Mat4& modelView);
void applyAttributes(GLProgramState* state, bool enableArrays);
void applyUniforms(GLProgramState* state);
void retain(GLProgramState* state);
void release(GLProgramState* state);
}  // namespace resources

}  // namespace gx
