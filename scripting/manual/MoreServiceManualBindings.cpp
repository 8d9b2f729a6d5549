#include "scripting/manual/MoreServiceManualBindings.h"

#include <chrono>
#include <string>
#include <thread>

#include "base/Console.h"
#include "base/Director.h"
#include "base/LegacyValues.h"
#include "base/Scheduler.h"
#include "platform/Application.h"
#include "platform/UserDefault.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

int lua_gx_Console_wait(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaToUserType(L, 1, nullptr));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_wait");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:wait", argc, 1);
  int32_t seconds = 0;
  if (!luaconv_read_int32(L, 2, &seconds, "gx.Console:wait")) return 0;
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 0;
}

// Only the console's own clients are written to: a descriptor number a script
// holds may since have been reused by a file or another socket.
int lua_gx_Console_send(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaToUserType(L, 1, nullptr));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_send");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:send", argc, 2);
  int32_t fd = 0;
  std::string text;
  if (!luaconv_read_int32(L, 2, &fd, "gx.Console:send") || !luaconv_read_std_string(L, 3, &text, "gx.Console:send"))
    return 0;
  self->sendToClient(fd, text.data(), text.size());
  return 0;
}

// The console calls commands on its server thread; the Lua state belongs to the
// engine thread, so the handler runs there with the next frame.
void consoleBindingRunCommand(lua_State* L, int handler, int fd, const std::string& args) {
  LuaEngine* engine = LuaEngine::currentInstance();
  if (!engine || !engine->getLuaStack() || engine->getLuaStack()->luaState() != L) return;
  LuaStack* stack = engine->getLuaStack();
  stack->pushInteger(fd);
  stack->pushBytes(args.data(), static_cast<int>(args.size()));
  stack->callHandler(handler, 2);
  stack->clearStack();
}

int lua_gx_Console_addCommand(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Console*>(luaToUserType(L, 1, nullptr));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Console_addCommand");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat4, "gx.Console:addCommand", argc, 2);
  ValueMap table;
  if (luaconv_read_valuemap(L, 2, &table, "gx.Console:addCommand")) {
    auto text = [&table](const char* key) {
      auto it = table.find(key);
      return it == table.end() ? std::string() : it->second.asString();
    };
    const int handler = toluafix_store_function(L, 3, 0);
    ScriptHandlerMgr::getInstance()->addHandlerUnderNewType(self, handler);
    Console::Command command;
    command.name = text("name");
    command.help = text("help");
    command.callback = [L, handler](int fd, const std::string& args) {
      Director* director = Director::peekInstance();
      Scheduler* scheduler = director ? director->getScheduler() : nullptr;
      if (!scheduler) return;
      scheduler->performFunctionInEngineThread([L, handler, fd, args] { consoleBindingRunCommand(L, handler, fd, args); });
    };
    self->addCommand(command);
  }
  lua_settop(L, 1);
  return 1;
}

int lua_gx_UserDefault_getInstance(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.UserDefault:getInstance", argc, 0);
  tolua_pushusertype(L, UserDefault::getInstance(), "gx.UserDefault");
  return 1;
}

int applicationBindingPlatform(lua_State* L, const char* bindingName, const char* luaName, int* platform) {
  auto* self = static_cast<Application*>(luaToUserType(L, 1, nullptr));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 0);
  *platform = self->getTargetPlatform();
  return -1;
}

int lua_gx_Application_isIOS64bit(lua_State* L) {
  if (!L) return 0;
  int platform = 0;
  const int raised = applicationBindingPlatform(L, "lua_gx_Application_isIOS64bit", "gx.Application:isIOS64bit", &platform);
  if (raised >= 0) return raised;
  lua_pushboolean(L, platform == 4 || platform == 5);
  return 1;
}

int lua_gx_Application_is64BitIOSDevice(lua_State* L) {
  if (!L) return 0;
  int platform = 0;
  const int raised =
      applicationBindingPlatform(L, "lua_gx_Application_is64BitIOSDevice", "gx.Application:is64BitIOSDevice", &platform);
  if (raised >= 0) return raised;
  lua_pushboolean(L, platform >= 3 && platform <= 5);
  return 1;
}

}  // namespace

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
}

}  // namespace gx
