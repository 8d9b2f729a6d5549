/*
 * Gives scripts file contents, directory walks and timers by adding functions to the registered
 * "gx.FileUtils" and "gx.Scheduler" classes. Each binding takes its object from slot 1 and its
 * arguments from slot 2 on, checks their count, then calls the engine object. Script functions are
 * stored as integer handlers; a directory walk hands its entries to serviceBindingVisit, which
 * calls the handler and then releases it.
 */
#include "scripting/manual/ServiceManualBindings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Data.h"
#include "base/LegacyValues.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

int tolua_gx_FileUtils_getStringFromFile(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<FileUtils*>(luaSelfOfType(L, "gx.FileUtils"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_FileUtils_getStringFromFile");
  const int argc = luaArgCount(L);
  std::string name;
  if (argc != 1 || !luaconv_read_std_string(L, 2, &name, "gx.FileUtils:getStringFromFile"))
    return luaRaiseCount(L, kLuaCountFormat1, "gx.FileUtils:getStringFromFile", argc, 1);
  // The string maker gives "" for a file it cannot read; scripts get nil for it.
  const std::string path = self->fullPathForFilename(name);
  const bool found = !path.empty() && self->isFileExist(path);
  // A script's misspelt name shows in the log, once for the run.
  if (!found && !name.empty()) logMissingFile("FileUtils", name);
  // An empty file that exists is still read here, so the nil below for a missing file can be told
  // from empty text.
  __String* text = found ? __String::createWithContentsOfFile(path) : nullptr;
  if (text) {
    // The text goes over as a C string and so ends at its first zero byte; getDataFromFile passes
    // a length and keeps such bytes.
    luaPushBindingString(L, text->getCString());
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int tolua_gx_FileUtils_getDataFromFile(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<FileUtils*>(luaSelfOfType(L, "gx.FileUtils"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_FileUtils_getDataFromFile");
  const int argc = luaArgCount(L);
  std::string name;
  if (argc != 1 || !luaconv_read_std_string(L, 2, &name, "gx.FileUtils:getDataFromFile"))
    return luaRaiseCount(L, kLuaCountFormat1, "gx.FileUtils:getDataFromFile", argc, 1);
  Data data = self->getDataFromFile(name);
  // Only null data turns into nil. Otherwise the bytes are pushed with their size, unchanged, as a
  // Lua string.
  if (data.isNull()) {
    lua_pushnil(L);
  } else {
    lua_pushlstring(L, reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
  }
  return 1;
}

// Hands the walk's entries to the handler as {["1"] = {isdir = ..., path = ...}, ...}
// and then drops the handler: it is called at most once. The call goes through the
// engine's state with its stack left as it was, so a walk asked for inside a
// coroutine (L is then the coroutine) reaches its handler too.
void serviceBindingVisit(uint32_t stackId, int handler, const std::vector<int32_t>& numbers,
                         const std::vector<bool>& isDirectory, const std::vector<std::string>& paths) {
  // The stack is looked up by id at the time of the call; when it is no longer live there is
  // nothing to call or release.
  LuaStack* stack = luaLiveEngineStack(stackId);
  if (!stack) return;
  lua_State* S = stack->luaState();
  const int top = lua_gettop(S);
  lua_newtable(S);
  // Room for the longest unsigned 32-bit number, 10 digits, and its closing zero.
  char key[16];
  // The three lists run in parallel, so the shortest one sets the count. With no entries the
  // handler still gets an empty table.
  const size_t count = std::min(numbers.size(), std::min(isDirectory.size(), paths.size()));
  for (size_t i = 0; i < count; ++i) {
    // Keys are strings, so a script reads t["1"] and not t[1], and ipairs finds nothing. Entries
    // with the same number overwrite each other, the last one staying.
    std::snprintf(key, sizeof key, "%u", static_cast<unsigned>(numbers[i]));
    lua_pushstring(S, key);
    lua_newtable(S);
    lua_pushstring(S, "isdir");
    lua_pushboolean(S, isDirectory[i] ? 1 : 0);
    lua_rawset(S, -3);
    lua_pushstring(S, "path");
    lua_pushlstring(S, paths[i].data(), paths[i].size());
    // Closes the "path" field of the inner table; the rawset after it moves that inner table into
    // the outer one under key.
    lua_rawset(S, -3);
    lua_rawset(S, -3);
  }
  // Passes the one table as argument. The handler can be released only after this call, which
  // still needs it.
  stack->callHandlerWithCallback(handler, 1, 0, nullptr);
  lua_settop(S, top);
  stack->removeHandlerRef(handler);
}

int tolua_gx_FileUtils_visitDirectory(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<FileUtils*>(luaSelfOfType(L, "gx.FileUtils"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_FileUtils_visitDirectory");
  const int argc = luaArgCount(L);
  // Unlike the file readers, a wrong count or type here ends the call with no result and no count
  // error. With two arguments the walk is not recursive.
  if (argc != 2 && argc != 3) return 0;
  int handler = 0;
  std::string path;
  bool recursive = false;
  // The handler is stored last: a failed read after it would keep its function forever.
  if (lua_type(L, 2) != LUA_TFUNCTION || !luaconv_read_std_string(L, 3, &path, "gx.FileUtils:visitDirectory"))
    return 0;
  if (argc == 3 && !luaconv_read_boolean(L, 4, &recursive, "gx.FileUtils:visitDirectory")) return 0;
  if (!luaconv_read_handler(L, 2, &handler)) return 0;
  self->visitDirectory(
      [stackId = luaEngineStackId(L), handler](const std::vector<int32_t>& numbers,
                                               const std::vector<bool>& isDirectory,
                                               const std::vector<std::string>& paths) {
        serviceBindingVisit(stackId, handler, numbers, isDirectory, paths);
      },
      path, recursive);
  return 0;
}

int tolua_gx_Scheduler_scheduleScriptFunc(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Scheduler*>(luaSelfOfType(L, "gx.Scheduler"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Scheduler_scheduleScriptFunc");
  const int argc = luaArgCount(L);
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat1, "gx.Scheduler:scheduleScriptFunc", argc, 3);
  // Stored only after the count check, so a call with the wrong number of arguments leaves no
  // handler behind.
  const int handler = toluafix_store_function(L, 2, 0);
  // An interval that is not a number reads as 0. For the paused flag, Lua truth applies: only
  // false and nil mean running, and even 0 means paused.
  const float interval = static_cast<float>(tolua_tonumber(L, 3, 0));
  const bool paused = tolua_toboolean(L, 4, 0) != 0;
  lua_pushnumber(L, self->scheduleScriptFunc(handler, interval, paused));
  return 1;
}

int tolua_gx_Scheduler_unscheduleScriptEntry(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Scheduler*>(luaSelfOfType(L, "gx.Scheduler"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Scheduler_unscheduleScriptEntry");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.Scheduler:unscheduleScriptEntry", argc, 1);
  // The cast to uint32_t keeps the low 32 bits, so a 64-bit 4294967295 reaches the scheduler as
  // the int -1.
  const auto entry = static_cast<uint32_t>(gx::luaconv::toInt64(tolua_tonumber(L, 2, 0)));
  self->unscheduleScriptEntry(static_cast<int>(entry));
  return 0;
}

}  // namespace

void addServiceManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction scheduler[] = {
      {"scheduleScriptFunc", luaGuarded<tolua_gx_Scheduler_scheduleScriptFunc>},
      {"unscheduleScriptEntry", luaGuarded<tolua_gx_Scheduler_unscheduleScriptEntry>},
  };
  const LuaManualFunction fileUtils[] = {
      {"getStringFromFile", luaGuarded<tolua_gx_FileUtils_getStringFromFile>},
      {"getDataFromFile", luaGuarded<tolua_gx_FileUtils_getDataFromFile>},
      {"visitDirectory", luaGuarded<tolua_gx_FileUtils_visitDirectory>},
  };
  luaAddClassFunctions(L, "gx.Scheduler", scheduler);
  luaAddClassFunctions(L, "gx.FileUtils", fileUtils);
}

}  // namespace gx
