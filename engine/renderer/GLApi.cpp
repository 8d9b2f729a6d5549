/*
 * Generates every Api method as a plain forward to its GL function and holds the table in use.
 */
#include "renderer/GLApi.h"

namespace gx::gl {

Api::~Api() = default;

#define GX_GL_DEFINE(ret, method, glName, params, args) \
  ret Api::method params { return glName args; }
GX_GL_FUNCTIONS(GX_GL_DEFINE)
#undef GX_GL_DEFINE

namespace {
Api libGLESv2;
}

namespace detail {
Api* current = &libGLESv2;
}

void setApi(Api* table) { detail::current = table ? table : &libGLESv2; }

}  // namespace gx::gl
