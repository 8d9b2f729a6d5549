#pragma once
// A node whose drawing is a Lua function: at render time it calls the node's
// draw handler with its model-view matrix (16 numbers) and the visit flags.
#include <cstdint>

#include "renderer/CustomCommand.h"
#include "scene/Node.h"

struct lua_State;

namespace gx {

class GLNode : public Node {
 public:
  // Not initialised, autoreleased; null when it cannot be made.
  static GLNode* create();

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onDraw(const Mat4& transform, uint32_t flags);

 private:
  CustomCommand command_;
  Mat4 drawTransform_;
  uint32_t drawFlags_ = 0;
};

// "gx.GLNode" with "create" and "setShaderProgram", "gx.DrawPrimitives" and "gl".
int register_gl_module(lua_State* L);
// "registerScriptDrawHandler" and "unregisterScriptDrawHandler" into "gx.GLNode".
int register_gl_draw_handlers(lua_State* L);

// Installs both in the Lua stack's GL steps.
void installGLNodeBindings();

}  // namespace gx
