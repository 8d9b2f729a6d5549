/*
 * Forwards texture and program-state operations to two process-wide tables of function pointers.
 * The tables start out with null entries, and each helper checks both its object and its table
 * entry before calling, so callers need no checks of their own.
 */
#include "renderer/RenderResources.h"

namespace gx {

// The table is built on first use and returned by reference, so assigning to a member installs
// that call for the whole process.
TextureCalls& textureCalls() {
  static TextureCalls calls;
  return calls;
}

ProgramStateCalls& programStateCalls() {
  static ProgramStateCalls calls;
  return calls;
}

namespace resources {

void retain(Texture2D* texture) {
  if (texture && textureCalls().retain) textureCalls().retain(texture);
}
void release(Texture2D* texture) {
  if (texture && textureCalls().release) textureCalls().release(texture);
}
// 0 is the name GL reserves for no texture, so the result can be bound as it is.
GLuint name(const Texture2D* texture) {
  return texture && textureCalls().name ? textureCalls().name(texture) : 0;
}
GLuint alphaName(const Texture2D* texture) {
  return texture && textureCalls().alphaName ? textureCalls().alphaName(texture) : 0;
}
void apply(GLProgramState* state, const Mat4& modelView) {
  if (state && programStateCalls().apply) programStateCalls().apply(state, modelView);
}
void applyGLProgram(GLProgramState* state, const Mat4& modelView) {
  if (state && programStateCalls().applyGLProgram) programStateCalls().applyGLProgram(state, modelView);
}
void applyAttributes(GLProgramState* state, bool enableArrays) {
  if (state && programStateCalls().applyAttributes) programStateCalls().applyAttributes(state, enableArrays);
}
void applyUniforms(GLProgramState* state) {
  if (state && programStateCalls().applyUniforms) programStateCalls().applyUniforms(state);
}

void retain(GLProgramState* state) {
  if (state && programStateCalls().retain) programStateCalls().retain(state);
}
void release(GLProgramState* state) {
  if (state && programStateCalls().release) programStateCalls().release(state);
}

}  // namespace resources
}  // namespace gx
