/*
 * Lets a Lua function draw a scene node. draw() queues a command on the renderer, and when that
 * command runs, onDraw() finds the handler stored for the node in ScriptHandlerMgr and calls it
 * with the matrix and the flags. The binding functions create nodes, set their program and store
 * or drop that handler, so the node's address is what ties the two sides together.
 * register_gl_module has to run before register_gl_draw_handlers, which adds nothing when the
 * class is not in the registry yet.
 */
#include "scripting/manual/GLNode.h"

#include <new>

#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/GLModule.h"

namespace gx {

int register_draw_primitives(lua_State* L);

namespace {

int glNodeCreate(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserTable(L, 1, "gx.GLNode", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    tolua_error(L, "#ferror in function 'create'.", &err);
    return 0;
  }
  GLNode* node = GLNode::create();
  if (!node) return 0;
  luaconv::pushRef(L, node, "gx.GLNode");
  return 1;
}

// Self of these functions: a live GLNode, or null (nil, a destroyed node, an object of
// another class).
GLNode* glNodeSelf(lua_State* L) { return static_cast<GLNode*>(luaSelfOfTypeSlow(L, "gx.GLNode")); }

int glNodeSetShaderProgram(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.GLNode", 0, &err) || !luaIsUserType(L, 2, "gx.GLProgram", 0, &err) ||
      !tolua_isnoobj(L, 3, &err)) {
    tolua_error(L, "#ferror in function 'setShaderProgram'.", &err);
    return 0;
  }
  GLNode* self = glNodeSelf(L);
  // Nil passes the type test, so a null self is possible here. It raises an error, while the two
  // handler functions below return quietly in the same case.
  if (!self) {
    tolua_error(L, "invalid 'self' in function 'setShaderProgram'", nullptr);
    return 0;
  }
  // The type test above lets nil through: nil or a destroyed program is refused.
  GLProgram* program = nullptr;
  if (lua_type(L, 2) == LUA_TUSERDATA) program = static_cast<GLProgram*>(luaToUserType(L, 2, nullptr));
  if (!program) {
    tolua_error(L, "invalid 'program' in function 'setShaderProgram'", nullptr);
    return 0;
  }
  self->setGLProgram(program);
  return 0;
}

int glNodeRegisterDrawHandler(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.GLNode", 0, &err) ||
      !toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err) || !tolua_isnoobj(L, 3, &err)) {
    tolua_error(L, "#ferror in function 'registerScriptDrawHandler'.", &err);
    return 0;
  }
  // Self is resolved before the function is stored, so a dead node leaves no stored function
  // behind.
  GLNode* self = glNodeSelf(L);
  if (!self) return 0;
  const int handler = toluafix_store_function(L, 2, 0);
  // The key is the GLNode address as void*, and onDraw looks it up by the same cast and the same
  // handler type. Both sides must change together or the handler is never found.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(static_cast<void*>(self), handler,
                                                         ScriptHandlerMgr::HandlerType::GL_NODE_DRAW);
  return 0;
}

int glNodeUnregisterDrawHandler(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.GLNode", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    tolua_error(L, "#ferror in function 'unregisterScriptDrawHandler'.", &err);
    return 0;
  }
  GLNode* self = glNodeSelf(L);
  if (!self) return 0;
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(static_cast<void*>(self),
                                                           ScriptHandlerMgr::HandlerType::GL_NODE_DRAW);
  return 0;
}

}  // namespace

GLNode* GLNode::create() {
  auto* node = new (std::nothrow) GLNode();
  if (node) node->autorelease();
  return node;
}

// The renderer gets the address of command_, not a copy, so the node must stay alive until the
// queued command has run.
void GLNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  command_.init(getGlobalZOrder());
  // The frame's transform and flags stay with the node, so the callback holds
  // only the node and is set once.
  drawTransform_ = transform;
  drawFlags_ = flags;
  // The lambda reads the two members when it runs, so it sees the values of the latest draw().
  if (!command_.func) command_.func = [this] { onDraw(drawTransform_, drawFlags_); };
  renderer->addCommand(&command_);
}

void GLNode::onDraw(const Mat4& transform, uint32_t flags) {
  const int handler =
      ScriptHandlerMgr::getInstance()->findHandler(static_cast<void*>(this), ScriptHandlerMgr::HandlerType::GL_NODE_DRAW);
  // Without a handler nothing has touched GL or the Lua stack, so the cleanup below is not needed.
  if (!handler) return;
  LuaStack* stack = LuaEngine::getInstance()->getLuaStack();
  lua_State* L = stack->luaState();
  lua_newtable(L);
  // Lua arrays start at 1: m[0] goes to key 1 and m[15] to key 16.
  for (int i = 0; i < 16; ++i) {
    lua_pushnumber(L, static_cast<lua_Number>(transform.m[i]));  // as the stack's pushFloat
    lua_rawseti(L, -2, i + 1);
  }
  stack->pushInteger(static_cast<int>(flags));
  stack->callHandler(handler, 2);
  stack->clearStack();
  // The script's GL calls went past the engine's state cache: the engine's next
  // draw sets its program, textures, blending and arrays again.
  GL::forgetState();
}

int register_gl_module(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, "gx.GLNode");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  tolua_cclass(L, "GLNode", "gx.GLNode", "gx.Node", luaDeleteCollector<GLNode>);
  tolua_beginmodule(L, "GLNode");
  tolua_function(L, "create", luaGuarded<glNodeCreate>);
  tolua_function(L, "setShaderProgram", luaGuarded<glNodeSetShaderProgram>);
  tolua_endmodule(L);
  // "gx" is still the open module here, whereas the "gl" table below is registered after it
  // closes, with the global table open.
  register_draw_primitives(L);
  tolua_endmodule(L);
  register_gl_table(L);
  tolua_endmodule(L);
  LuaTypeNames::instance().add<GLNode>("GLNode", "gx.GLNode");
  return 1;
}

int register_gl_draw_handlers(lua_State* L) {
  if (!L) return 0;
  lua_pushstring(L, "gx.GLNode");
  lua_rawget(L, LUA_REGISTRYINDEX);
  // tolua keeps a class's metatable in the registry under its type name. Raw sets write into that
  // table without triggering its own __newindex.
  if (lua_istable(L, -1)) {
    lua_pushstring(L, "registerScriptDrawHandler");
    lua_pushcfunction(L, luaGuarded<glNodeRegisterDrawHandler>);
    lua_rawset(L, -3);
    lua_pushstring(L, "unregisterScriptDrawHandler");
    lua_pushcfunction(L, luaGuarded<glNodeUnregisterDrawHandler>);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
  return 1;
}

void installGLNodeBindings() {
  setLuaCoreRegistrar(LuaCoreStep::GLModule, register_gl_module);
  setLuaCoreRegistrar(LuaCoreStep::GLDrawHandlers, register_gl_draw_handlers);
}

}  // namespace gx
