#pragma once
// The conversion layer every binding reads its arguments and pushes its results
// through (functions luaconv_read_<type> and luaconv_push_<type>).
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
