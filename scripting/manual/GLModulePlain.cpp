// The "gl" bindings that pass numbers straight to one GL call and return nothing.
#include <GLES2/gl2.h>

#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "scripting/manual/GLModuleSupport.h"

namespace gx::glbind {

namespace {
// Stack slots count from 1, so areNumbers(L, 1, n) covers the whole argument list. The argument is
// an enum such as GL_TEXTURE0 + 2 for unit 2, not the bare unit index.
int glPlain_activeTexture(lua_State* L) {
  // Left unset here: the check that fails fills it in, and raise reads it. When the check passes
  // nothing looks at it.
  tolua_Error err;
  // The check must come before the conversions, which would quietly turn a missing argument into
  // 0. A numeric string such as "5" passes, because Lua counts it as a number; nil, booleans and
  // surplus arguments do not.
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glActiveTexture", &err);
  // A number that GL refuses still returns normally to the script; the failure stays in GL's own
  // error flag until something reads it.
  gl::api().activeTexture(toUint(L, 1));
  // The return value is the count of Lua results, so 0 hands nothing back to the script.
  return 0;
}
int glPlain_blendEquation(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glBlendEquation", &err);
  gl::api().blendEquation(toUint(L, 1));
  return 0;
}
// The argument is a bit mask, so buffers are combined by adding distinct bits. GL applies the
// scissor box and the color, depth and stencil write masks to the clear.
int glPlain_clear(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glClear", &err);
  gl::api().clear(toUint(L, 1));
  return 0;
}
int glPlain_clearStencil(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glClearStencil", &err);
  // Signed, to match GLint in the GL signature. GL keeps just the low bits that fit the stencil
  // buffer, so -1 clears to all ones.
  gl::api().clearStencil(toInt(L, 1));
  return 0;
}
// Returns nothing even when the source does not compile; the outcome has to be queried from the
// shader through GL_COMPILE_STATUS.
int glPlain_compileShader(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glCompileShader", &err);
  gl::api().compileShader(toUint(L, 1));
  return 0;
}
int glPlain_cullFace(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glCullFace", &err);
  gl::api().cullFace(toUint(L, 1));
  return 0;
}
// A program that is current is just flagged for deletion and goes away once it stops being
// current. GL ignores the name 0.
int glPlain_deleteProgram(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteProgram", &err);
  gl::api().deleteProgram(toUint(L, 1));
  return 0;
}
// A shader still attached to a program is flagged and lives on until it is detached, so it may be
// deleted right after linking.
int glPlain_deleteShader(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteShader", &err);
  gl::api().deleteShader(toUint(L, 1));
  return 0;
}
int glPlain_depthFunc(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDepthFunc", &err);
  gl::api().depthFunc(toUint(L, 1));
  return 0;
}
int glPlain_disable(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDisable", &err);
  gl::api().disable(toUint(L, 1));
  return 0;
}
// Takes one attribute index, starting at 0. An index at or past GL_MAX_VERTEX_ATTRIBS sets
// GL_INVALID_VALUE and changes nothing.
int glPlain_disableVertexAttribArray(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDisableVertexAttribArray", &err);
  gl::api().disableVertexAttribArray(toUint(L, 1));
  return 0;
}
int glPlain_enable(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glEnable", &err);
  gl::api().enable(toUint(L, 1));
  return 0;
}
// Once enabled, the attribute is read from its array at draw time, so its pointer must be set
// before the next draw; the constant from the vertexAttrib calls no longer applies.
int glPlain_enableVertexAttribArray(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glEnableVertexAttribArray", &err);
  gl::api().enableVertexAttribArray(toUint(L, 1));
  return 0;
}
int glPlain_frontFace(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glFrontFace", &err);
  gl::api().frontFace(toUint(L, 1));
  return 0;
}
// Works on the texture bound to this target on the active unit, so activeTexture and the bind must
// come first, and level 0 must already hold an image.
int glPlain_generateMipmap(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glGenerateMipmap", &err);
  gl::api().generateMipmap(toUint(L, 1));
  return 0;
}
// Attribute locations bound beforehand take effect here, and uniform locations are valid only for
// this link, so scripts must look them up again after relinking. Success is read through
// GL_LINK_STATUS.
int glPlain_linkProgram(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glLinkProgram", &err);
  gl::api().linkProgram(toUint(L, 1));
  return 0;
}
int glPlain_stencilMask(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glStencilMask", &err);
  gl::api().stencilMask(toUint(L, 1));
  return 0;
}
// The uniform calls below write to the program made current here, so this has to run before them.
// The name 0 leaves no program current.
int glPlain_useProgram(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glUseProgram", &err);
  gl::api().useProgram(toUint(L, 1));
  return 0;
}
// Tests the program against the GL state of this moment, so the answer in GL_VALIDATE_STATUS can
// change when textures or uniforms change.
int glPlain_validateProgram(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glValidateProgram", &err);
  gl::api().validateProgram(toUint(L, 1));
  return 0;
}
// Program first, shader second. Both are plain numbers here, so the check cannot notice a swap; GL
// reports it instead.
int glPlain_attachShader(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glAttachShader", &err);
  gl::api().attachShader(toUint(L, 1), toUint(L, 2));
  return 0;
}
// Binding 0 to GL_ARRAY_BUFFER makes later attribute pointers refer to client memory, the state
// that enabledArrayWithoutBuffer looks for.
int glPlain_bindBuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glBindBuffer", &err);
  gl::api().bindBuffer(toUint(L, 1), toUint(L, 2));
  return 0;
}
int glPlain_bindRenderbuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glBindRenderbuffer", &err);
  gl::api().bindRenderbuffer(toUint(L, 1), toUint(L, 2));
  return 0;
}
// The binding belongs to the active texture unit, and the first bind of a name fixes its target,
// so a 2D texture cannot later be bound as a cube map.
int glPlain_bindTexture(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glBindTexture", &err);
  gl::api().bindTexture(toUint(L, 1), toUint(L, 2));
  return 0;
}
int glPlain_blendEquationSeparate(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glBlendEquationSeparate", &err);
  gl::api().blendEquationSeparate(toUint(L, 1), toUint(L, 2));
  return 0;
}
// Sets the same factors for color and alpha, replacing whatever blendFuncSeparate set before.
int glPlain_blendFunc(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glBlendFunc", &err);
  gl::api().blendFunc(toUint(L, 1), toUint(L, 2));
  return 0;
}
// Also completes the deletion of a shader that was flagged by deleteShader, if no other program
// still holds it.
int glPlain_detachShader(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glDetachShader", &err);
  gl::api().detachShader(toUint(L, 1), toUint(L, 2));
  return 0;
}
int glPlain_hint(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glHint", &err);
  gl::api().hint(toUint(L, 1), toUint(L, 2));
  return 0;
}
int glPlain_pixelStorei(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glPixelStorei", &err);
  // The value is signed in GL's signature, hence toInt. For the pack and unpack alignments GL
  // accepts 1, 2, 4 or 8, and that choice decides the row padding which imageBytes works out.
  gl::api().pixelStorei(toUint(L, 1), toInt(L, 2));
  return 0;
}
int glPlain_stencilMaskSeparate(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glStencilMaskSeparate", &err);
  // The mask is unsigned: a script can pass -1 to select every bit, since toUint wraps it to
  // 0xFFFFFFFF.
  gl::api().stencilMaskSeparate(toUint(L, 1), toUint(L, 2));
  return 0;
}
int glPlain_uniform1i(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glUniform1i", &err);
  // The location goes through toInt because -1 is meaningful: GL silently ignores a write to
  // location -1. For a sampler the value is the unit index, such as 2, not GL_TEXTURE0 + 2.
  gl::api().uniform1i(toInt(L, 1), toInt(L, 2));
  return 0;
}
int glPlain_stencilFunc(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glStencilFunc", &err);
  // The reference value is signed and GL clamps it to the stencil range, while the mask is a bit
  // pattern and stays unsigned.
  gl::api().stencilFunc(toUint(L, 1), toInt(L, 2), toUint(L, 3));
  return 0;
}
// The order is stencil fail, depth fail, then both pass. All three are enums, so a wrong order
// passes every check and just draws differently.
int glPlain_stencilOp(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glStencilOp", &err);
  gl::api().stencilOp(toUint(L, 1), toUint(L, 2), toUint(L, 3));
  return 0;
}
int glPlain_texParameteri(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glTexParameteri", &err);
  // The third argument is signed in GL's signature although it often carries an enum; GL_LINEAR,
  // for one, is small enough to pass through toInt unchanged.
  gl::api().texParameteri(toUint(L, 1), toUint(L, 2), toInt(L, 3));
  return 0;
}
int glPlain_uniform2i(lua_State* L) {
  tolua_Error err;
  // The count is the location plus the components, so two components need 3 arguments. The other
  // uniform bindings follow the same sum.
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glUniform2i", &err);
  gl::api().uniform2i(toInt(L, 1), toInt(L, 2), toInt(L, 3));
  return 0;
}
// Source and destination factors for RGB come first, followed by source and destination for alpha.
int glPlain_blendFuncSeparate(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glBlendFuncSeparate", &err);
  gl::api().blendFuncSeparate(toUint(L, 1), toUint(L, 2), toUint(L, 3), toUint(L, 4));
  return 0;
}
// Attaches to the framebuffer that is bound at the time of the call. A renderbuffer name of 0
// detaches what was there.
int glPlain_framebufferRenderbuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glFramebufferRenderbuffer", &err);
  gl::api().framebufferRenderbuffer(toUint(L, 1), toUint(L, 2), toUint(L, 3), toUint(L, 4));
  return 0;
}
int glPlain_renderbufferStorage(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glRenderbufferStorage", &err);
  // Sizes are signed so that a negative one reaches GL as negative and is refused with
  // GL_INVALID_VALUE, instead of turning into a huge size. Any earlier contents of the bound
  // renderbuffer are lost.
  gl::api().renderbufferStorage(toUint(L, 1), toUint(L, 2), toInt(L, 3), toInt(L, 4));
  return 0;
}
// The origin is the lower left corner, and x and y may be negative. The box has effect only while
// GL_SCISSOR_TEST is enabled.
int glPlain_scissor(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glScissor", &err);
  gl::api().scissor(toInt(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4));
  return 0;
}
int glPlain_stencilFuncSeparate(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glStencilFuncSeparate", &err);
  // The face comes first and shifts the others along by one compared with stencilFunc, so the
  // signed reference sits in slot 3.
  gl::api().stencilFuncSeparate(toUint(L, 1), toUint(L, 2), toInt(L, 3), toUint(L, 4));
  return 0;
}
int glPlain_stencilOpSeparate(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glStencilOpSeparate", &err);
  gl::api().stencilOpSeparate(toUint(L, 1), toUint(L, 2), toUint(L, 3), toUint(L, 4));
  return 0;
}
// Width and height are clamped by GL to the implementation's limit, and a negative size is an
// error. The viewport does not restrict clear; the scissor box does.
int glPlain_viewport(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glViewport", &err);
  gl::api().viewport(toInt(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4));
  return 0;
}
int glPlain_uniform3i(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glUniform3i", &err);
  gl::api().uniform3i(toInt(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4));
  return 0;
}
int glPlain_framebufferTexture2D(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 5, &err)) return raise(L, "glFramebufferTexture2D", &err);
  // The last argument is the mipmap level, a GLint, which core ES 2.0 requires to be 0.
  gl::api().framebufferTexture2D(toUint(L, 1), toUint(L, 2), toUint(L, 3), toUint(L, 4), toInt(L, 5));
  return 0;
}
int glPlain_uniform4i(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 5, &err)) return raise(L, "glUniform4i", &err);
  gl::api().uniform4i(toInt(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4), toInt(L, 5));
  return 0;
}
int glPlain_copyTexImage2D(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 8, &err)) return raise(L, "glCopyTexImage2D", &err);
  // Slot 3 is the internal format, an enum, so it is unsigned. Then come x, y, width, height and
  // the border, which must be 0.
  gl::api().copyTexImage2D(toUint(L, 1), toInt(L, 2), toUint(L, 3), toInt(L, 4), toInt(L, 5), toInt(L, 6), toInt(L, 7), toInt(L, 8));
  return 0;
}
int glPlain_copyTexSubImage2D(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 8, &err)) return raise(L, "glCopyTexSubImage2D", &err);
  // Same argument count as copyTexImage2D, but slots 3 and 4 are offsets inside the existing
  // texture, so slot 3 is signed here and there is no border.
  gl::api().copyTexSubImage2D(toUint(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4), toInt(L, 5), toInt(L, 6), toInt(L, 7), toInt(L, 8));
  return 0;
}
// Blocks until GL has completed all earlier commands, so calling it per frame costs the overlap
// between CPU and GPU.
int glPlain_finish(lua_State* L) {
  tolua_Error err;
  // With a count of 0 the loop in areNumbers does not run and just the test for surplus arguments
  // is left, so finish(1) raises an error.
  if (!areNumbers(L, 1, 0, &err)) return raise(L, "glFinish", &err);
  gl::api().finish();
  return 0;
}
// Hands queued commands on for execution and returns without waiting for them, unlike finish.
int glPlain_flush(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 0, &err)) return raise(L, "glFlush", &err);
  gl::api().flush();
  return 0;
}
// A hint that compiler resources may be freed; a later compileShader still works, since GL brings
// the compiler back.
int glPlain_releaseShaderCompiler(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 0, &err)) return raise(L, "glReleaseShaderCompiler", &err);
  gl::api().releaseShaderCompiler();
  return 0;
}
int glPlain_colorMask(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glColorMask", &err);
  // Scripts must pass numbers such as 1 and 0, because areNumbers refuses Lua booleans.
  // toGLBoolean drops the fraction, so 0.5 counts as false.
  gl::api().colorMask(toGLBoolean(L, 1), toGLBoolean(L, 2), toGLBoolean(L, 3), toGLBoolean(L, 4));
  return 0;
}
// With depth writes off, clear leaves the depth buffer untouched too, so a script has to turn them
// on again before clearing depth.
int glPlain_depthMask(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDepthMask", &err);
  gl::api().depthMask(toGLBoolean(L, 1));
  return 0;
}
int glPlain_blendColor(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glBlendColor", &err);
  gl::api().blendColor(toFloat(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4));
  return 0;
}
int glPlain_clearColor(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glClearColor", &err);
  // Components are fractions, not bytes: ES 2.0 clamps each to 0..1, so 255 and 1 give the same
  // result.
  gl::api().clearColor(toFloat(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4));
  return 0;
}
int glPlain_clearDepthf(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glClearDepthf", &err);
  gl::api().clearDepthf(toFloat(L, 1));
  return 0;
}
// A width of zero or less sets GL_INVALID_VALUE and keeps the old width.
int glPlain_lineWidth(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glLineWidth", &err);
  gl::api().lineWidth(toFloat(L, 1));
  return 0;
}
// Near comes first, and it may be greater than far, which reverses the depth mapping. GL clamps
// both to 0..1.
int glPlain_depthRangef(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glDepthRangef", &err);
  gl::api().depthRangef(toFloat(L, 1), toFloat(L, 2));
  return 0;
}
int glPlain_polygonOffset(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glPolygonOffset", &err);
  gl::api().polygonOffset(toFloat(L, 1), toFloat(L, 2));
  return 0;
}
int glPlain_sampleCoverage(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glSampleCoverage", &err);
  // The coverage value is a float and the invert flag a number read as a boolean, so the two slots
  // need different conversions.
  gl::api().sampleCoverage(toFloat(L, 1), toGLBoolean(L, 2));
  return 0;
}
int glPlain_texParameterf(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glTexParameterf", &err);
  gl::api().texParameterf(toUint(L, 1), toUint(L, 2), toFloat(L, 3));
  return 0;
}
int glPlain_uniform1f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glUniform1f", &err);
  // Just the location is an integer; running the value through toInt would cut 0.5 down to 0.
  gl::api().uniform1f(toInt(L, 1), toFloat(L, 2));
  return 0;
}
int glPlain_uniform2f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glUniform2f", &err);
  gl::api().uniform2f(toInt(L, 1), toFloat(L, 2), toFloat(L, 3));
  return 0;
}
int glPlain_uniform3f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glUniform3f", &err);
  gl::api().uniform3f(toInt(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4));
  return 0;
}
int glPlain_uniform4f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 5, &err)) return raise(L, "glUniform4f", &err);
  gl::api().uniform4f(toInt(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4), toFloat(L, 5));
  return 0;
}
// Sets the constant used while the array for this index is disabled. GL fills the missing
// components with 0, 0 and 1, so a value of 5 reads as (5, 0, 0, 1).
int glPlain_vertexAttrib1f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glVertexAttrib1f", &err);
  // The attribute index is unsigned, unlike a uniform location, because GL gives -1 no special
  // meaning here.
  gl::api().vertexAttrib1f(toUint(L, 1), toFloat(L, 2));
  return 0;
}
int glPlain_vertexAttrib2f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glVertexAttrib2f", &err);
  gl::api().vertexAttrib2f(toUint(L, 1), toFloat(L, 2), toFloat(L, 3));
  return 0;
}
// The fourth component becomes 1, which suits positions.
int glPlain_vertexAttrib3f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 4, &err)) return raise(L, "glVertexAttrib3f", &err);
  gl::api().vertexAttrib3f(toUint(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4));
  return 0;
}
int glPlain_vertexAttrib4f(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 5, &err)) return raise(L, "glVertexAttrib4f", &err);
  gl::api().vertexAttrib4f(toUint(L, 1), toFloat(L, 2), toFloat(L, 3), toFloat(L, 4), toFloat(L, 5));
  return 0;
}
int glPlain_deleteBuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteBuffers", &err);
  // GL wants a count and an array of names. One local stands in as an array of length 1, and it
  // lives until the call has returned.
  const GLuint name = toUint(L, 1);
  gl::api().deleteBuffers(1, &name);
  return 0;
}
// Deleting the bound framebuffer makes GL fall back to framebuffer 0, so later draws go to the
// default target.
int glPlain_deleteFramebuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteFramebuffers", &err);
  const GLuint name = toUint(L, 1);
  gl::api().deleteFramebuffers(1, &name);
  return 0;
}
// GL detaches the renderbuffer from the currently bound framebuffer but not from others, which
// must be dealt with separately.
int glPlain_deleteRenderbuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteRenderbuffers", &err);
  const GLuint name = toUint(L, 1);
  gl::api().deleteRenderbuffers(1, &name);
  return 0;
}
// Units of the current context that have this texture bound go back to texture 0.
int glPlain_deleteTexture(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glDeleteTextures", &err);
  const GLuint name = toUint(L, 1);
  gl::api().deleteTextures(1, &name);
  return 0;
}
// Through the engine's state cache, so its record of the enabled arrays stays right.
int glPlain_EnableVertexAttribs(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glEnableVertexAttribs", &err);
  GL::enableVertexAttribs(toUint(L, 1));
  return 0;
}

// Pairs each script-side name with its function. The strings are separate from the C++ names and
// from the names in error messages: "_bindTexture" maps to glPlain_bindTexture, which reports
// itself as glBindTexture. A new binding needs a row here as well as its function, or
// plainBindings will not deliver it.
const Binding kGlPlainBindings[] = {
    {"activeTexture", glPlain_activeTexture},
    {"blendEquation", glPlain_blendEquation},
    {"clear", glPlain_clear},
    {"clearStencil", glPlain_clearStencil},
    {"_compileShader", glPlain_compileShader},
    {"cullFace", glPlain_cullFace},
    {"_deleteProgram", glPlain_deleteProgram},
    {"_deleteShader", glPlain_deleteShader},
    {"depthFunc", glPlain_depthFunc},
    {"disable", glPlain_disable},
    {"disableVertexAttribArray", glPlain_disableVertexAttribArray},
    {"enable", glPlain_enable},
    {"enableVertexAttribArray", glPlain_enableVertexAttribArray},
    {"frontFace", glPlain_frontFace},
    {"generateMipmap", glPlain_generateMipmap},
    {"_linkProgram", glPlain_linkProgram},
    {"stencilMask", glPlain_stencilMask},
    {"_useProgram", glPlain_useProgram},
    {"_validateProgram", glPlain_validateProgram},
    {"_attachShader", glPlain_attachShader},
    {"_bindBuffer", glPlain_bindBuffer},
    {"_bindRenderbuffer", glPlain_bindRenderbuffer},
    {"_bindTexture", glPlain_bindTexture},
    {"blendEquationSeparate", glPlain_blendEquationSeparate},
    {"blendFunc", glPlain_blendFunc},
    {"detachShader", glPlain_detachShader},
    {"hint", glPlain_hint},
    {"pixelStorei", glPlain_pixelStorei},
    {"stencilMaskSeparate", glPlain_stencilMaskSeparate},
    {"uniform1i", glPlain_uniform1i},
    {"stencilFunc", glPlain_stencilFunc},
    {"stencilOp", glPlain_stencilOp},
    {"texParameteri", glPlain_texParameteri},
    {"uniform2i", glPlain_uniform2i},
    {"blendFuncSeparate", glPlain_blendFuncSeparate},
    {"framebufferRenderbuffer", glPlain_framebufferRenderbuffer},
    {"renderbufferStorage", glPlain_renderbufferStorage},
    {"scissor", glPlain_scissor},
    {"stencilFuncSeparate", glPlain_stencilFuncSeparate},
    {"stencilOpSeparate", glPlain_stencilOpSeparate},
    {"viewport", glPlain_viewport},
    {"uniform3i", glPlain_uniform3i},
    {"framebufferTexture2D", glPlain_framebufferTexture2D},
    {"uniform4i", glPlain_uniform4i},
    {"copyTexImage2D", glPlain_copyTexImage2D},
    {"copyTexSubImage2D", glPlain_copyTexSubImage2D},
    {"finish", glPlain_finish},
    {"flush", glPlain_flush},
    {"releaseShaderCompiler", glPlain_releaseShaderCompiler},
    {"colorMask", glPlain_colorMask},
    {"depthMask", glPlain_depthMask},
    {"blendColor", glPlain_blendColor},
    {"clearColor", glPlain_clearColor},
    {"clearDepthf", glPlain_clearDepthf},
    {"lineWidth", glPlain_lineWidth},
    {"depthRangef", glPlain_depthRangef},
    {"polygonOffset", glPlain_polygonOffset},
    {"sampleCoverage", glPlain_sampleCoverage},
    {"texParameterf", glPlain_texParameterf},
    {"uniform1f", glPlain_uniform1f},
    {"uniform2f", glPlain_uniform2f},
    {"uniform3f", glPlain_uniform3f},
    {"uniform4f", glPlain_uniform4f},
    {"vertexAttrib1f", glPlain_vertexAttrib1f},
    {"vertexAttrib2f", glPlain_vertexAttrib2f},
    {"vertexAttrib3f", glPlain_vertexAttrib3f},
    {"vertexAttrib4f", glPlain_vertexAttrib4f},
    {"_deleteBuffer", glPlain_deleteBuffer},
    {"_deleteFramebuffer", glPlain_deleteFramebuffer},
    {"_deleteRenderbuffer", glPlain_deleteRenderbuffer},
    {"_deleteTexture", glPlain_deleteTexture},
    {"glEnableVertexAttribs", glPlain_EnableVertexAttribs},
};

}  // namespace

// Hands out the table and its length. The count follows from the array size, so added rows are
// included by themselves; the pointer stays valid for the whole run because the table is static.
// The count pointer must not be null.
const Binding* plainBindings(size_t* count) {
  *count = sizeof kGlPlainBindings / sizeof kGlPlainBindings[0];
  return kGlPlainBindings;
}

}  // namespace gx::glbind
