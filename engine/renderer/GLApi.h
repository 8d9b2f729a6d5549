#pragma once
// The one seam between the engine and OpenGL ES 2. Every GL call of the engine
// goes through gx::gl::api(), so tests can swap in a fake that records calls.
// The class holds no logic: each method is the GL function of the same name.
#include "renderer/GLFunctions.h"

namespace gx::gl {

class Api {
 public:
  virtual ~Api();

#define GX_GL_DECLARE(ret, method, glName, params, args) virtual ret method params;
  GX_GL_FUNCTIONS(GX_GL_DECLARE)
#undef GX_GL_DECLARE
};

namespace detail {
extern Api* current;
}

// The table GL calls go to: libGLESv2 unless a test installed another.
inline Api& api() { return *detail::current; }

// Installs an Api (not owned); null goes back to libGLESv2.
void setApi(Api* table);

}  // namespace gx::gl
