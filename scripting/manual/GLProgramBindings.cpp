#include "scripting/manual/GLProgramBindings.h"

namespace gx {

void addGLProgramManualBindings(lua_State*) {}

}  // namespace gx
