// generated from bindings/gx_3d/types.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"
