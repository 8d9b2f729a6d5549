/*
 * Fills the Lua table "gl" from a fixed list of names. For each name the code searches the plain
 * bindings, then the data bindings, and registers the C function it finds. The name list alone
 * decides what scripts can see: a binding missing from the list is not registered, and a listed
 * name with no binding is logged and left out of the table.
 */
#include "scripting/manual/GLModule.h"

#include <cstring>

#include "base/Log.h"
#include "scripting/LuaHeaders.h"
#include "scripting/manual/GLModuleSupport.h"

namespace gx {

namespace {

// The table's names in the order scripts have always found them registered.
const char* const kGlTableOrder[] = {
    "getSupportedExtensions", "activeTexture", "_attachShader", "_bindAttribLocation", "_bindBuffer",
    "_bindFramebuffer", "_bindRenderbuffer", "_bindTexture", "blendColor", "blendEquation", "blendEquationSeparate",
    "blendFunc", "blendFuncSeparate", "bufferData", "bufferSubData", "checkFramebufferStatus", "clear", "clearColor",
    "clearDepthf", "clearStencil", "colorMask", "_compileShader", "compressedTexImage2D", "compressedTexSubImage2D",
    "copyTexImage2D", "copyTexSubImage2D", "_createProgram", "_createShader", "cullFace", "_deleteBuffer",
    "_deleteFramebuffer", "_deleteProgram", "_deleteRenderbuffer", "_deleteShader", "_deleteTexture", "depthFunc",
    "depthMask", "depthRangef", "detachShader", "disable", "disableVertexAttribArray", "drawArrays", "drawElements",
    "enable", "enableVertexAttribArray", "finish", "flush", "framebufferRenderbuffer", "framebufferTexture2D",
    "frontFace", "_createBuffer", "_createFramebuffer", "_createRenderbuffer", "_createTexture", "generateMipmap",
    "_getActiveAttrib", "_getActiveUniform", "_getAttachedShaders", "_getAttribLocation", "getError",
    "_getProgramInfoLog", "_getProgramParameter", "_getShaderInfoLog", "_getShaderSource", "_getShaderParameter",
    "getTexParameter", "_getUniformLocation", "_getUniform", "hint", "isBuffer", "isEnabled", "isFramebuffer",
    "isProgram", "isRenderbuffer", "isShader", "isTexture", "lineWidth", "_linkProgram", "pixelStorei",
    "polygonOffset", "readPixels", "releaseShaderCompiler", "renderbufferStorage", "sampleCoverage", "scissor",
    "_shaderSource", "stencilFunc", "stencilFuncSeparate", "stencilMask", "stencilMaskSeparate", "stencilOp",
    "stencilOpSeparate", "_texImage2D", "texParameterf", "texParameteri", "_texSubImage2D", "uniform1f", "uniform1fv",
    "uniform1i", "uniform1iv", "uniform2f", "uniform2fv", "uniform2i", "uniform2iv", "uniform3f", "uniform3fv",
    "uniform3i", "uniform3iv", "uniform4f", "uniform4fv", "uniform4i", "uniform4iv", "uniformMatrix2fv",
    "uniformMatrix3fv", "uniformMatrix4fv", "_useProgram", "_validateProgram", "vertexAttrib1f", "vertexAttrib1fv",
    "vertexAttrib2f", "vertexAttrib2fv", "vertexAttrib3f", "vertexAttrib3fv", "vertexAttrib4f", "vertexAttrib4fv",
    "vertexAttribPointer", "viewport", "glEnableVertexAttribs",
};

// Returns the first binding whose name matches, so an entry in the plain list wins over one of the
// same name in the data list. Gives nullptr when neither list has it.
lua_CFunction glTableFind(const char* name) {
  // "_bindFramebuffer" has always been the same function as "_bindBuffer".
  const char* lookup = std::strcmp(name, "_bindFramebuffer") == 0 ? "_bindBuffer" : name;
  // Each element is a function that returns its array and writes the array's length through the
  // pointer, so the arrays stay private to their own files.
  const glbind::Binding* (*const lists[])(size_t*) = {glbind::plainBindings, glbind::dataBindings};
  for (auto list : lists) {
    size_t count = 0;
    const glbind::Binding* bindings = list(&count);
    for (size_t i = 0; i < count; ++i) {
      if (std::strcmp(bindings[i].name, lookup) == 0) return bindings[i].fn;
    }
  }
  return nullptr;
}

}  // namespace

void register_gl_table(lua_State* L) {
  // The module has to exist before tolua_beginmodule can push it. tolua_endmodule pops it again,
  // which leaves the caller's stack as it was.
  tolua_module(L, "gl", 0);
  tolua_beginmodule(L, "gl");
  for (const char* name : kGlTableOrder) {
    if (lua_CFunction fn = glTableFind(name)) {
      // Registered under the listed name, even where the search used another one.
      tolua_function(L, name, fn);
    } else {
      // A missing binding does not stop the loop; the names after it are still registered.
      log("gl table: no binding for \"%s\"", name);
    }
  }
  tolua_endmodule(L);
}

}  // namespace gx
