#include "scripting/manual/DrawingBindings.h"

namespace gx {

void addDrawingManualBindings(lua_State*) {}

}  // namespace gx
