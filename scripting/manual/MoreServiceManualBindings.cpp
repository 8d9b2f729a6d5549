/*
 * Connects scripts to engine services: console, user defaults, application, GL view, camera and
 * property trees. Most calls check the object in slot 1, then the argument count, then convert
 * arguments and push a result. Console commands take a longer path: the Lua function is stored as
 * an id, the command's callback queues work with the scheduler, and the handler is called later on
 * the engine thread. Property trees differ in ownership, since Lua's collector deletes them, which
 * depends on the collector that the registration function sets for their class.
 */
#include "scripting/manual/MoreServiceManualBindings.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "base/Console.h"
#include "base/Director.h"
#include "base/LegacyValues.h"
#include "base/Scheduler.h"
#include "base/Touch.h"
#include "platform/Application.h"
#include "platform/GLView.h"
#include "platform/UserDefault.h"
#include "renderer/Properties.h"
#include "scene/Camera.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

// Blocks the calling thread for whole seconds, so nothing else on that thread runs meanwhile.
int lua_gx_Console_wait(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaSelfOfType(L, "gx.Console"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_wait");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:wait", argc, 1);
  int32_t seconds = 0;
  if (!luaconv_read_int32(L, 2, &seconds, "gx.Console:wait")) return 0;
  // Zero and negative values return at once.
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 0;
}

// Only the console's own clients are written to: a descriptor number a script
// holds may since have been reused by a file or another socket.
int lua_gx_Console_send(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaSelfOfType(L, "gx.Console"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_send");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:send", argc, 2);
  int32_t fd = 0;
  std::string text;
  // Both arguments must be readable before anything is sent. If one is not, the call ends quietly
  // with no result.
  if (!luaconv_read_int32(L, 2, &fd, "gx.Console:send") || !luaconv_read_std_string(L, 3, &text, "gx.Console:send"))
    return 0;
  // The length is passed along with the data, so text with zero bytes inside is not cut short.
  self->sendToClient(fd, text.data(), text.size());
  return 0;
}

// The console calls commands on its server thread; the Lua state belongs to the
// engine thread, so the handler runs there with the next frame, on the engine's state
// (the command may have been added from a coroutine).
void consoleBindingRunCommand(uint32_t stackId, int handler, int fd, const std::string& args) {
  // The stack is looked up by id when the queued call finally runs, not when it was queued. If the
  // lookup gives none, the command is dropped.
  LuaStack* stack = luaLiveEngineStack(stackId);
  if (!stack) return;
  stack->pushInteger(fd);
  stack->pushBytes(args.data(), static_cast<int>(args.size()));
  // The 2 counts the values just pushed, the descriptor and the argument text, and must change
  // with them.
  stack->callHandler(handler, 2);
  // Clears whatever the call left, so repeated commands do not pile up values on the engine's
  // stack.
  stack->clearStack();
}

// Expects a table with name and help and a Lua function. The function becomes an id, the id goes
// into the command's callback, and the console keeps the command. The console object is returned
// in each case that raises no error, even when the table could not be read and no command was
// added.
int lua_gx_Console_addCommand(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaSelfOfType(L, "gx.Console"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_addCommand");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:addCommand", argc, 2);
  ValueMap table;
  if (luaconv_read_valuemap(L, 2, &table, "gx.Console:addCommand")) {
    // A missing key gives an empty string, so a command without a help entry is still added.
    auto text = [&table](const char* key) {
      auto it = table.find(key);
      return it == table.end() ? std::string() : it->second.asString();
    };
    // Stored only after the table has been read, so an unreadable table leaves no unused handler
    // behind.
    const int handler = toluafix_store_function(L, 3, 0);
    ScriptHandlerMgr::getInstance()->addHandlerUnderNewType(self, handler);
    Console::Command command;
    command.name = text("name");
    command.help = text("help");
    // The callback outlives this call, so it captures the stack id and handler id by value.
    // Capturing L would be wrong, because it may be a coroutine that is gone by the time the
    // command arrives.
    command.callback = [stackId = luaEngineStackId(L), handler](int fd, const std::string& args) {
      Director* director = Director::peekInstance();
      Scheduler* scheduler = director ? director->getScheduler() : nullptr;
      // Without a director or scheduler there is no engine thread to hand the work to, and the
      // command is dropped.
      if (!scheduler) return;
      // args is only a reference to the caller's string, so the inner lambda captures a copy that
      // lasts until the queued call runs.
      scheduler->performFunctionInEngineThread(
          [stackId, handler, fd, args] { consoleBindingRunCommand(stackId, handler, fd, args); });
    };
    self->addCommand(command);
  }
  // Cuts the stack down to slot 1, which makes the console itself the result and allows chained
  // calls.
  lua_settop(L, 1);
  return 1;
}

// Pushes the shared object without registering it for collection, so Lua does not delete it.
int lua_gx_UserDefault_getInstance(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.UserDefault:getInstance", argc, 0);
  tolua_pushusertype(L, UserDefault::getInstance(), "gx.UserDefault");
  return 1;
}

// Shared checks of the platform queries. On success it fills *platform and returns -1. On a failed
// check it returns the raise function's result and leaves *platform alone.
int applicationBindingPlatform(lua_State* L, const char* bindingName, const char* luaName, int* platform) {
  auto* self = static_cast<Application*>(luaSelfOfType(L, "gx.Application"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 0);
  *platform = self->getTargetPlatform();
  // A count of Lua results cannot be negative, so -1 tells callers to go on and push their own
  // answer.
  return -1;
}

// True for platform values 4 and 5 only.
int lua_gx_Application_isIOS64bit(lua_State* L) {
  if (!L) return 0;
  int platform = 0;
  const int raised = applicationBindingPlatform(L, "lua_gx_Application_isIOS64bit", "gx.Application:isIOS64bit", &platform);
  if (raised >= 0) return raised;
  lua_pushboolean(L, platform == 4 || platform == 5);
  return 1;
}

// Accepts the range 3 to 5, so the two queries differ for the value 3: this one answers true and
// isIOS64bit answers false.
int lua_gx_Application_is64BitIOSDevice(lua_State* L) {
  if (!L) return 0;
  int platform = 0;
  const int raised =
      applicationBindingPlatform(L, "lua_gx_Application_is64BitIOSDevice", "gx.Application:is64BitIOSDevice", &platform);
  if (raised >= 0) return raised;
  lua_pushboolean(L, platform >= 3 && platform <= 5);
  return 1;
}

// gx.Properties:createNonRefCounted(path): the tree belongs to Lua's collector,
// whose ".collector" deletes it once. A path the engine cannot turn into a tree
// (empty, or a "#id" that selects nothing) gives nil.
int lua_gx_Properties_createNonRefCounted(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.Properties:createNonRefCounted";
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat3, luaName, argc, 1);
  std::string path;
  if (!luaconv_read_std_string(L, 2, &path, luaName)) {
    return luaRaiseBadArguments(L, "lua_gx_Properties_createNonRefCounted", luaName, "string");
  }
  Properties* tree = Properties::createNonRefCounted(path);
  if (!tree) {
    lua_pushnil(L);
    return 1;
  }
  // Until the push succeeds the tree belongs to this function, so a failed push has to delete it
  // here.
  if (!luaPushUserType(L, tree, "gx.Properties")) {
    delete tree;
    return 1;  // nil was pushed
  }
  // This registration is what hands the tree over to Lua. After it succeeds, C++ code must not
  // delete the tree.
  if (!luaRegisterGc(L, lua_gettop(L))) {
    // Nobody would ever delete it: drop it and answer nil rather than leak.
    *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
    // The popped userdata stays in memory until Lua collects it. Its pointer was cleared first, so
    // it does not refer to the tree deleted next.
    lua_pop(L, 1);
    delete tree;
    lua_pushnil(L);
  }
  return 1;
}

// gx.Camera:unproject(src) or (viewport, src, dst): a window point to the world.
int lua_gx_Camera_unproject(lua_State* L) {
  // The argument count picks the form. Both return a new vector, so a script has to use the result
  // and not expect its dst table to change.
  if (!L) return 0;
  auto* self = static_cast<Camera*>(luaSelfOfType(L, "gx.Camera"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Camera_unproject");
  const int argc = luaArgCount(L);
  if (argc == 3) {
    Size viewport;
    Vec3 source;
    Vec3 destination;
    // All three values must be readable, the destination included, even though it receives the
    // result. An unreadable one ends the call without a result, whereas the one-point form raises
    // an error.
    if (!luaconv_read_size(L, 2, &viewport, "gx.Camera:unproject") ||
        !luaconv_read_vec3(L, 3, &source, "gx.Camera:unproject") ||
        !luaconv_read_vec3(L, 4, &destination, "gx.Camera:unproject")) {
      return 0;
    }
    self->unproject(viewport, &source, &destination);
    luaconv_push_vec3(L, destination);
    return 1;
  }
  if (argc == 1) {
    // The one-point form reports its errors under the projecting binding's name.
    Vec3 source;
    if (!luaconv_read_vec3(L, 2, &source, "gx.Camera:project")) {
      return luaRaiseBadArguments(L, "lua_gx_Camera_project", "gx.Camera:unproject", "Vec3");
    }
    luaconv_push_vec3(L, self->unproject(source));
    return 1;
  }
  return luaRaiseCount(L, kLuaCountFormat2, "gx.Camera:unproject", argc, 3);
}

// gx.GLView:getAllTouches(): the touches down now, in slot order.
int lua_gx_GLView_getAllTouches(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<GLView*>(luaSelfOfType(L, "gx.GLView"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_GLView_getAllTouches");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, "gx.GLView:getAllTouches", argc, 0);
  const std::vector<Touch*> touches = self->getAllTouches();
  // The size only reserves room. Skipped null entries may leave the table shorter.
  lua_createtable(L, static_cast<int>(touches.size()), 0);
  // Counts the touches stored, not the positions visited, so the Lua array has no holes. A list of
  // A, null, B gives A at 1 and B at 2.
  int next = 1;
  for (Touch* touch : touches) {
    if (!touch) continue;
    luaconv_push_object(L, "gx.Touch", touch);
    lua_rawseti(L, -2, next++);
  }
  return 1;
}

}  // namespace

// Attaches each group of functions to its class by name.
void addMoreServiceManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction console[] = {
      {"wait", luaGuarded<lua_gx_Console_wait>},
      {"send", luaGuarded<lua_gx_Console_send>},
      {"addCommand", luaGuarded<lua_gx_Console_addCommand>},
  };
  const LuaManualFunction userDefault[] = {
      {"getInstance", luaGuarded<lua_gx_UserDefault_getInstance>},
  };
  const LuaManualFunction application[] = {
      {"isIOS64bit", luaGuarded<lua_gx_Application_isIOS64bit>},
      {"is64BitIOSDevice", luaGuarded<lua_gx_Application_is64BitIOSDevice>},
  };
  luaAddClassFunctions(L, "gx.Console", console);
  luaAddClassFunctions(L, "gx.UserDefault", userDefault);
  luaAddClassFunctions(L, "gx.Application", application);
  const LuaManualFunction glView[] = {
      {"getAllTouches", luaGuarded<lua_gx_GLView_getAllTouches>},
  };
  const LuaManualFunction camera[] = {
      {"unproject", luaGuarded<lua_gx_Camera_unproject>},
  };
  const LuaManualFunction properties[] = {
      {"createNonRefCounted", luaGuarded<lua_gx_Properties_createNonRefCounted>},
  };
  luaAddClassFunctions(L, "gx.GLView", glView);
  luaAddClassFunctions(L, "gx.Camera", camera);
  luaAddClassFunctions(L, "gx.Properties", properties);
  // createNonRefCounted depends on this collector: it is what deletes the C++ tree when Lua
  // collects the userdata that owns it.
  luaSetClassCollector(L, "gx.Properties", luaDeleteCollector<Properties>);
}

}  // namespace gx
