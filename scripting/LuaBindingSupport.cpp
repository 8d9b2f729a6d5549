#include "scripting/LuaBindingSupport.h"

#include <cstdio>
#include <cstring>

namespace gx {

const char* const kLuaCountFormat1 = "%s has wrong number of arguments: %d, was expecting %d\n";
const char* const kLuaCountFormat2 = "%s has wrong number of arguments: %d, was expecting %d \n";
const char* const kLuaCountFormat3 = "%s has wrong number of arguments: %d, was expecting %d\n ";
const char* const kLuaCountFormat4 = "%s has wrong number of arguments: %d, was expecting %d";

int luaRaiseNullObject(lua_State* L, LuaNullObjectText text, const char* bindingName) {
  const char* format = "invalid 'cobj' in function '%s'";
  switch (text) {
    case LuaNullObjectText::Cobj: break;
    case LuaNullObjectText::CobjNewline: format = "invalid 'cobj' in function '%s'\n"; break;
    case LuaNullObjectText::Self: format = "invalid 'self' in function '%s'"; break;
    case LuaNullObjectText::SelfNewline: format = "invalid 'self' in function '%s'\n"; break;
  }
  char message[256];
  std::snprintf(message, sizeof message, format, bindingName);
  tolua_error(L, message, nullptr);
  return 0;
}

int luaRaiseBadArguments(lua_State* L, const char* bindingName) {
  char message[256];
  std::snprintf(message, sizeof message, "invalid arguments in function '%s'", bindingName);
  tolua_error(L, message, nullptr);
  return 0;
}

int luaRaiseCount(lua_State* L, const char* format, const char* luaName, int argc, int expected) {
  return luaL_error(L, format, luaName, argc, expected);
}

void luaDescribeException(const std::exception* e, char* out, size_t size) {
  const char* what = e ? e->what() : "unknown exception";
  std::snprintf(out, size, "%s", what ? what : "");
}

}  // namespace gx
